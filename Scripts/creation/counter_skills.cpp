// The skills of the 88 counters: every counter above 0 is one of the character's skills, kept in
// the skill list beside the skills typed by hand. Its record is named after the counter, rated at
// its value, its pool the rating plus its hint attribute and its specialty the counter's priced
// toggle; pressing a counter or editing its entry moves both, charged once. An entry typed with
// a counter's name is that counter's skill; entries of other names stay as they are.
#include <algorithm>
#include <cctype>

#include "Scripts/creation/skill_counters.h"
#include "Scripts/creation/wizard.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"
#include "Scripts/lists/number_fields.h"
#include "Scripts/rules/field_refusals.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

using lists::ListId;

constexpr std::size_t kName = 0, kRating = 1, kPool = 2, kSpecialty = 3, kBonus = 4;
// The karma tab's price of a skill toggle; on the skill step a toggle costs one point.
constexpr std::int64_t kKarmaToggle = 5;
// Counters 0 to 69 have a priced toggle (toggle 2k on both panels).
constexpr std::size_t kSpecialtyCounters = 70;
constexpr const char* kAttributeNames[] = {"Body",      "Agility", "Reaction",  "Strength",
                                           "Willpower", "Logic",   "Intuition", "Charisma"};

std::string folded(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    std::string out = text.substr(first, last - first + 1);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

template <class Fields> std::int32_t ratingOf(const Fields& record) {
    return record.size() > kRating ? plaintext::parseWholeNumber(record[kRating]).value_or(0) : 0;
}

template <class Fields> bool isOn(const Fields& record, std::size_t field) {
    return record.size() > field && record[field] == "True";
}

} // namespace

void Wizard::bindCounterNames() {
    counterByName_.clear();
    for (std::size_t k = 0; k < kSkillCounterCount; ++k) {
        const int value =
            creation::counterValueLabel(static_cast<int>(k), creation::SkillPanel::Step);
        counterNames_[k] = ui::textOf(ui::labelOf(canvasCrearSkill, value - 1));
        const std::string hint = ui::textOf(ui::labelOf(canvasCrearSkill, value + 1));
        counterHints_[k] = -1;
        for (int a = 0; a < 8; ++a)
            if (hint == kAttributeNames[a]) counterHints_[k] = a;
        if (!counterNames_[k].empty()) counterByName_.emplace(folded(counterNames_[k]), k);
    }
}

