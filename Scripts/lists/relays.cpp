#include "Scripts/lists/relays.h"

#include <array>
#include <string>

#include "Scripts/lists/item_lists.h"
#include "Scripts/rules/condition_monitor.h"
#include "text/numbers.h"
#include "ui/colour.h"
#include "ui/tree.h"

namespace relays {

namespace {

struct Method;
using Relay = void (*)(const Method& self, ui::Tree* tree, ui::Node& carrier,
                       const ui::HandlerTable& controller);

// One handler of a relay component: what a press runs, the entry-name prefix that index relays
// cut, and the controller handler the press is sent to.
struct Method {
    std::string_view component;
    std::string_view method;
    Relay run;
    std::string_view prefix;
    std::string_view message;
};

std::string firstLabelText(ui::Node& entry) {
    const ui::Node* name = ui::Tree::widget(entry, ui::Kind::Label, 0);
    return name ? name->text : std::string();
}

// The roster button: both presses read the character's name from the button's first label at
// the moment of the press.
void forwardName(const Method& self, ui::Tree*, ui::Node& entry,
                 const ui::HandlerTable& controller) {
    controller.deliver(self.message, firstLabelText(entry));
}

// A list entry: its name is the prefix and its index in decimal. The prefix is cut by its
// length, not matched, and a rest that is not a whole number sends nothing.
void forwardIndex(const Method& self, ui::Tree*, ui::Node& entry,
                  const ui::HandlerTable& controller) {
    const std::string_view name = entry.name;
    if (name.size() <= self.prefix.size()) return;
    const auto index = plaintext::parseWholeNumber(name.substr(self.prefix.size()));
    if (index) controller.deliver(self.message, *index);
}

// A condition-monitor box: an unmarked (green) box turns red and adds a mark; a marked (red) box
// turns green and takes it away. A box beyond the monitor's size (grey), or of any other colour,
// is no box of the track: pressing it does nothing. Recolouring needs the tree, which tells the
// renderer.
void toggleBox(const Method& self, ui::Tree* tree, ui::Node& box,
               const ui::HandlerTable& controller) {
    if (!tree) return;
    const bool marking = ui::sameColour(box.traits().colour, monitors::kUnmarked);
    if (!marking && !ui::sameColour(box.traits().colour, monitors::kMarked)) return;
    tree->setColour(box, marking ? monitors::kMarked : monitors::kUnmarked);
    controller.deliver(self.message, marking ? 1 : -1);
}

// A list entry's relay method: the component and the prefix it cuts come from the list table.
constexpr Method onEntry(lists::ListId list, std::string_view method, std::string_view message) {
    const lists::ListDescriptor& d = lists::descriptor(list);
    return Method{d.relay, method, &forwardIndex, d.prefix, message};
}
using lists::ListId;

// The methods every relay has whatever its list: the roster button's, and the monitor boxes'.
constexpr std::array kFixedMethods{
    Method{"character", "abrir", &forwardName, "", "abrirFicheros"},
    Method{"character", "abrirMenu", &forwardName, "", "abrirMenuPersonaje"},
    onEntry(ListId::QuickRolls, "penalizador", "cambioPenalizador"),
    onEntry(ListId::Skills, "activarEspecializacion", "abrirActivarEspeSkill"),
    // Improvements bought with karma (the ledger's).
    onEntry(ListId::Skills, "mejorarSkill", "mejorarSkill"),
    onEntry(ListId::Skills, "especializarSkill", "especializarSkill"),
    Method{"botonesCondiciona", "cambiarEstadoFisico", &toggleBox, "",
           "modificarPenalizadorFisico"},
    Method{"botonesCondiciona", "cambiarEstadoStun", &toggleBox, "", "modificarPenalizadorStun"},
    Method{"botonesCondiciona", "cambiarEstadoMatrix", &toggleBox, "",
           "modificarPenalizadorMatrix"},
};

// Each list's relay methods that open an entry's editor and roll it, from the list table: they
// send the list's open and roll handlers. (A contact entry's relay opens with the method named
// for other gear; a quality entry is named "Qua" + index whatever its tag.)
constexpr std::size_t countListMethods() {
    std::size_t n = 0;
    for (const lists::ListDescriptor& d : lists::kLists)
        n += !d.relayOpen.empty() + !d.relayRoll.empty();
    return n;
}

constexpr auto kMethods = [] {
    std::array<Method, kFixedMethods.size() + countListMethods()> all{};
    // A list's opening method first: it is the one its entries' cards run.
    std::size_t n = 0;
    for (const lists::ListDescriptor& d : lists::kLists) {
        if (!d.relayOpen.empty()) all[n++] = onEntry(d.id, d.relayOpen, d.handlers.open);
        if (!d.relayRoll.empty()) all[n++] = onEntry(d.id, d.relayRoll, d.handlers.roll);
    }
    for (const Method& m : kFixedMethods)
        all[n++] = m;
    return all;
}();

bool runWith(ui::Tree* tree, ui::Node& entry, std::string_view method,
             const ui::HandlerTable& controller) {
    for (const Method& m : kMethods) {
        if (m.component == entry.traits().relay && m.method == method) {
            m.run(m, tree, entry, controller);
            return true;
        }
    }
    return false;
}

} // namespace

bool run(ui::Tree& tree, ui::Node& entry, std::string_view method,
         const ui::HandlerTable& controller) {
    return runWith(&tree, entry, method, controller);
}

bool run(ui::Node& entry, std::string_view method, const ui::HandlerTable& controller) {
    return runWith(nullptr, entry, method, controller);
}

std::vector<std::string_view> methodsOf(std::string_view component) {
    std::vector<std::string_view> out;
    for (const Method& m : kMethods)
        if (m.component == component) out.push_back(m.method);
    return out;
}

} // namespace relays
