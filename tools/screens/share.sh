#!/usr/bin/env bash
# Screenshots of the roll history, an import refusal and the restore question, on both
# backgrounds. Usage: share.sh APP OUT WORK (called by tools/make_screens.sh)
set -euo pipefail
. "$(dirname "$0")/sample_character.inc"
app=$1 out=$2 work=$3
for background in 0 1; do
    name=$(background_name "$background")
    data="$work/share-$name"
    mkdir -p "$data/backup"
    printf 'Kestrel\nOld Tam\n' > "$data/personajes.data"
    kestrel() {
        echo 1
        general_data "$1" "Bodyguard" Elf "Adept: 2 Magic" 2500 0 "" "" "" "Courier: quiet" ""
        attribute_tables 5 6 5 4 3 2 4 3 2 0 4 9 9 8 5 7 6 8 10 9 5
        echo 0; echo 0; echo 0; echo 0; echo 0
        echo 1; echo Stealth; echo 4; echo 10; echo false; echo false
        echo 0; echo 0; echo 0; echo 0; echo 0; echo 6; for _ in 1 2 3 4 5 6; do echo; done
    }
    kestrel "Kes Arden" > "$data/Kestrel.data"
    kestrel "Kes Arden (before the raid)" > "$data/backup/Kestrel.data"
    printf 'A shopping list\nmilk\n' > "$work/share-notes-$name.txt"
    cat > "$work/share-$name.txt" <<SCRIPT
call cambiarFondo $background
shot $out/main_menu_import_$name.png
pick "$work/share-notes-$name.txt"
press canvasMenuPrincipal button 3
shot $out/import_refused_$name.png
press canvasMensaje button 0
relay Per0 abrirMenu
shot $out/roster_menu_share_$name.png
press canvasMenuPersonaje button 6
shot $out/restore_confirmation_$name.png
press canvasConfirmarCopia button 0
press canvasMenuPersonaje button 4
relay Per0 abrir
call abrirMenuAtributcon
call abrirMenuAtributos
shot $out/sheet_history_button_$name.png
dice 5 6 1 2 3
call lanzarAtributos 6
call cerrarLanzarDados
choose canvasPersonajeAtributos dropdown 0 2
dice 6 6 1 5 2 1 4 6 3 3 5 2 1
call lanzarAtributos 9
call cerrarLanzarDados
call lanzarIniciativa 39
press canvasMensaje button 0
call abrirMenuSkillQ
call abrirMenuSkill
choose canvasPersonajeSkill dropdown 0 1
dice 6 5 5 1 2 3 4 4 2 6 6 1 2
relay Skill0 lanzarSkill
shot $out/dice_history_button_$name.png
press canvasLanzarDados button 1
shot $out/roll_history_$name.png
press canvasHistorial button 0
shot $out/roll_history_clear_$name.png
SCRIPT
    (cd "$work" && "$app" --data-dir "$data" --script "$work/share-$name.txt")
done
