#!/usr/bin/env bash
# Screenshots of the wizard's first four steps (role, history, priorities, attributes), on both
# backgrounds, walking them from the main menu as a player would.
# Usage: wizard_flow.sh APP OUT WORK (called by tools/make_screens.sh)
set -euo pipefail
. "$(dirname "$0")/sample_character.inc"
. "$(dirname "$0")/wizard_steps.inc"
app=$1 out=$2 work=$3
for background in 0 1; do
    name=$(background_name "$background")
    data="$work/wizard-flow-$name"
    mkdir -p "$data"
    cat > "$work/wizard-flow-$name.txt" <<SCRIPT
call cambiarFondo $background
$(wizard_entrance "Wren Halloway")
type canvasDefineRole2 input 0 "Night courier"
type canvasDefineRole2 input 1 "Runs sealed parcels across the river districts.\nNever asks what is inside."
shot $out/wizard_role_$name.png
press canvasDefineRole2 button 1
type canvasCrearHistoria input 0 "Wren Adaline Halloway"
type canvasCrearHistoria input 1 "27"
shot $out/wizard_history_$name.png
press canvasCrearHistoria button 1
choose canvasPrioridades dropdown 0 2
choose canvasPrioridades dropdown 1 4
choose canvasPrioridades dropdown 2 2
press canvasPrioridades button 1
shot $out/wizard_priorities_refused_$name.png
call cerrarMensaje
choose canvasPrioridades dropdown 2 1
choose canvasPrioridades dropdown 3 3
choose canvasPrioridades dropdown 4 5
shot $out/wizard_priorities_$name.png
press canvasPrioridades button 1
$(wizard_metatype_and_magic 2 4)
$(press_buttons canvasResume 1 1 3 5 5)
shot $out/wizard_attributes_$name.png
SCRIPT
    "$app" --data-dir "$data" --script "$work/wizard-flow-$name.txt"
done
