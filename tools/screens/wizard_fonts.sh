#!/usr/bin/env bash
# Screenshots of every wizard step in each font on both backgrounds, walked from the main menu
# as a player would, with a long skill name and a few entries on the way, ending on the review
# Finish opens.
# Usage: wizard_fonts.sh APP OUT WORK (called by tools/make_screens.sh)
set -euo pipefail
. "$(dirname "$0")/sample_character.inc"
. "$(dirname "$0")/wizard_steps.inc"
app=$1 out=$2 work=$3
fonts=(fuente1 fuente2 fuente3)
for background in 0 1; do
    name=$(background_name "$background")
    for font in 0 1 2; do
        data="$work/wizard-fonts-$name-$font"
        mkdir -p "$data"
        at="${name}_${fonts[$font]}"
        cat > "$work/wizard-fonts-$name-$font.txt" <<SCRIPT
call cambiarFondo $background
call cambiarTextoFuente $font
$(wizard_entrance "Wren Halloway")
type canvasDefineRole2 input 0 "Night courier"
type canvasDefineRole2 input 1 "Runs sealed parcels across the river districts."
shot $out/wizard_step_role_$at.png
press canvasDefineRole2 button 1
type canvasCrearHistoria input 0 "Wren Adaline Halloway"
type canvasCrearHistoria input 1 "27"
shot $out/wizard_step_history_$at.png
press canvasCrearHistoria button 1
$(wizard_priorities 1 2 4 3 5)
shot $out/wizard_step_priorities_$at.png
press canvasPrioridades button 1
$(wizard_metatype_and_magic 3 4)
$(press_buttons canvasResume 3 3 3 5 5 7 7 9 9 11 11 13 13 15 15 17 17 17 1 1)
shot $out/wizard_step_attributes_$at.png
press canvasResume button 19
press canvasCrearSkill button 2
press canvasCrearSkill button 6
press canvasCrearSkill button 0
relay Skill0 modificarSkill
$(fill_editor canvasPersonajeSkillMod "0 Riverboat navigation by starlight" "1 4" "2 9")
shot $out/wizard_step_skills_$at.png
press canvasCrearSkill button 178
press canvasConfirmar button 1
$(wizard_sample_spell)
shot $out/wizard_step_spells_$at.png
press canvasCrearSpell button 2
press canvasConfirmar button 1
switch canvasCualidades toggle 3 on
switch canvasCualidades toggle 2 on
shot $out/wizard_step_qualities_$at.png
press canvasCualidades button 1
press canvasConfirmar button 1
shot $out/wizard_step_karma_$at.png
press canvasCrearCosteAdv button 0
press canvasCrearAtri2 button 3
shot $out/wizard_step_karma_attributes_$at.png
press canvasCrearCosteAdv button 1
shot $out/wizard_step_karma_qualities_$at.png
press canvasCrearCosteAdv button 2
shot $out/wizard_step_karma_spells_$at.png
press canvasCrearCosteAdv button 3
shot $out/wizard_step_karma_skills_$at.png
call sumarCash 0
call sumarCash 1
call siguienteKarma
shot $out/wizard_step_gear_$at.png
press canvasCrearGear button 0
shot $out/wizard_step_gear_ranged_$at.png
press canvasCrearGear button 4
shot $out/wizard_step_gear_vehicle_$at.png
call siguienteGear
$(wizard_contact 0 "Ines Okafor" Fixer 3)
shot $out/wizard_step_contacts_$at.png
call terminarCreacion
shot $out/wizard_step_review_$at.png
SCRIPT
        "$app" --data-dir "$data" --script "$work/wizard-fonts-$name-$font.txt"
    done
done
