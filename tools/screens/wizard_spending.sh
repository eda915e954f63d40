#!/usr/bin/env bash
# Screenshots of the wizard's spending steps (skills, spells, qualities) and the karma step's
# four tabs, on both backgrounds, walking there from the main menu as a player would.
# Usage: wizard_spending.sh APP OUT WORK (called by tools/make_screens.sh)
set -euo pipefail
. "$(dirname "$0")/sample_character.inc"
. "$(dirname "$0")/wizard_steps.inc"
app=$1 out=$2 work=$3
# The walk starts at the wizard's entrance; without it there is nothing to photograph.
printf '%s\n' 'press canvasMenuPrincipal button 0' 'type canvasCrearPersonaje input 0 "Probe"' \
    'press canvasCrearPersonaje button 1' 'expect canvasDefineRole2 shown' > "$work/wizard-spending-probe.txt"
mkdir -p "$work/wizard-spending-probe"
if ! "$app" --headless --data-dir "$work/wizard-spending-probe" --script "$work/wizard-spending-probe.txt" \
        >/dev/null 2>&1; then
    echo "wizard_spending.sh: the wizard's entrance is missing; no screenshots" >&2
    exit 0
fi
for background in 0 1; do
    name=$(background_name "$background")
    data="$work/wizard-spending-$name"
    mkdir -p "$data"
    cat > "$work/wizard-spending-$name.txt" <<SCRIPT
call cambiarFondo $background
$(wizard_entrance "Sable Ardent")
press canvasDefineRole2 button 1
press canvasCrearHistoria button 1
$(wizard_priorities 1 2 4 3 5)
press canvasPrioridades button 1
$(wizard_metatype_and_magic 3 4)
$(press_buttons canvasResume 3 3 3 5 5 7 7 9 9 11 11 13 13 15 15 17 17 17 1 1 1)
call siguienteAtributos
press canvasCrearSkill button 2
press canvasCrearSkill button 2
press canvasCrearSkill button 6
switch canvasCrearSkill toggle 0 on
press canvasCrearSkill button 0
relay Skill2 modificarSkill
$(fill_editor canvasPersonajeSkillMod "0 Knife work" "1 4" "2 9")
shot $out/wizard_skills_$name.png
call siguienteSkill
$(wizard_sample_spell)
shot $out/wizard_spells_$name.png
call siguienteSpell
switch canvasCualidades toggle 3 on
switch canvasCualidades toggle 2 on
switch canvasCualidades toggle 17 on
shot $out/wizard_qualities_overspent_$name.png
switch canvasCualidades toggle 17 off
shot $out/wizard_qualities_$name.png
switch canvasCualidades toggle 46 on
type canvasCualidades input 0 "999"
submit canvasCualidades input 0
shot $out/wizard_qualities_refused_$name.png
type canvasCualidades input 0 "4"
submit canvasCualidades input 0
call siguienteCualidades
shot $out/wizard_karma_$name.png
press canvasCrearCosteAdv button 0
press canvasCrearAtri2 button 3
press canvasCrearAtri2 button 18
shot $out/wizard_karma_attributes_$name.png
press canvasCrearCosteAdv button 1
switch canvasCualidades2 toggle 45 on
shot $out/wizard_karma_qualities_$name.png
press canvasCrearCosteAdv button 2
press canvasCrearSpell2 button 0
shot $out/wizard_karma_spells_$name.png
press canvasCrearCosteAdv button 3
press canvasCrearSkill2 button 2
shot $out/wizard_karma_skills_$name.png
SCRIPT
    "$app" --data-dir "$data" --script "$work/wizard-spending-$name.txt"
done
