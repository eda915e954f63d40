#!/usr/bin/env bash
# Screenshots of the sheet's lists: skills, qualities, contacts, ranged and melee weapons and
# spells with a few entries each, a roll from a skill and two editors, on both backgrounds.
# Usage: lists.sh APP OUT WORK (called by tools/make_screens.sh)
set -euo pipefail
. "$(dirname "$0")/sample_character.inc"
app=$1 out=$2 work=$3
for background in 0 1; do
    name=$(background_name "$background")
    data="$work/lists-$name"
    mkdir -p "$data"
    printf 'Kestrel\n' > "$data/personajes.data"
    {
        echo 1
        general_data "Mara Voss" 29 Elf "Adept: 2 Magic" 2500 0 "Tall, grey coat" \
                 "Bodyguard" "" "" 4
        attribute_tables 5 4 5 4 3 2 4 3 2 0 4 9 9 8 5 7 6 8 10 9 5
        echo 0; echo 0                                      # armor, augmentations
        echo 3                                              # contacts
        printf '%s\n' "Dodger" 4 3 "Jo the broker" 5 2 "Doc Haruki" 3 4
        echo 3                                              # qualities
        printf '%s\n' "Thick Skin" Positive "" "Steady Grip" Positive "" \
                      "Butterfingers" Negative "level 2"
        echo 0                                              # other gear
        echo 4                                              # skills
        printf '%s\n' Pistols 5 9 True False Sneaking 3 7 False True \
                      Perception 4 8 False False "Con" 2 5 True True
        echo 3                                              # spells
        printf '%s\n' "Spark Lance" "Combat, instant" 9 8 0 0 "Mending Touch" "Health, instant" 8 6 0 0 \
                      "Veil of Dusk" "Illusion, sustained" 7 7 6 0
        echo 2                                              # melee
        printf '%s\n' Sword 7 9 11 "Combat knife" 4 8 9
        echo 3                                              # ranged
        printf '%s\n' "Service pistol" 8 -1 9 9 0 0 "15 rounds" \
                      "Compact SMG" 8 0 10 10 10 10 "32 rounds" \
                      "Pocket pistol" 6 0 7 0 0 0 "6 rounds"
        echo 6; printf '%s\n' "Yamaha Growler" 4 120 8 4 2  # vehicle
        echo 0                                              # quick rolls
        echo 6; printf '%s\n' "Deck" 3 4 5 3 4              # matrix
    } > "$data/Kestrel.data"
    cat > "$work/lists-$name.txt" <<SCRIPT
call cambiarFondo $background
relay Per0 abrir
call abrirMenuSkillQ
call abrirMenuSkill
shot $out/sheet_skills_$name.png
dice 5 6 1 3 4 6 2 5 5 2 3
press Skill0 button 1
shot $out/sheet_skill_roll_$name.png
press canvasLanzarDados button 0
press Skill1 button 0
shot $out/sheet_skill_editor_$name.png
press canvasPersonajeSkillMod button 0
call abrirMenuCualidades
shot $out/sheet_qualities_$name.png
call abrirMenuPerDesCon
call abrirMenuContactos
shot $out/sheet_contacts_$name.png
call abrirMenuWeapArmor
call abrirMenuRanged
shot $out/sheet_ranged_$name.png
press Ranged1 button 0
shot $out/sheet_ranged_editor_$name.png
press canvasPersonajeWeaponRangedMod button 0
call abrirMenuMelee
shot $out/sheet_melee_$name.png
call abrirMenuSpell
shot $out/sheet_spells_$name.png
press Spell2 button 0
shot $out/sheet_spell_editor_$name.png
press canvasPersonajeSpellMod button 0
SCRIPT
    "$app" --data-dir "$data" --script "$work/lists-$name.txt"
done
