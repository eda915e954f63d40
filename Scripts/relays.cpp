/*
 * Forwards a press on a roster button to the controller. run looks in kMethods for the row that
 * matches both the entry's relay and the method, and that row's function delivers the character's
 * name to a fixed handler name. methodsOf reads the same table, so a new relay needs one function
 * and one row.
 */
#include "Scripts/relays.h"

#include <array>
#include <string>

#include "ui/tree.h"

namespace relays {

namespace {

using Relay = void (*)(ui::Node& entry, const ui::HandlerTable& controller);

struct Method {
    std::string_view component;
    std::string_view method;
    Relay run;
};

// Without a label the name is empty, and the relays still deliver it.
std::string firstLabelText(ui::Node& entry) {
    const ui::Node* name = ui::Tree::widget(entry, ui::Kind::Label, 0);
    return name ? name->text : std::string();
}

// The roster button: both presses read the character's name from the button's first label at
// the moment of the press.
void characterOpen(ui::Node& entry, const ui::HandlerTable& controller) {
    controller.deliver("abrirFicheros", firstLabelText(entry));
}

void characterMenu(ui::Node& entry, const ui::HandlerTable& controller) {
    controller.deliver("abrirMenuPersonaje", firstLabelText(entry));
}

constexpr std::array kMethods{
    Method{"character", "abrir", &characterOpen},
    Method{"character", "abrirMenu", &characterMenu},
};

} // namespace

bool run(ui::Node& entry, std::string_view method, const ui::HandlerTable& controller) {
    for (const Method& m : kMethods) {
        if (m.component == entry.relay && m.method == method) {
            m.run(entry, controller);
            // True means that a relay was found; what deliver did is not passed back.
            return true;
        }
    }
    return false;
}

std::vector<std::string_view> methodsOf(std::string_view component) {
    std::vector<std::string_view> out;
    for (const Method& m : kMethods)
        if (m.component == component) out.push_back(m.method);
    return out;
}

} // namespace relays
