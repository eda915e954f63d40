#!/usr/bin/env bash
# Screenshots of every wizard step in each font on both backgrounds, walked from the main menu
# as a player would, with a long skill name and a few entries on the way, ending on the review
# Finish opens.
# Usage: wizard_fonts.sh APP OUT WORK (called by tools/make_screens.sh)
set -euo pipefail
. "$(dirname "$0")/sample_character.inc"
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
press canvasMenuPrincipal button 0
type canvasCrearPersonaje input 0 "Wren Halloway"
press canvasCrearPersonaje button 1
type canvasDefineRole2 input 0 "Night courier"
type canvasDefineRole2 input 1 "Runs sealed parcels across the river districts."
shot $out/wizard_step_role_$at.png
press canvasDefineRole2 button 1
type canvasCrearHistoria input 0 "Wren Adaline Halloway"
type canvasCrearHistoria input 1 "27"
shot $out/wizard_step_history_$at.png
press canvasCrearHistoria button 1
choose canvasPrioridades dropdown 0 1
choose canvasPrioridades dropdown 1 2
choose canvasPrioridades dropdown 2 4
choose canvasPrioridades dropdown 3 3
choose canvasPrioridades dropdown 4 5
shot $out/wizard_step_priorities_$at.png
press canvasPrioridades button 1
choose canvasResume dropdown 0 3
choose canvasResume dropdown 1 4
$(for b in 3 3 3 5 5 7 7 9 9 11 11 13 13 15 15 17 17 17 1 1; do echo "press canvasResume button $b"; done)
shot $out/wizard_step_attributes_$at.png
press canvasResume button 19
press canvasCrearSkill button 2
press canvasCrearSkill button 6
press canvasCrearSkill button 0
relay Skill0 modificarSkill
type canvasPersonajeSkillMod input 0 "Riverboat navigation by starlight"
type canvasPersonajeSkillMod input 1 "4"
type canvasPersonajeSkillMod input 2 "9"
press canvasPersonajeSkillMod button 0
shot $out/wizard_step_skills_$at.png
press canvasCrearSkill button 178
press canvasConfirmar button 1
press canvasCrearSpell button 0
relay Spell0 modificarSpell
type canvasPersonajeSpellMod input 0 "Tide Ward"
type canvasPersonajeSpellMod input 1 "Shields a boat's crew"
type canvasPersonajeSpellMod input 2 "6"
press canvasPersonajeSpellMod button 0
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
press padreContactosCrearAdd button 0
press Contacto0 button 0
type canvasPersonajeContactoMod input 0 "Ines Okafor"
type canvasPersonajeContactoMod input 1 "Fixer"
type canvasPersonajeContactoMod input 2 "3"
press canvasPersonajeContactoMod button 0
shot $out/wizard_step_contacts_$at.png
call terminarCreacion
shot $out/wizard_step_review_$at.png
SCRIPT
        "$app" --data-dir "$data" --script "$work/wizard-fonts-$name-$font.txt"
    done
done
