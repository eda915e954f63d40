#!/usr/bin/env bash
# Screenshots of the character sheet: each tab, the condition monitors with boxes marked, a text
# section being edited, the gear lists, the quick rolls and an editor, on both backgrounds.
# Usage: sheet.sh APP OUT WORK (called by tools/make_screens.sh)
set -euo pipefail
. "$(dirname "$0")/sample_character.inc"
app=$1 out=$2 work=$3
for background in 0 1; do
    name=$(background_name "$background")
    data="$work/sheet-$name"
    mkdir -p "$data"
    printf 'Kestrel\n' > "$data/personajes.data"
    {
        echo 1
        general_data "Mara Voss" 29 Elf "Adept: 2 Magic" 2500 0 "Tall, grey coat, never smiles" \
                 "Bodyguard: quiet, careful" "" "Bruised ribs" 4
        attribute_tables 5 4 5 4 3 2 4 3 2 0 4 9 9 8 5 7 6 8 10 9 5
        echo 2                                              # armor
        printf '%s\n' "Padded coat" 12 "Fire resistant" "Helmet" 2 ""
        echo 2                                              # augmentations
        printf '%s\n' "Reaction enhancer" 1 2 "Second hand" 3 "Eye implants" 0 0.2 "Low-light" 0
        echo 0; echo 0                                      # contacts, qualities
        echo 1; printf '%s\n' "Lucky charm" 1 8             # other gear
        echo 1; printf '%s\n' Pistols 5 9 True False        # skills
        echo 0; echo 0; echo 0                              # spells, melee, ranged
        echo 6; printf '%s\n' "Dirt bike" 4 120 8 4 2  # vehicle
        echo 2                                              # quick rolls
        printf '%s\n' "Pistols" 4 5 2 0 1 "Dodge" 5 3 0 0 2
        echo 6; printf '%s\n' "Deck" 3 4 5 3 4              # matrix
    } > "$data/Kestrel.data"
    cat > "$work/sheet-$name.txt" <<SCRIPT
call cambiarFondo $background
relay Per0 abrir
shot $out/sheet_tab_profile_$name.png
press profileSections button 1
press canvasPersonajeDescrip button 0
type canvasPersonajeDescrip input 2 "Owes the broker a favour"
shot $out/sheet_description_editing_$name.png
press canvasPersonajeDescrip button 0
press sheetTabBar button 1
press statsSections button 1
press condicionFisica button 0
press condicionFisica button 1
press condicionFisica button 2
press condicionFisica button 3
press condicionStun button 0
shot $out/sheet_monitors_$name.png
press statsSections button 2
shot $out/sheet_matrix_data_$name.png
press sheetTabBar button 2
shot $out/sheet_tab_skills_$name.png
press skillsSections button 2
shot $out/sheet_quick_rolls_$name.png
relay AccesoRapido1 modificar
shot $out/sheet_quick_roll_editor_$name.png
press canvasPersonajeAccesoRapidoMod button 0
relay AccesoRapido0 lanzar
shot $out/sheet_quick_roll_thrown_$name.png
call cerrarLanzarDados
press sheetTabBar button 3
press combatSections button 2
shot $out/sheet_armor_$name.png
press sheetTabBar button 4
shot $out/sheet_augmentations_$name.png
relay Aumentos0 modificarAugmentation
shot $out/sheet_augmentation_editor_$name.png
press canvasPersonajeAugMod button 0
press gearSections button 1
shot $out/sheet_other_gear_$name.png
press gearSections button 2
shot $out/sheet_vehicle_$name.png
SCRIPT
    "$app" --data-dir "$data" --script "$work/sheet-$name.txt"
done
