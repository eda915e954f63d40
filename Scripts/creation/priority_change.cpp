// Leaving the priorities step again: what the new ranking does not change is kept (the
// attributes bought, the metatype and magic chosen, the skills, the gear and what paid for it),
// and what a changed budget or choice no longer allows is reset, after the player was asked and
// told what goes. The budgets and what they paid for go together, so nothing is made or lost.
#include "Scripts/creation/attribute_rules.h"
#include "Scripts/creation/priority_tables.h"
#include "Scripts/creation/wizard.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"
#include "ui/widgets.h"

namespace {

using creation::Category;
using lists::ListId;

constexpr std::array<ListId, 5> kGearLists{ListId::Ranged, ListId::Melee, ListId::Armor,
                                           ListId::Augmentations, ListId::OtherGear};

bool sameRow(const creation::Ranking& a, const creation::Ranking& b, Category c) {
    return creation::rowHolding(a, c) == creation::rowHolding(b, c);
}

} // namespace

std::vector<std::string> Wizard::resetsOf(const PriorityChoice& next) const {
    std::vector<std::string> lost;
    if (!prioritiesLeftWith_) return lost; // the first time: nothing chosen yet
    const PriorityChoice& was = *prioritiesLeftWith_;
    const ui::Node* metatype = ui::dropdownOf(canvasResume, 0);
    const ui::Node* magic = ui::dropdownOf(canvasResume, 1);
    if (!sameRow(was.ranking, next.ranking, Category::Metatype) && metatype && metatype->value != 0)
        lost.push_back("the metatype");
    if (!sameRow(was.ranking, next.ranking, Category::Magic)) {
        if (magic && magic->value != 0) lost.push_back("the magic choice");
        if (!character_.listaSpell.empty()) lost.push_back("the spells");
    }
    if (was.attributes != next.attributes)
        for (std::int32_t v : puntAtt)
            if (v != 1) {
                lost.push_back("the attributes");
                break;
            }
    bool counters = false;
    for (std::int32_t c : puntSkill)
        counters = counters || c != 0;
    if (was.skills != next.skills && (counters || !character_.listaSkills.empty()))
        lost.push_back("the skills");
    bool gear = paidCash_ != 0 || paidCredit_ != 0;
    for (ListId list : kGearLists)
        gear = gear || !(character_.*lists::descriptor(list).records).empty();
    if (was.resources != next.resources && gear) lost.push_back("the gear and what it cost");
    return lost;
}

void Wizard::resetSkills(std::int32_t budget) {
    character_.listaSkills = {};
    clearWizardEntries(ListId::Skills);
    puntSkill.fill(0);
    specialtyCharged.fill(false);
    if (canvasCrearSkill)
        ui::forEachOfKind(*canvasCrearSkill, ui::Kind::Toggle,
                          [this](ui::Node& t) { tree_.setOn(t, false); });
    showCounters();
    budgets_.puntosSkill = budget;
}

void Wizard::resetGearAndPayments() {
    // What the pay fields took comes back with the gear it paid for.
    charge(budgets_.puntosResources, -paidCash_);
    charge(budgets_.puntosDebito, -paidCredit_);
    paidCash_ = 0;
    paidCredit_ = 0;
    for (ListId list : kGearLists) {
        removeStepEntries(list);
        character_.*lists::descriptor(list).records = {};
    }
}

void Wizard::leavePriorities(const PriorityChoice& next, const std::vector<std::string>& metatypes,
                             const std::vector<std::string>& magics) {
    ui::Node* metatype = ui::dropdownOf(canvasResume, 0);
    ui::Node* magic = ui::dropdownOf(canvasResume, 1);
    if (!stepShown(canvasPrioridades) || !metatype || !magic) return;
    const bool first = !prioritiesLeftWith_;
    const PriorityChoice was = first ? PriorityChoice{} : *prioritiesLeftWith_;
    if (first || !sameRow(was.ranking, next.ranking, Category::Metatype)) {
        tree_.setOptions(*metatype, metatypes);
        tree_.setValue(*metatype, 0);
        for (std::size_t i = 0; i < creation::kAttributes; ++i)
            if (ui::Node* limit = ui::labelOf(canvasResume, creation::limitLabel(i)))
                tree_.setText(*limit, creation::limitText(6));
    }
    if (first || !sameRow(was.ranking, next.ranking, Category::Magic)) {
        tree_.setOptions(*magic, magics);
        tree_.setValue(*magic, 0);
        // Spells come from the magic choice: without it they go, and its points with them.
        character_.listaSpell = {};
        clearWizardEntries(ListId::Spells);
        budgets_.puntosSpells = 0;
        budgets_.puntosSpellsLeft = 0;
    }
    if (first || was.attributes != next.attributes) {
        budgets_.puntosAtt = next.attributes;
        puntAtt.assign(creation::kAttributes, 1);
        for (std::size_t i = 0; i < creation::kAttributes; ++i)
            if (ui::Node* value = ui::labelOf(canvasResume, creation::valueLabel(i)))
                tree_.setText(*value, "1");
    }
    // A new skill budget and the skills it bought go together.
    if (first || was.skills != next.skills) resetSkills(next.skills);
    if (first || was.resources != next.resources) {
        resetGearAndPayments();
        budgets_.puntosResources = next.resources;
        budgets_.puntosDebito = 0;
    }
    prioritiesLeftWith_ = next;
    if (ui::Node* hint = ui::labelOf(canvasPrioridades, creation::kHintLabel))
        tree_.setText(*hint, "");
    switchStep(canvasPrioridades, canvasResume);
    showAttributePoints();
    showAttributeLimits();
    seleccionarMagia();
}
