#!/usr/bin/env bash
# Screenshots of play state a player can trust, on both backgrounds: the question before a
# character or a list item is deleted, an item editor with its Delete button, the wound badge of
# marks kept from the last session, a quick roll that says what the wounds took off, and a roll
# refused with its reason.
# Usage: play.sh APP OUT WORK (called by tools/make_screens.sh)
set -euo pipefail
. "$(dirname "$0")/sample_character.inc"
app=$1 out=$2 work=$3
for background in 0 1; do
    name=$(background_name "$background")
    data="$work/play-$name"
    mkdir -p "$data/play"
    printf 'Kestrel\nWren\n' > "$data/personajes.data"
    {
        echo 1
        general_data "Mara Voss" 29 Elf "Adept: 2 Magic" 2500 0 "Tall, grey coat" \
                 "Bodyguard: quiet, careful" "" "Bruised ribs" 4
        attribute_tables 5 4 5 4 3 2 4 3 2 0 4 9 9 8 5 7 6 8 10 9 5
        echo 0; echo 0; echo 0; echo 0; echo 0              # armor to other gear
        echo 1; printf '%s\n' Pistols 5 9 True False        # skills
        echo 0; echo 0                                      # spells, melee
        echo 2                                              # ranged weapons
        printf '%s\n' "Service pistol" "Heavy pistol" "8P" 9 "" "" "" "15 rounds"
        printf '%s\n' "Holdout" "Light pistol" "6P" 7 "" "" "" "6 rounds"
        echo 6; printf '%s\n' "Dirt bike" 4 120 8 4 2       # vehicle
        echo 1; printf '%s\n' "Dodge" 5 3 0 0 1             # quick rolls
        echo 6; printf '%s\n' "Deck" 3 4 5 3 4              # matrix
    } > "$data/Kestrel.data"
    printf 'play-state 1\n[monitors]\nphysical 0 1 2 3\nstun 0 1 2 3 4 5\nmatrix\n' \
        > "$data/play/Kestrel.data"
    cat > "$work/play-$name.txt" <<SCRIPT
call cambiarFondo $background
relay Per1 abrirMenu
press canvasMenuPersonaje button 3
shot $out/delete_character_asked_$name.png
press canvasConfirmar button 0
press canvasMenuPersonaje button 4
relay Per0 abrir
press sheetTabBar button 1
press statsSections button 1
shot $out/wound_badge_$name.png
press sheetTabBar button 2
press skillsSections button 2
dice 5 2 6 1 3 4
relay AccesoRapido0 lanzar
shot $out/quick_roll_wounds_$name.png
call cerrarLanzarDados
press sheetTabBar button 3
call abrirMenuRanged
relay Ranged1 modificarRangedWeapon
shot $out/item_editor_delete_$name.png
press canvasPersonajeWeaponRangedMod button 2
shot $out/delete_item_asked_$name.png
press canvasConfirmar button 1
shot $out/item_removed_$name.png
choose canvasPersonajeWeaponRanged dropdown 0 0
relay Ranged0 lanzarRangedWeapon
shot $out/roll_refused_$name.png
SCRIPT
    "$app" --data-dir "$data" --script "$work/play-$name.txt"
done
