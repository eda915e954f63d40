#!/usr/bin/env bash
# Screenshots at twice the text size, on both backgrounds: the main menu, the settings with
# 200% chosen, the sheet's attributes, a roll on the dice panel, the condition monitors and the
# wizard's first step. The canvas is twice the screen's height at this size and scrolls: each
# shot shows the screen's height of it from where the screen stands.
# Usage: text_size.sh APP OUT WORK (called by tools/make_screens.sh)
set -euo pipefail
. "$(dirname "$0")/sample_character.inc"
app=$1 out=$2 work=$3
here=$(dirname "$0")
for background in 0 1; do
    name=$(background_name "$background")
    data="$work/text-size-$name"
    mkdir -p "$data"
    printf 'Kestrel\nOld Tam\n' > "$data/personajes.data"
    cp "$here/../../tests/a11y/kestrel.data" "$data/Kestrel.data"
    cat > "$work/text-size-$name.txt" <<SCRIPT
call cambiarFondo $background
call cambiarTamanoTexto 3
shot $out/text200_main_menu_$name.png
press canvasMenuPrincipal button 1
shot $out/text200_settings_$name.png
press canvasAjustes button 5
relay Per0 abrir
shot $out/text200_sheet_profile_$name.png
press sheetTabBar button 1
shot $out/text200_sheet_attributes_$name.png
call lanzarAtributos 6
shot $out/text200_dice_roll_$name.png
call cerrarLanzarDados
press statsSections button 1
shot $out/text200_sheet_monitors_$name.png
press sheetTopBar button 0
press canvasMenuPrincipal button 0
type canvasCrearPersonaje input 0 "Nyx"
press canvasCrearPersonaje button 1
shot $out/text200_wizard_role_$name.png
SCRIPT
    "$app" --data-dir "$data" --script "$work/text-size-$name.txt"
done
