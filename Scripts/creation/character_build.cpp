// Building the finished character from the wizard: its attribute and initiative tables, its
// general data and lists in the shape the file keeps, saved before anything of the controller
// changes; then the sheet filled as opening a character fills it.
#include "Scripts/GameManager.h"

#include <system_error>

#include "Scripts/creation/character_tables.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "storage/character_file.h"

void GameManager::crearFichero() {
    // Only the contacts step finishes a character.
    if (!stepShown(canvasCrearContacto)) return;
    buildAndSaveCharacter();
}

bool GameManager::buildAndSaveCharacter() {
    const auto file = characterFile(nombreArchivo);
    auto table = creation::attributeTable(puntAtt, puntosSpells);
    platform_.log.write(std::to_string(character_.personajeLista.size()));
    auto general = creation::finishGeneralData(character_.personajeLista);
    if (!file || !table || !general) {
        platform_.log.write("Could not build " + nombreArchivo +
                            ": the wizard has not collected a whole character");
        return false;
    }
    platform_.log.write(character_.personajeLista[0]);
    platform_.log.write(character_.personajeLista[1]);
    platform_.log.write(std::to_string(general->entries.size() - 5));
    creation::addGearBonuses(*table, character_.listaArmor, character_.listaAumentos,
                             character_.listaOtherGear);

    // The new character is whole in `data` before it touches the controller: if the save
    // fails, every list, table and widget stays as it was.
    // Its lists are the ones the wizard collected; the rest is made for the sheet.
    storage::CharacterFile data = character_;
    data.personajeLista = std::move(general->entries);
    data.puntosAtributos = std::move(*table);
    data.iniciativas = creation::kNewInitiatives;
    data.listaAccesoRapido = {};
    data.listaMatrix = std::vector<std::string>(creation::kMatrixFields);
    // The first save creates the file whole or leaves the directory as it was: nothing is
    // truncated or written before it.
    if (const auto written = storage::writeCharacterFile(*file, data); !written.ok) {
        platform_.log.write("Could not save " + nombreArchivo + ".data: " + written.error);
        return false;
    }

    character_ = std::move(data);
    // The wizard's entries go before the sheet's entries of the same names are built.
    limpiarPersonaje();
    auto empty = [this](ui::Node* container) {
        if (!container) return;
        while (!container->children.empty())
            tree_.remove(*container->children.back());
        tree_.setHeight(*container, 0);
    };
    for (std::size_t l = 0; l < kItemListCount; ++l)
        for (ui::Node* container : listLayout(static_cast<lists::ListId>(l)).wizardContainers)
            empty(container);
    empty(padreCom);
    empty(padreSpell2);
    // A new character has no damage on any monitor, and no marks of a character of the same
    // name once stored and then lost by hand come back with it.
    clearMonitors();
    cargarDatos();
    if (const auto marks = playStateFile(nombreArchivo)) {
        std::error_code ec;
        std::filesystem::remove(*marks, ec);
        if (ec) platform_.log.write("Could not remove " + marks->string() + ": " + ec.message());
    }
    // The sheet opens on the personal data, as an opened character does.
    show(tree_.find("canvasPersonajePerDesCon"), true);
    show(tree_.find("canvasPersonajePerData"), true);
    return true;
}

void GameManager::registerCharacterBuildHandlers(HandlerRegistrar& r) {
    // Building is reached only by finishing the wizard (its contacts step), never by name.
    (void)r;
}
