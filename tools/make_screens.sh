#!/usr/bin/env bash
# Regenerates the screenshots in docs/screens/ through scripted runs in the window on Qt's
# offscreen platform: the main menu and the settings on both backgrounds, in each font.
# Usage: tools/make_screens.sh PATH/TO/pocketsheet OUTPUT_DIR
set -euo pipefail
app=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

fonts=(fuente1 fuente2 fuente3)
for background in 0 1; do
    name=$([[ $background == 0 ]] && echo white || echo black)
    for font in 0 1 2; do
        data="$work/data-$name-$font"
        mkdir -p "$data"
        printf 'Kestrel\nMara "Static" Voss\nOld Tam\nZero\n' > "$data/personajes.data"
        script="$work/screens-$name-$font.txt"
        cat > "$script" <<SCRIPT
call cambiarFondo $background
call cambiarTextoFuente $font
shot $out/main_menu_${name}_${fonts[$font]}.png
press canvasMenuPrincipal button 1
shot $out/settings_${name}_${fonts[$font]}.png
press canvasAjustes button 5
relay Per1 abrirMenu
shot $out/roster_menu_${name}_${fonts[$font]}.png
press canvasMenuPersonaje button 4
press canvasMenuPrincipal button 0
type canvasCrearPersonaje input 0 "Nyx"
shot $out/new_character_${name}_${fonts[$font]}.png
SCRIPT
        "$app" --data-dir "$data" --script "$script"
    done
done
# Screens of the later panels are added by the scripts in tools/screens/, when present.
for extra in "$(dirname "$0")"/screens/*.sh; do
    [[ -e "$extra" ]] && "$extra" "$app" "$out" "$work"
done
ls "$out"
