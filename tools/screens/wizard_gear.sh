#!/usr/bin/env bash
# Screenshots of the wizard's last two steps on both backgrounds: the gear step on each of its
# six tabs (with an item or two bought and a price refused on the way) and the contacts step,
# reached from the main menu as a player would.
# Usage: wizard_gear.sh APP OUT WORK (called by tools/make_screens.sh)
set -euo pipefail
. "$(dirname "$0")/sample_character.inc"
app=$1 out=$2 work=$3
for background in 0 1; do
    name=$(background_name "$background")
    data="$work/wizard-gear-$name"
    mkdir -p "$data"
    cat > "$work/wizard-gear-$name.txt" <<SCRIPT
call cambiarFondo $background
press canvasMenuPrincipal button 0
type canvasCrearPersonaje input 0 "Vesper"
press canvasCrearPersonaje button 1
type canvasDefineRole2 input 0 "Street mage"
press canvasDefineRole2 button 1
type canvasCrearHistoria input 0 "Vesper Lune"
type canvasCrearHistoria input 1 "31"
press canvasCrearHistoria button 1
choose canvasPrioridades dropdown 0 4
choose canvasPrioridades dropdown 1 2
choose canvasPrioridades dropdown 2 1
choose canvasPrioridades dropdown 3 3
choose canvasPrioridades dropdown 4 5
press canvasPrioridades button 1
choose canvasResume dropdown 0 3
choose canvasResume dropdown 1 1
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
type canvasPersonajeWeaponRangedMod input 0 "Hollis Carbine"
type canvasPersonajeWeaponRangedMod input 1 "7"
type canvasPersonajeWeaponRangedMod input 3 "8"
type canvasPersonajeWeaponRangedMod input 4 "9"
type canvasPersonajeWeaponRangedMod input 7 "20 rounds"
press canvasPersonajeWeaponRangedMod button 0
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
type canvasPersonajeArmorMod input 0 "Padded Vest"
type canvasPersonajeArmorMod input 1 "6"
type canvasPersonajeArmorMod input 2 "light"
press canvasPersonajeArmorMod button 0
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
press padreContactosCrearAdd button 0
press Contacto0 button 0
type canvasPersonajeContactoMod input 0 "Ines Okafor"
type canvasPersonajeContactoMod input 1 "Fixer"
type canvasPersonajeContactoMod input 2 "3"
press canvasPersonajeContactoMod button 0
press padreContactosCrearAdd button 0
press Contacto1 button 0
type canvasPersonajeContactoMod input 0 "Old Brannock"
type canvasPersonajeContactoMod input 1 "Charm trader"
type canvasPersonajeContactoMod input 2 "2"
press canvasPersonajeContactoMod button 0
shot $out/wizard_contacts_$name.png
SCRIPT
    "$app" --data-dir "$data" --script "$work/wizard-gear-$name.txt"
done
