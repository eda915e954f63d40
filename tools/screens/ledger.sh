#!/usr/bin/env bash
# Screenshots of the ledger: its screen after a session's awards and a purchase, a purchase's
# question with its price, and a purchase refused for want of karma, on both backgrounds.
# Usage: ledger.sh APP OUT WORK (called by tools/make_screens.sh)
set -euo pipefail
. "$(dirname "$0")/sample_character.inc"
app=$1 out=$2 work=$3
for background in 0 1; do
    name=$(background_name "$background")
    data="$work/ledger-$name"
    mkdir -p "$data"
    printf 'Kestrel\n' > "$data/personajes.data"
    {
        echo 1
        general_data Kestrel "Bodyguard" Elf "Adept: 2 Magic" 12500 0 "" "Courier: quiet" "" "" ""
        attribute_tables 5 6 5 4 3 2 4 3 2 12 4 9 9 8 5 7 6 8 10 9 5
        for _ in 1 2 3 4 5; do echo 0; done
        echo 1; echo Pistols; echo 5; echo 9; echo True; echo False
        for _ in 1 2 3; do echo 0; done
        echo 0; echo 0; echo 6; for _ in 1 2 3 4 5 6; do echo; done
    } > "$data/Kestrel.data"
    cat > "$work/ledger-$name.txt" <<SCRIPT
call cambiarFondo $background
relay Per0 abrir
call abrirRegistro
type canvasRegistro input 0 "8"
type canvasRegistro input 1 "Session 4: the dockside job"
call anotarKarma
type canvasRegistro input 0 "3000"
type canvasRegistro input 1 "Paid by the fixer"
call anotarDinero
type canvasRegistro input 0 "-450"
type canvasRegistro input 1 "Ammunition"
call anotarDinero
call cerrarRegistro
call abrirMenuAtributcon
call abrirMenuAtributos
call mejorarAtributo 17
shot $out/ledger_purchase_asked_$name.png
press canvasConfirmar button 1
call abrirMenuSkillQ
call abrirMenuSkill
relay Skill0 mejorarSkill
shot $out/ledger_purchase_refused_$name.png
call cerrarMensaje
call abrirRegistro
shot $out/ledger_$name.png
SCRIPT
    "$app" --data-dir "$data" --script "$work/ledger-$name.txt"
done
# The controls that buy with karma where the sheet shows what they improve, and the wound badge
# beside the ledger button in the top bar.
for background in 0 1; do
    name=$(background_name "$background")
    data="$work/ledger-$name"
    cat > "$work/ledger-controls-$name.txt" <<SCRIPT
call cambiarFondo $background
relay Per0 abrir
call abrirMenuSkillQ
call abrirMenuSkill
relay Skill0 modificarSkill
shot $out/ledger_skill_editor_$name.png
call cerrarEditor
call abrirMenuCualidades
shot $out/ledger_qualities_$name.png
call abrirMenuAtributcon
call abrirMenuCondicion
call modificarPenalizadorFisico 3
call modificarPenalizadorStun 4
call abrirMenuAtributos
call abrirModificarAtributo 8
shot $out/ledger_attribute_editor_$name.png
SCRIPT
    "$app" --data-dir "$data" --script "$work/ledger-controls-$name.txt"
done
