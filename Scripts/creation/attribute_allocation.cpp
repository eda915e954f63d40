// The attributes step: the metatype and magic choices and nine attributes bought with plus and
// minus buttons. Leaving it records the choices and leads to the skill allocation.
#include "Scripts/creation/attribute_rules.h"
#include "Scripts/creation/priority_tables.h"
#include "Scripts/creation/wizard.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"
#include "Scripts/sheet/sheet.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

// No attribute of a new character is below this.
constexpr std::int32_t kLowestAttribute = 1;

// The text of a dropdown's selected option; nothing when it has none.
const std::string* selectedOption(const ui::Node* dropdown) {
    if (!dropdown || dropdown->value < 0 ||
        static_cast<std::size_t>(dropdown->value) >= dropdown->traits().options.size())
        return nullptr;
    return &dropdown->traits().options[static_cast<std::size_t>(dropdown->value)];
}

} // namespace

void Wizard::showAttributePoints() {
    if (ui::Node* points = ui::labelOf(canvasResume, creation::kPointsLabel))
        tree_.setText(*points, creation::attributePointsText(budgets_.puntosAtt));
    const ui::Node* metatype = ui::dropdownOf(canvasResume, 0);
    const ui::Node* magic = ui::dropdownOf(canvasResume, 1);
    if (ui::Node* hint = ui::labelOf(canvasResume, creation::kHintLabel))
        tree_.setText(*hint,
                      creation::attributeHint(budgets_.puntosAtt,
                                              metatype && !metatype->traits().options.empty(),
                                              magic && !magic->traits().options.empty()));
}

void Wizard::stepAttribute(int x, std::int32_t by) {
    if (!stepShown(canvasResume)) return;
    // A point moves only between the budget and an attribute: a position that names none moves
    // nothing, and an attribute at creation is never below 1 (minus at 1 gives nothing back).
    const auto i = creation::attributeOfValueLabel(x);
    if (!i || *i >= puntAtt.size()) return;
    if (by < 0 && puntAtt[*i] <= kLowestAttribute) return;
    if (!charge(budgets_.puntosAtt, by)) return;
    puntAtt[*i] += by;
    if (ui::Node* value = ui::labelOf(canvasResume, x))
        tree_.setText(*value, std::to_string(puntAtt[*i]));
    showAttributePoints();
    showAttributeLimits();
}

void Wizard::siguienteAtributos() {
    if (!stepShown(canvasResume)) return;
    showAttributePoints();
    if (budgets_.puntosAtt > 0) return;
    const std::string* metatype = selectedOption(ui::dropdownOf(canvasResume, 0));
    const ui::Node* magicChoice = ui::dropdownOf(canvasResume, 1);
    const std::string* magic = selectedOption(magicChoice);
    if (!metatype || !magic) return;
    // A choice left at "Select" would reach the sheet as the character's metatype or magic.
    if (*metatype == "Select" || *magic == "Select") {
        if (ui::Node* hint = ui::labelOf(canvasResume, creation::kHintLabel))
            tree_.setText(*hint, *metatype == "Select"
                                     ? "Choose a metatype to continue"
                                     : "Choose a magic or resonance type (or none) to continue");
        return;
    }
    const auto points = creation::magicPoints(magicChoice->value, *magic);
    if (!points) return;
    // More spells kept than the magic choice gives points for: they go, once the player agreed.
    if (static_cast<std::int64_t>(character_.listaSpell.size()) > *points) {
        session_.confirmation.ask("This magic choice gives " + std::to_string(*points) +
                                      " points: it resets the spells. Go on?",
                                  "Reset", [this] {
                                      if (!stepShown(canvasResume)) return;
                                      character_.listaSpell = {};
                                      clearWizardEntries(lists::ListId::Spells);
                                      siguienteAtributos();
                                  });
        return;
    }
    leaveAttributes(*metatype, *magic, *points);
}

void Wizard::leaveAttributes(const std::string& metatype, const std::string& magic,
                             std::int32_t magicPoints) {
    // The two choices go at indices 4 and 5, after the role and the first two history texts.
    // Coming back from the skills step finds them there already: they are replaced, never
    // inserted twice.
    const auto history =
        static_cast<std::size_t>(ui::countOf(canvasCrearHistoria, ui::Kind::Input));
    const std::size_t n = character_.personajeLista.size();
    if (n >= 4 && n == 2 + history) {
        character_.personajeLista.insert(character_.personajeLista.begin() + 4, {metatype, magic});
    } else if (n >= 6 && n == 4 + history) {
        character_.personajeLista[4] = metatype;
        character_.personajeLista[5] = magic;
    } else {
        return;
    }
    // The spells kept take their points from the magic choice.
    budgets_.puntosSpells = magicPoints;
    budgets_.puntosSpellsLeft = static_cast<std::int32_t>(
        magicPoints - static_cast<std::int64_t>(character_.listaSpell.size()));
    refreshCounterPools();

    switchStep(canvasResume, canvasCrearSkill);
    showSkillPoints();
    // The skill step shows the skills bought so far, each once.
    clearWizardEntries(lists::ListId::Skills);
    if (ui::Node* container = lists_.listLayout(lists::ListId::Skills).wizardContainers[0])
        for (std::size_t i = 0; i < character_.listaSkills.size(); ++i)
            lists_.addListEntry(lists::ListId::Skills, i, *container);
}

void Wizard::atrasAtributos() {
    if (!stepShown(canvasResume)) return;
    switchStep(canvasResume, canvasPrioridades);
}

void Wizard::registerAttributeAllocationHandlers(HandlerRegistrar<Wizard>& r) {
    r.whole("sumarAtributo", &Wizard::stepAttribute, 1);
    r.whole("restarAtributo", &Wizard::stepAttribute, -1);
    r.none("siguienteAtributos", &Wizard::siguienteAtributos);
    r.none("atrasAtributos", &Wizard::atrasAtributos);
}
