// The roster buttons on the main menu and the roster file.
#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"

#include "storage/roster_file.h"

namespace {
// A first-time player sees a word on what to do instead of an empty screen.
void showEmptyRosterHint(ui::Tree& tree, bool empty) {
    if (ui::Node* hint = tree.find("rosterEmptyHint")) tree.setShown(*hint, empty);
}
} // namespace

void GameManager::crearBotonesPersonajes() {
    showEmptyRosterHint(tree_, listaPersonajes6.empty() && padrePersonajes &&
                                   padrePersonajes->children.empty());
    if (!botonPersonaje || !padrePersonajes) return;
    for (std::size_t i = 0; i < listaPersonajes6.size(); ++i) {
        ui::Node& button = tree_.clone(*botonPersonaje, *padrePersonajes, "Per" + std::to_string(i),
                                       "Character", 1.0);
        if (ui::Node* name = label(&button, 0)) tree_.setText(*name, listaPersonajes6[i]);
        // Buttons rebuilt after a font change keep the chosen font, like every other entry.
        const int labels = ui::Tree::count(button, ui::Kind::Label);
        for (int k = 0; k < labels; ++k)
            tree_.setFont(*label(&button, k), fuenteFin);
    }
}

void GameManager::eliminarBotonesPersonajes() {
    tree_.removeTagged("Character");
    showEmptyRosterHint(tree_, true);
}

void GameManager::reescribirPersonajes() {
    if (rosterRefused_)
        platform_.log.write("Not writing personajes.data: it could not be read at start-up");
    else if (auto written = storage::writeRoster(dataFile("personajes.data"), listaPersonajes6);
             !written.ok)
        platform_.log.write("Could not write personajes.data: " + written.error);
    eliminarBotonesPersonajes();
    crearBotonesPersonajes();
}

void GameManager::registerRosterButtonHandlers(HandlerRegistrar& r) {
    r.none("crearBotonesPersonajes", &GameManager::crearBotonesPersonajes);
    r.none("eliminarBotonesPersonajes", &GameManager::eliminarBotonesPersonajes);
    r.none("reescribirPersonajes", &GameManager::reescribirPersonajes);
}
