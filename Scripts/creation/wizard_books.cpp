// The wizard's books: every budget change taken exactly, the spell points the spells step spends,
// and removing an entry from a wizard step with what it cost given back.
#include <limits>

#include "Scripts/creation/karma_prices.h"
#include "Scripts/creation/wizard.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

using lists::ListId;

// What a new skill and a new spell cost on the karma step, and a skill toggle there.
constexpr std::int64_t kNewSkillKarma = lists::descriptor(ListId::Skills).newEntryKarma;
constexpr std::int64_t kNewSpellKarma = lists::descriptor(ListId::Spells).newEntryKarma;
constexpr std::int64_t kKarmaToggle = 5;

// The names of the refusal lines under the two spells panels' Add buttons.
constexpr const char* kSpellStepRefusal = "spellStepRefusal";
constexpr const char* kSpellTabRefusal = "spellTabRefusal";
constexpr const char* kNoMagic = "Spells need a magic or resonance option";

std::optional<ListId> listOfField(std::string_view field) {
    for (const lists::ListDescriptor& d : lists::kLists)
        if (d.field == field) return d.id;
    return std::nullopt;
}

template <class Fields> bool isOn(const Fields& record, std::size_t field) {
    return record.size() > field && record[field] == "True";
}

template <class Fields> std::int32_t ratingOf(const Fields& record) {
    return record.size() > 1 ? plaintext::parseWholeNumber(record[1]).value_or(0) : 0;
}

} // namespace

bool Wizard::charge(std::int32_t& budget, std::int64_t amount) {
    const std::int64_t after = std::int64_t{budget} - amount;
    if (after < std::numeric_limits<std::int32_t>::min() ||
        after > std::numeric_limits<std::int32_t>::max())
        return false;
    budget = static_cast<std::int32_t>(after);
    return true;
}

void Wizard::spendSpellPoints(std::int64_t points) {
    charge(budgets_.puntosSpellsLeft, points);
    showSpellPoints();
}

void Wizard::showSpellPoints() {
    showBudget(ui::labelOf(canvasCrearSpell, 0),
               "Magic/Resonance Points: ", budgets_.puntosSpellsLeft);
}

void Wizard::saySpellRefused(bool karmaTab, const std::string& why) {
    ui::Node* line = tree_.find(karmaTab ? kSpellTabRefusal : kSpellStepRefusal);
    if (!line) return;
    tree_.setText(*line, why);
    session_.show(line, !why.empty());
}

void Wizard::sayWhetherSpellsAllowed(bool karmaTab) {
    saySpellRefused(karmaTab, budgets_.puntosSpells > 0 ? "" : kNoMagic);
}

bool Wizard::admitNewSpell(bool karmaTab) {
    // A character without magic or resonance has no spells; on the spells step each spell takes
    // one of the points the magic choice gave.
    std::string why;
    if (budgets_.puntosSpells <= 0)
        why = kNoMagic;
    else if (!karmaTab && budgets_.puntosSpellsLeft <= 0)
        why = "No magic or resonance points left";
    saySpellRefused(karmaTab, why);
    return why.empty();
}

std::optional<std::string> Wizard::removalRefusal(std::string_view field, bool karmaTab,
                                                  int entry) const {
    const auto list = listOfField(field);
    if (!list || !karmaTab || entry < 0) return std::nullopt;
    // What the karma stage was entered with was bought on the steps before it.
    const auto at = static_cast<std::size_t>(entry);
    if (*list == ListId::Skills && at < karmaEntry.skills.size())
        return std::string("Kept before the karma stage: remove it on the skills step");
    if (*list == ListId::Spells && at < karmaEntry.spells.size())
        return std::string("Kept before the karma stage: remove it on the spells step");
    return std::nullopt;
}

void Wizard::removeWizardEntry(std::string_view field, bool karmaTab, int entry) {
    const auto list = listOfField(field);
    if (!list || removalRefusal(field, karmaTab, entry)) return;
    storage::CharacterFile::Records& records = character_.*lists::descriptor(*list).records;
    if (entry < 0 || static_cast<std::size_t>(entry) >= records.size()) return;
    const auto at = static_cast<std::size_t>(entry);
    const std::vector<std::string> record = records[at].strings();
    // What adding and editing it charged comes back.
    if (*list == ListId::Skills) {
        const auto k = counterNamed(record.empty() ? std::string() : record[0]);
        const std::int64_t toggles = isOn(record, 3) + isOn(record, 4);
        if (karmaTab) {
            const std::int64_t from = k ? karmaEntry.counters[*k] : 0;
            const auto raises = creation::exactKarmaForChange(from, ratingOf(record));
            spendKarma(-((k ? 0 : kNewSkillKarma) + raises.value_or(0) + kKarmaToggle * toggles));
        } else {
            spendSkillPoints(-(std::int64_t{ratingOf(record)} + toggles));
        }
        if (k) {
            puntSkill[*k] = karmaTab ? karmaEntry.counters[*k] : 0;
            specialtyCharged[*k] = false;
            karmaToggleCharged[2 * *k] = false;
        }
    } else if (*list == ListId::Spells) {
        if (karmaTab)
            spendKarma(-kNewSpellKarma);
        else
            spendSpellPoints(-1);
    }
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
    // The later entries are shown again under their new indices.
    if (*list == ListId::Skills || *list == ListId::Spells)
        lists_.rebuildWizardEntries(*list, karmaTab);
    else
        rebuildStepEntries(*list);
    if (*list == ListId::Skills) {
        showCounters();
        showCounterSpecialties();
    }
}
