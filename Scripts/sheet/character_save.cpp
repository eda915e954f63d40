// The open character's state written to its file.
#include "Scripts/GameManager.h"

#include "storage/character_file.h"

void GameManager::swapCharacterState(storage::CharacterFile& data) {
    std::swap(data.personajeLista, personajeLista);
    std::swap(data.puntosAtributos, puntosAtributos);
    std::swap(data.iniciativas, iniciativas);
    std::swap(data.listaArmor, listaArmor);
    std::swap(data.listaAumentos, listaAumentos);
    std::swap(data.listaContactos, listaContactos);
    std::swap(data.listaCualidades, listaCualidades);
    std::swap(data.listaOtherGear, listaOtherGear);
    std::swap(data.listaSkills, listaSkills);
    std::swap(data.listaSpell, listaSpell);
    std::swap(data.listaWeaponMelee, listaWeaponMelee);
    std::swap(data.listaWeaponRange, listaWeaponRange);
    std::swap(data.listaVehiculo, listaVehiculo);
    std::swap(data.listaAccesoRapido, listaAccesoRapido);
    std::swap(data.listaMatrix, listaMatrix);
}

bool GameManager::guardarFicheros() {
    const auto file = characterFile(nombreArchivo);
    if (!file) {
        platform_.log.write("Could not save: \"" + nombreArchivo + "\" is not a file name");
        return false;
    }
    // The lists move into the file's struct and back again, so a save copies nothing;
    // they are swapped back however the write ends, an exception included.
    storage::CharacterFile data;
    swapCharacterState(data);
    struct SwapBack {
        GameManager& gm;
        storage::CharacterFile& data;
        ~SwapBack() { gm.swapCharacterState(data); }
    } swapBack{*this, data};
    const auto written = storage::writeCharacterFile(*file, data);
    if (!written.ok) {
        platform_.log.write("Could not save " + nombreArchivo + ".data: " + written.error);
        return false;
    }
    // The marks go with every save that succeeded, so that what comes back is the last save.
    savePlayState();
    return true;
}
