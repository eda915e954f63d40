// The roster buttons on the main menu and the roster file.
#include "Scripts/handler_registration.h"
#include "Scripts/shell/refusal_texts.h"
#include "Scripts/shell/shell.h"

#include "storage/roster_file.h"

#include "ui/widgets.h"
#include <algorithm>

namespace {
// Roster button i is named "Per" + i and tagged "Character"; each takes one list slot.
constexpr std::string_view kRosterPrefix = "Per";
const std::string kRosterTag = "Character";
constexpr double kRosterSlot = 100;

// A first-time player sees a word on what to do instead of an empty screen. While the roster
// file is refused, the same place says, for the whole run, that the list could not be read and
// why: never that there are no characters.
void showRosterHint(ui::Tree& tree, bool empty, const std::string& refusal) {
    ui::Node* hint = tree.find("rosterEmptyHint");
    if (!hint) return;
    if (!refusal.empty()) {
        tree.setText(*hint, "Your character list could not be read: " + refusal + ".");
        tree.setStyle(*hint, "refusal center");
    }
    tree.setShown(*hint, empty || !refusal.empty());
}
} // namespace

void Shell::crearBotonesPersonajes() {
    showRosterHint(tree_,
                   listaPersonajes6.empty() && padrePersonajes && padrePersonajes->children.empty(),
                   rosterRefusal_);
    if (!botonPersonaje || !padrePersonajes) return;
    // A roster of thousands makes only the buttons that come into view (or are looked up by
    // name); the list is as tall as all of them. Each is a clone of the template, in its font.
    tree_.setHeight(*padrePersonajes, kRosterSlot * static_cast<double>(listaPersonajes6.size()));
    tree_.deferEntries(*padrePersonajes,
                       {.prefix = std::string(kRosterPrefix),
                        .count = [this] { return listaPersonajes6.size(); },
                        .build =
                            [this](std::size_t i) {
                                ui::Node& button =
                                    tree_.clone(*botonPersonaje, *padrePersonajes,
                                                std::string(kRosterPrefix) + std::to_string(i),
                                                kRosterTag, 1.0);
                                if (ui::Node* name = ui::labelOf(&button, 0))
                                    tree_.setText(*name, listaPersonajes6[i]);
                            }});
}

void Shell::eliminarBotonesPersonajes() {
    if (padrePersonajes) {
        tree_.stopDeferring(*padrePersonajes);
        tree_.setHeight(*padrePersonajes, 0);
    }
    tree_.removeTagged(kRosterTag);
    showRosterHint(tree_, true, rosterRefusal_);
}

bool Shell::refusedWhileRosterUnread(const std::string& action) {
    if (rosterRefusal_.empty()) return false;
    platform_.log.write("Not going to " + action + ": personajes.data could not be read");
    session_.messages.show("Cannot " + action + ": your character list could not be read",
                           shell::capitalised(rosterRefusal_) + ". Nothing was changed.");
    return true;
}

void Shell::reescribirPersonajes() {
    if (!rosterRefusal_.empty())
        platform_.log.write("Not writing personajes.data: it could not be read at start-up");
    else if (auto written =
                 storage::writeRoster(session_.dataFile("personajes.data"), listaPersonajes6);
             !written.ok)
        platform_.log.write("Could not write personajes.data: " + written.error);
    eliminarBotonesPersonajes();
    crearBotonesPersonajes();
}

void Shell::registerRosterButtonHandlers(HandlerRegistrar<Shell>& r) {
    r.none("crearBotonesPersonajes", &Shell::crearBotonesPersonajes);
    r.none("eliminarBotonesPersonajes", &Shell::eliminarBotonesPersonajes);
    r.none("reescribirPersonajes", &Shell::reescribirPersonajes);
}

bool Shell::listed(const std::string& name) const {
    return std::find(listaPersonajes6.begin(), listaPersonajes6.end(), name) !=
           listaPersonajes6.end();
}

void Shell::addToRoster(const std::string& name) {
    listaPersonajes6.push_back(name);
    eliminarBotonesPersonajes();
    crearBotonesPersonajes();
}

void Shell::removeFromRoster(const std::string& name) {
    auto it = std::find(listaPersonajes6.begin(), listaPersonajes6.end(), name);
    if (it != listaPersonajes6.end()) listaPersonajes6.erase(it);
    eliminarBotonesPersonajes();
    crearBotonesPersonajes();
}

void Shell::showMainMenu() {
    session_.show(canvasMenuPrincipal, true);
    eliminarBotonesPersonajes();
    crearBotonesPersonajes();
}

void Shell::leaveMainMenu() {
    session_.show(canvasMenuPersonaje, false);
    session_.show(canvasMenuPrincipal, false);
}
