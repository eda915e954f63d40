#!/usr/bin/env bash
# Screenshots of what a player meets typing and reading: refused values explained under their
# fields, names of 40 characters on every kind of card, the attribute table scrolled to its last
# row, an empty list's hint, and the main menu when nothing can be saved; on both backgrounds.
# Usage: input.sh APP OUT WORK (called by tools/make_screens.sh)
set -euo pipefail
. "$(dirname "$0")/sample_character.inc"
app=$1 out=$2 work=$3
long="Marguerite Oyelaran-Vasquez of the Dunes"
for background in 0 1; do
    name=$(background_name "$background")
    data="$work/input-$name"
    mkdir -p "$data"
    printf '%s\nKestrel\n' "$long" > "$data/personajes.data"
    {
        echo 1
        general_data "$long" 31 Dwarf "Adept: 2 Magic" 2500 0 "" "Caravan scout of the far dunes" \
                 "" "" 4
        attribute_tables 5 4 5 4 3 2 4 3 2 0 4 9 9 8 5 7 6 8 10 9 11
        echo 1; printf '%s\n' "Thermal Dampening Under-Layer, Full Body" 4 ""      # armor
        echo 0                                                                  # augmentations
        echo 1; printf '%s\n' "Ysolde, Keeper of the Southern Waystation" 4 3     # contacts
        echo 1; printf '%s\n' "Unshakeable Nerve Under Heavy Crossfire" Positive "" # qualities
        echo 0                                                                  # other gear
        echo 2                                                                  # skills
        printf '%s\n' "Longbow Archery from the Saddle at Speed" 5 9 True False \
                      Perception 4 8 False False
        echo 0                                                                  # spells
        echo 0                                                                  # melee
        echo 1                                                                  # ranged
        printf '%s\n' "Long-Barrel Repeater with Folding Stock" 8 -1 9 9 0 0 "15 rounds"
        echo 6; printf '%s\n' "Sand Strider" 4 120 8 4 2                          # vehicle
        echo 0                                                                  # quick rolls
        echo 6; printf '%s\n' "Deck" 3 4 5 3 4                                  # matrix
    } > "$data/$long.data"
    cat > "$work/input-$name.txt" <<SCRIPT
call cambiarFondo $background
shot $out/long_names_main_menu_$name.png
relay Per0 abrir
call abrirMenuSkillQ
call abrirMenuSkill
shot $out/long_names_skills_$name.png
call abrirMenuCualidades
shot $out/long_names_qualities_$name.png
call abrirMenuAccesoRapido
shot $out/empty_list_quick_rolls_$name.png
call abrirMenuWeapArmor
call abrirMenuRanged
shot $out/long_names_ranged_$name.png
press Ranged0 button 0
type canvasPersonajeWeaponRangedMod input 4 "1000001"
type canvasPersonajeWeaponRangedMod input 6 "six"
press canvasPersonajeWeaponRangedMod button 0
shot $out/refusal_ranged_editor_$name.png
key back
call abrirMenuArmor
shot $out/long_names_armor_$name.png
call abrirMenuPerDesCon
call abrirMenuContactos
shot $out/long_names_contacts_$name.png
call abrirMenuAtributcon
call abrirMenuAtributos
call abrirModificarAtributo 69
key back
shot $out/attribute_table_end_$name.png
call abrirModificarAtributo 5
type canvasPersonajeAtributosModificar input 0 "strong"
type canvasPersonajeAtributosModificar input 1 "2000000"
press canvasPersonajeAtributosModificar button 0
shot $out/refusal_attribute_editor_$name.png
key back
call abrirModificarIniciativa 39
type canvasPersonajeIniciativaModificar input 2 "5"
type canvasPersonajeIniciativaModificar input 3 "0"
press canvasPersonajeIniciativaModificar button 0
shot $out/refusal_initiative_editor_$name.png
key back
SCRIPT
    "$app" --data-dir "$data" --script "$work/input-$name.txt"
done
# Nothing can be saved: the data directory lies under a plain file.
touch "$work/not-a-directory"
printf 'call cambiarFondo 1\nshot %s\n' "$out/main_menu_cannot_save.png" > "$work/input-nosave.txt"
"$app" --data-dir "$work/not-a-directory/data" --script "$work/input-nosave.txt" 2>/dev/null
