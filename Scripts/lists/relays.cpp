#include "Scripts/lists/relays.h"

#include <array>
#include <string>

#include "storage/numbers.h"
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
    const auto index = storage::parseWholeNumber(name.substr(self.prefix.size()));
    if (index) controller.deliver(self.message, *index);
}

// A condition-monitor box: an unmarked (green) box turns red and adds a mark; any other box
// turns green and takes one away. Recolouring needs the tree, which tells the renderer.
void toggleBox(const Method& self, ui::Tree* tree, ui::Node& box,
               const ui::HandlerTable& controller) {
    if (!tree) return;
    constexpr ui::Colour kGreen{0, 1, 0, 1};
    constexpr ui::Colour kRed{1, 0, 0, 1};
    const bool marking = ui::sameColour(box.colour, kGreen);
    tree->setColour(box, marking ? kRed : kGreen);
    controller.deliver(self.message, marking ? 1 : -1);
}

constexpr std::array kMethods{
    Method{"character", "abrir", &forwardName, "", "abrirFicheros"},
    Method{"character", "abrirMenu", &forwardName, "", "abrirMenuPersonaje"},
    Method{"accesoRapidoScript", "modificar", &forwardIndex, "AccesoRapido",
           "abrirModificarAccesoRapido"},
    Method{"accesoRapidoScript", "lanzar", &forwardIndex, "AccesoRapido", "lanzarAccesoRapido"},
    Method{"accesoRapidoScript", "penalizador", &forwardIndex, "AccesoRapido", "cambioPenalizador"},
    Method{"armorScript", "modificarArmor", &forwardIndex, "Armor", "abrirModificarArmor"},
    Method{"augmentationScript", "modificarAugmentation", &forwardIndex, "Aumentos",
           "abrirModificarAugmentation"},
    // The contact relay's handler carries the other-gear name; it sends the contact message.
    Method{"contactosScript", "modificarOtherGear", &forwardIndex, "Contacto",
           "abrirModificarContacto"},
    // Quality entries are named "Qua" + index (their tag, "Cualidad", plays no part here).
    Method{"cualidadScript", "modificarCualidad", &forwardIndex, "Qua", "abrirModificarCualidad"},
    Method{"otherGearScript", "modificarOtherGear", &forwardIndex, "OtherGear",
           "abrirModificarOtherGear"},
    Method{"skillScript", "modificarSkill", &forwardIndex, "Skill", "abrirModificarSkill"},
    Method{"skillScript", "lanzarSkill", &forwardIndex, "Skill", "lanzarSkill"},
    Method{"skillScript", "activarEspecializacion", &forwardIndex, "Skill",
           "abrirActivarEspeSkill"},
    Method{"spellScript", "modificarSpell", &forwardIndex, "Spell", "abrirModificarSpell"},
    Method{"spellScript", "lanzarSpell", &forwardIndex, "Spell", "lanzarSpell"},
    Method{"weaponMelee", "modificarMeleedWeapon", &forwardIndex, "Melee",
           "abrirModificarMeleedWeapon"},
    Method{"weaponMelee", "lanzarMeleeWeapon", &forwardIndex, "Melee", "lanzarMeleeWeapon"},
    Method{"weaponRangedScript", "modificarRangedWeapon", &forwardIndex, "Ranged",
           "abrirModificarRangedWeapon"},
    Method{"weaponRangedScript", "lanzarRangedWeapon", &forwardIndex, "Ranged",
           "lanzarRangedWeapon"},
    Method{"botonesCondiciona", "cambiarEstadoFisico", &toggleBox, "",
           "modificarPenalizadorFisico"},
    Method{"botonesCondiciona", "cambiarEstadoStun", &toggleBox, "", "modificarPenalizadorStun"},
    Method{"botonesCondiciona", "cambiarEstadoMatrix", &toggleBox, "",
           "modificarPenalizadorMatrix"},
};

bool runWith(ui::Tree* tree, ui::Node& entry, std::string_view method,
             const ui::HandlerTable& controller) {
    for (const Method& m : kMethods) {
        if (m.component == entry.relay && m.method == method) {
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
