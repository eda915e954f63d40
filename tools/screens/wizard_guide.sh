#!/usr/bin/env bash
# Screenshots of what the wizard tells and asks: the attributes step with a limit passed, the
# question Next asks, the review before Finish, and the main menu offering a draft to continue,
# on both backgrounds and in each font.
# Usage: wizard_guide.sh APP OUT WORK (called by tools/make_screens.sh)
set -euo pipefail
. "$(dirname "$0")/sample_character.inc"
. "$(dirname "$0")/wizard_steps.inc"
app=$1 out=$2 work=$3
fonts=(fuente1 fuente2 fuente3)
for background in 0 1; do
    name=$(background_name "$background")
    for font in 0 1 2; do
        data="$work/wizard-guide-$name-$font"
        mkdir -p "$data"
        cat > "$work/wizard-guide-$name-$font.txt" <<SCRIPT
call cambiarFondo $background
call cambiarTextoFuente $font
$(wizard_entrance Tamsin)
press canvasDefineRole2 button 0
shot $out/wizard_discard_asked_${name}_${fonts[$font]}.png
press canvasConfirmar button 0
type canvasDefineRole2 input 0 "Night courier"
press canvasDefineRole2 button 1
press canvasCrearHistoria button 1
$(wizard_priorities 1 2 4 3 5)
shot $out/wizard_priorities_${name}_${fonts[$font]}.png
press canvasPrioridades button 1
$(wizard_metatype_and_magic 1 4)
$(for _ in 1 2 3 4 5 6 7; do echo "call sumarAtributo 4"; done)
shot $out/wizard_attributes_limit_${name}_${fonts[$font]}.png
press canvasResume button 19
shot $out/wizard_next_asked_${name}_${fonts[$font]}.png
call cerrarMensaje
SCRIPT
        "$app" --data-dir "$data" --script "$work/wizard-guide-$name-$font.txt"
        # The next start offers the character to continue.
        cat > "$work/wizard-guide-menu-$name-$font.txt" <<SCRIPT
shot $out/main_menu_draft_${name}_${fonts[$font]}.png
press grupoBorrador button 0
call abrirRevision
shot $out/wizard_review_${name}_${fonts[$font]}.png
SCRIPT
        "$app" --data-dir "$data" --script "$work/wizard-guide-menu-$name-$font.txt"
    done
done
