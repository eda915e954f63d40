#!/usr/bin/env bash
# Screenshots of the attribute panel, its editors and the dice panel, on both backgrounds.
# Usage: stats.sh APP OUT WORK (called by tools/make_screens.sh)
set -euo pipefail
. "$(dirname "$0")/sample_character.inc"
app=$1 out=$2 work=$3
for background in 0 1; do
    name=$(background_name "$background")
    data="$work/stats-$name"
    mkdir -p "$data"
    printf 'Kestrel\n' > "$data/personajes.data"
    {
        echo 1
        general_data Kestrel "Bodyguard" Elf "Adept: 2 Magic" 2500 0 "" "" "" "Courier: quiet" ""
        attribute_tables 5 6 5 4 3 2 4 3 2 0 4 9 9 8 5 7 6 8 10 9 5
        for _ in 1 2 3 4 5 6 7 8 9; do echo 0; done
        echo 0; echo 0; echo 6; for _ in 1 2 3 4 5 6; do echo; done
    } > "$data/Kestrel.data"
    cat > "$work/stats-$name.txt" <<SCRIPT
call cambiarFondo $background
relay Per0 abrir
call abrirMenuAtributcon
call abrirMenuAtributos
shot $out/sheet_attributes_$name.png
call abrirModificarAtributo 5
shot $out/sheet_attribute_editor_$name.png
call cerrarModificarAtributo
call abrirModificarIniciativa 39
shot $out/sheet_initiative_editor_$name.png
call cerrarModificarIniciativa
choose canvasPersonajeAtributos dropdown 0 2
dice 6 5 2 1 6 3 4 5 6 2 1 5
call lanzarAtributos 9
shot $out/dice_roll_$name.png
call cerrarLanzarDados
SCRIPT
    "$app" --data-dir "$data" --script "$work/stats-$name.txt"
done
