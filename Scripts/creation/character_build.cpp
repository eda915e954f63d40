// Building the finished character from the wizard: its attribute and initiative tables, its
// general data and lists in the shape the file keeps, saved before anything of the controller
// changes; then the sheet filled as opening a character fills it.
#include "Scripts/creation/wizard.h"
#include "Scripts/lists/lists.h"
#include "Scripts/sheet/sheet.h"

#include <system_error>

#include "Scripts/creation/character_tables.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "storage/character_file.h"

bool Wizard::crearFichero() {
    const auto file = session_.characterFile(session_.nombreArchivo);
    auto table = creation::attributeTable(puntAtt, budgets_.puntosSpells);
    platform_.log.write(std::to_string(character_.personajeLista.size()));
    auto general = creation::finishGeneralData(character_.personajeLista);
    if (!file || !table || !general) {
        platform_.log.write("Could not build " + session_.nombreArchivo +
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
        platform_.log.write("Could not save " + session_.nombreArchivo + ".data: " + written.error);
        return false;
    }

    character_ = std::move(data);
    // The wizard's entries go before the sheet's entries of the same names are built.
    sheet_.limpiarPersonaje();
    auto empty = [this](ui::Node* container) {
        if (!container) return;
        while (!container->children.empty())
            tree_.remove(*container->children.back());
        tree_.setHeight(*container, 0);
    };
    for (std::size_t l = 0; l < lists::kItemListCount; ++l)
        for (ui::Node* container :
             lists_.listLayout(static_cast<lists::ListId>(l)).wizardContainers)
            empty(container);
    empty(padreCom);
    empty(padreSpell2);
    // A new character has no damage on any monitor, and no marks of a character of the same
    // name once stored and then lost by hand come back with it.
    sheet_.clearMonitors();
    sheet_.cargarDatos();
    if (const auto marks = sheet_.playStateFile(session_.nombreArchivo)) {
        std::error_code ec;
        std::filesystem::remove(*marks, ec);
        if (ec) platform_.log.write("Could not remove " + marks->string() + ": " + ec.message());
    }
    // The sheet opens on the personal data, as an opened character does.
    session_.show(tree_.find("canvasPersonajePerDesCon"), true);
    session_.show(tree_.find("canvasPersonajePerData"), true);
    return true;
}
