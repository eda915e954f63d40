#!/usr/bin/env bash
# Screenshots of the wizard's last two steps on both backgrounds: the gear step on each of its
# six tabs (with an item or two bought and a price refused on the way) and the contacts step,
# reached from the main menu as a player would.
# Usage: wizard_gear.sh APP OUT WORK (called by tools/make_screens.sh)
set -euo pipefail
. "$(dirname "$0")/sample_character.inc"
. "$(dirname "$0")/wizard_steps.inc"
app=$1 out=$2 work=$3
for background in 0 1; do
    name=$(background_name "$background")
    data="$work/wizard-gear-$name"
    mkdir -p "$data"
    cat > "$work/wizard-gear-$name.txt" <<SCRIPT
call cambiarFondo $background
$(wizard_entrance Vesper)
type canvasDefineRole2 input 0 "Street mage"
press canvasDefineRole2 button 1
type canvasCrearHistoria input 0 "Vesper Lune"
type canvasCrearHistoria input 1 "31"
press canvasCrearHistoria button 1
$(wizard_priorities 4 2 1 3 5)
press canvasPrioridades button 1
$(wizard_metatype_and_magic 3 1)
SCRIPT
    # Twenty attribute points: two or three on each of the first eight attributes.
    for button in 1 1 3 3 3 5 5 7 9 9 9 9 11 11 11 13 13 15 15 15; do
        echo "press canvasResume button $button" >> "$work/wizard-gear-$name.txt"
    done
    cat >> "$work/wizard-gear-$name.txt" <<SCRIPT
press canvasResume button 19
call siguienteSkill
call siguienteSpell
call siguienteCualidades
call abrirAtributos2
call sumarCash 0
call sumarCash 1
call siguienteKarma
shot $out/wizard_gear_$name.png
press canvasCrearGear button 0
press padreRangedAdd button 0
press Ranged0 button 0
$(fill_editor canvasPersonajeWeaponRangedMod "0 Hollis Carbine" "1 7" "3 8" "4 9" "7 20 rounds")
type canvasCrearGear input 0 "1200"
press canvasCrearGear button 6
shot $out/wizard_gear_ranged_$name.png
press canvasCrearGear button 1
type canvasCrearGear input 1 "a lot"
press canvasCrearGear button 7
shot $out/wizard_gear_melee_$name.png
press canvasCrearGear button 2
press padreArmorAdd button 0
press Armor0 button 0
$(fill_editor canvasPersonajeArmorMod "0 Padded Vest" "1 6" "2 light")
type canvasCrearGear input 1 ""
press canvasCrearGear button 7
shot $out/wizard_gear_armor_$name.png
press canvasCrearGear button 3
shot $out/wizard_gear_augmentations_$name.png
press canvasCrearGear button 4
type canvasCrearGearVehicle input 0 "Mule Van"
type canvasCrearGearVehicle input 1 "3"
type canvasCrearGearVehicle input 2 "90"
shot $out/wizard_gear_vehicle_$name.png
press canvasCrearGear button 5
press padreOtherGearAdd button 0
press OtherGear0 button 0
type canvasPersonajeOtherGearMod input 0 "Spirit Lens"
type canvasPersonajeOtherGearMod input 1 "1"
choose canvasPersonajeOtherGearMod dropdown 0 7
press canvasPersonajeOtherGearMod button 0
shot $out/wizard_gear_other_$name.png
press canvasCrearGear button 9
shot $out/wizard_contacts_empty_$name.png
$(wizard_contact 0 "Ines Okafor" Fixer 3)
$(wizard_contact 1 "Old Brannock" "Charm trader" 2)
shot $out/wizard_contacts_$name.png
SCRIPT
    "$app" --data-dir "$data" --script "$work/wizard-gear-$name.txt"
done