std::optional<std::size_t> Wizard::counterNamed(const std::string& name) const {
    const auto it = counterByName_.find(folded(name));
    if (it == counterByName_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::size_t> Wizard::counterRecord(std::size_t k) const {
    const auto& skills = character_.listaSkills;
    for (std::size_t i = 0; i < skills.size(); ++i)
        if (!skills[i].empty() && counterNamed(skills[i][kName]) == k) return i;
    return std::nullopt;
}

std::string Wizard::counterPool(std::size_t k, std::int32_t rating) const {
    std::int64_t pool = rating;
    if (const int a = counterHints_[k]; a >= 0 && static_cast<std::size_t>(a) < puntAtt.size())
        pool += puntAtt[static_cast<std::size_t>(a)];
    return std::to_string(pool);
}

void Wizard::showSkillEntries() {
    const bool karma = stepShown(canvasCrearSkill2);
    if (!karma && !stepShown(canvasCrearSkill)) return;
    lists_.rebuildWizardEntries(ListId::Skills, karma);
}

void Wizard::showSkillEntry(std::size_t i) {
    ui::Node* entry = lists_.listEntry(ListId::Skills, static_cast<int>(i));
    if (!entry || i >= character_.listaSkills.size()) return showSkillEntries();
    const auto& record = character_.listaSkills[i];
    for (int l = 0; l < 3; ++l)
        if (ui::Node* label = ui::Tree::widget(*entry, ui::Kind::Label, l))
            tree_.setText(*label, record[static_cast<std::size_t>(l)]);
    for (int t = 0; t < 2; ++t)
        if (ui::Node* toggle = ui::Tree::widget(*entry, ui::Kind::Toggle, t))
            tree_.setOn(*toggle, isOn(record, kSpecialty + static_cast<std::size_t>(t)));
}

void Wizard::showCounterSpecialties() {
    // Only the panel on screen: the karma tab's purchases never show as the skill step's.
    const bool karma = stepShown(canvasCrearSkill2);
    ui::Node* panel = karma                         ? canvasCrearSkill2
                      : stepShown(canvasCrearSkill) ? canvasCrearSkill
                                                    : nullptr;
    if (!panel) return;
    auto& toggles = specialtyToggles_[karma ? 1 : 0];
    std::array<bool, kSpecialtyCounters> special{};
    for (const auto& record : character_.listaSkills)
        if (const auto k = record.empty() ? std::nullopt : counterNamed(record[kName]);
            k && *k < kSpecialtyCounters)
            special[*k] = isOn(record, kSpecialty);
    for (std::size_t k = 0; k < kSpecialtyCounters; ++k) {
        // Found once: layout widgets live as long as the app.
        ui::Node*& t = toggles[k];
        if (!t) t = ui::toggleOf(panel, static_cast<int>(2 * k));
        if (t && t->on != special[k]) tree_.setOn(*t, special[k]);
    }
}

void Wizard::counterChanged(std::size_t k) {
    auto& skills = character_.listaSkills;
    const bool karma = stepShown(canvasCrearSkill2);
    const auto i = counterRecord(k);
    if (puntSkill[k] <= 0) {
        if (!i) return;
        // The skill goes, and what its toggles cost comes back with it.
        const auto& record = skills[*i];
        const std::int64_t toggles = isOn(record, kSpecialty) + isOn(record, kBonus);
        if (karma) {
            charge(budgets_.puntosKarma2, -kKarmaToggle * toggles);
            karmaToggleCharged[2 * k] = false;
        } else {
            charge(budgets_.puntosSkill, -toggles);
            specialtyCharged[k] = false;
        }
        skills.erase(skills.begin() + static_cast<std::ptrdiff_t>(*i));
        karma ? showKarmaPoints() : showSkillPoints();
        showCounterSpecialties();
        showSkillEntries();
        return;
    }
    if (!i) {
        skills.push_back({counterNames_[k], std::to_string(puntSkill[k]),
                          counterPool(k, puntSkill[k]), "False", "False"});
        // The new skill's entry joins those shown, after them.
        const bool onTab = stepShown(canvasCrearSkill2);
        ui::Node* container = lists_.listLayout(ListId::Skills).wizardContainers[onTab ? 1 : 0];
        if (container && (onTab || stepShown(canvasCrearSkill)))
            lists_.addListEntry(ListId::Skills, skills.size() - 1, *container);
        return;
    }
    skills[*i][kRating] = std::to_string(puntSkill[k]);
    skills[*i][kPool] = counterPool(k, puntSkill[k]);
    showSkillEntry(*i);
}

void Wizard::counterSpecialtyChanged(std::size_t k, bool on) {
    if (const auto i = counterRecord(k)) {
        character_.listaSkills[*i][kSpecialty] = on ? "True" : "False";
        showSkillEntry(*i);
    }
}

void Wizard::refreshCounterPools() {
    for (std::size_t k = 0; k < kSkillCounterCount; ++k)
        if (const auto i = counterRecord(k)) {
            character_.listaSkills[*i][kPool] = counterPool(k, puntSkill[k]);
            showSkillEntry(*i);
        }
}

std::optional<CreationBudget::Refusal> Wizard::skillEditRefusal(int entry, const std::string& name,
                                                                const std::string&,
                                                                bool karmaTab) const {
    if (!karmaTab || entry < 0 || static_cast<std::size_t>(entry) >= character_.listaSkills.size())
        return std::nullopt;
    // On the karma tab a counter's skill is raised on its counter, and keeps its name; a skill
    // typed there is never one of the counters'.
    const auto was = counterNamed(character_.listaSkills[static_cast<std::size_t>(entry)][kName]);
    const auto now = counterNamed(name);
    if (was && was != now) return Refusal{0, "A counter's skill keeps its name"};
    if (now && was != now) return Refusal{0, "Raise " + counterNames_[*now] + " on its counter"};
    return std::nullopt;
}

void Wizard::skillEntryChanged(int entry) {
    auto& skills = character_.listaSkills;
    if (entry < 0 || static_cast<std::size_t>(entry) >= skills.size()) return;
    const bool karma = stepShown(canvasCrearSkill2);
    auto at = static_cast<std::size_t>(entry);
    bool rebuilt = false;
    // Another entry of the same counter's skill is this one: it goes, its points come back.
    if (const auto k = counterNamed(skills[at][kName]); k && !karma) {
        for (std::size_t j = skills.size(); j-- > 0;) {
            if (j == at || counterNamed(skills[j][kName]) != k) continue;
            charge(budgets_.puntosSkill, -(std::int64_t{ratingOf(skills[j])} +
                                           isOn(skills[j], kSpecialty) + isOn(skills[j], kBonus)));
            skills.erase(skills.begin() + static_cast<std::ptrdiff_t>(j));
            if (j < at) --at;
            rebuilt = true;
        }
    }
    // A counter's skill at 0 or below is no skill: it goes, what its toggles cost given back.
    for (std::size_t j = skills.size(); j-- > 0;) {
        if (!counterNamed(skills[j][kName]) || ratingOf(skills[j]) > 0) continue;
        const std::int64_t toggles = isOn(skills[j], kSpecialty) + isOn(skills[j], kBonus);
        if (karma)
            charge(budgets_.puntosKarma2, -kKarmaToggle * toggles);
        else
            charge(budgets_.puntosSkill, -toggles);
        skills.erase(skills.begin() + static_cast<std::ptrdiff_t>(j));
        if (j < at) --at;
        rebuilt = true;
    }
    // The counters follow the skills of their names.
    std::array<std::optional<std::size_t>, kSkillCounterCount> recordOf{};
    for (std::size_t i = 0; i < skills.size(); ++i)
        if (const auto k = counterNamed(skills[i][kName])) recordOf[*k] = i;
    for (std::size_t k = 0; k < kSkillCounterCount; ++k) {
        const auto i = recordOf[k];
        const std::int32_t value = i ? ratingOf(skills[*i]) : 0;
        if (i) {
            skills[*i][kName] = counterNames_[k];
            skills[*i][kPool] = counterPool(k, value);
        }
        puntSkill[k] = value;
        const bool special = i && isOn(skills[*i], kSpecialty);
        if (karma) {
            const bool before =
                2 * k < karmaEntry.specialties.size() && karmaEntry.specialties[2 * k];
            karmaToggleCharged[2 * k] = special && !before;
        } else {
            specialtyCharged[k] = special;
        }
    }
    showCounters();
    showCounterSpecialties();
    karma ? showKarmaPoints() : showSkillPoints();
    if (rebuilt)
        showSkillEntries();
    else if (at < skills.size())
        showSkillEntry(at);
}
