// The open character's state written to its file.
#include "Scripts/GameManager.h"

#include "storage/character_file.h"

// Gathers the character's name list, attribute rows, initiatives and item lists into one
// storage::CharacterFile and writes it in a single call. The file name is checked before anything
// is gathered. Both failures are only logged and returned as false, so telling the player is up to
// the caller.
bool GameManager::guardarFicheros() {
    const auto file = characterFile(nombreArchivo);
    if (!file) {
        platform_.log.write("Could not save: \"" + nombreArchivo + "\" is not a file name");
        return false;
    }
    // A list that is not assigned here reaches the writer with its default value.
    storage::CharacterFile data;
    data.personajeLista = personajeLista;
    data.puntosAtributos = puntosAtributos;
    data.iniciativas = iniciativas;
    data.listaArmor = listaArmor;
    data.listaAumentos = listaAumentos;
    data.listaContactos = listaContactos;
    data.listaCualidades = listaCualidades;
    data.listaOtherGear = listaOtherGear;
    data.listaSkills = listaSkills;
    data.listaSpell = listaSpell;
    data.listaWeaponMelee = listaWeaponMelee;
    data.listaWeaponRange = listaWeaponRange;
    data.listaVehiculo = listaVehiculo;
    data.listaAccesoRapido = listaAccesoRapido;
    data.listaMatrix = listaMatrix;
    const auto written = storage::writeCharacterFile(*file, data);
    if (!written.ok) platform_.log.write("Could not save " + nombreArchivo + ".data: " + written.error);
    return written.ok;
}
