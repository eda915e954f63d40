// The skills list: adding, editing, specialising and rolling skill entries, on the sheet and on
// the two wizard steps that show the list (skill allocation charges skill points, the karma
// step's skills tab charges karma).
#include <cstdint>

#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"
#include "Scripts/rules/dice_pool.h"
#include "Scripts/rules/field_refusals.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

using lists::ListId;

// The skill record: name, rating, dice pool, and the states of the entry's two toggles.
constexpr std::size_t kRating = 1;
constexpr std::size_t kFirstToggleField = 3;
// The editor covers name, rating and pool.
constexpr int kEditorFields = lists::editorFields(ListId::Skills);
// Toggle 0 adds two dice to the roll, toggle 1 one die.
constexpr int kToggleBonus[2] = {2, 1};

const char* toggleText(bool on) {
    return on ? "True" : "False";
}

} // namespace

void ItemLists::modificarSkill() {
    // A value its field does not take is explained under the field; nothing is applied.
    if (!fieldsAccepted(ListId::Skills)) return;
    ui::Node* editor = listLayout(ListId::Skills).editorPanel;
    const Record* record = listRecord(ListId::Skills, numAux);
    if (!editor || !record || !listEntry(ListId::Skills, numAux)) return;
    const ui::Node* nameInput = ui::Tree::widget(*editor, ui::Kind::Input, 0);
    const ui::Node* ratingInput = ui::Tree::widget(*editor, ui::Kind::Input, 1);
    if (!nameInput || !ratingInput) return;
    const ListPlace step = destinationOf(ListId::Skills).place;
    if (step != ListPlace::Sheet) {
        // What the wizard does not take of this edit is said under its field.
        if (const auto refused = budget_.skillEditRefusal(
                numAux, nameInput->text, ratingInput->text, step == ListPlace::KarmaTab)) {
            if (ui::Node* line = refusals::refusalLine(tree_, *editor, refused->field)) {
                tree_.setText(*line, refused->why);
                tree_.setShown(*line, true);
            }
            return;
        }
    }
    if (step == ListPlace::WizardStep) {
        // An apply charges the change of the rating, one skill point per point: applying the
        // same rating again costs nothing.
        const auto before = plaintext::parseWholeNumber((*record)[kRating]);
        const auto after = plaintext::parseWholeNumber(ratingInput->text);
        if (!before || !after) return;
        if (!applyPlainEditor(ListId::Skills, kEditorFields)) return;
        budget_.spendSkillPoints(std::int64_t{*after} - *before);
        budget_.skillEntryChanged(numAux);
    } else if (step == ListPlace::KarmaTab) {
        const auto before = plaintext::parseWholeNumber((*record)[kRating]);
        const auto after = plaintext::parseWholeNumber(ratingInput->text);
        if (!before || !after) return;
        // Priced point by point as the counters are; never below the rating the karma stage
        // was entered with, so that it gives back only what it charged.
        const auto charge = budget_.karmaRatingCharge(numAux, *before, *after);
        if (!charge) {
            if (ui::Node* line = refusals::refusalLine(tree_, *editor, 1)) {
                tree_.setText(*line, "Not below " + (*record)[kRating] + " here");
                tree_.setShown(*line, true);
            }
            return;
        }
        if (!applyPlainEditor(ListId::Skills, kEditorFields)) return;
        budget_.spendKarma(*charge);
        budget_.skillEntryChanged(numAux);
    } else {
        // On the sheet a rating is the ledger's to price: a change by hand is recorded.
        const std::string before = (*record)[kRating];
        const int index = numAux;
        if (applyPlainEditor(ListId::Skills, kEditorFields))
            if (const Record* applied = listRecord(ListId::Skills, index))
                ledger_.changedByHand(LedgerServices::ByHand::Rating, index, before,
                                      (*applied)[kRating]);
    }
}

void ItemLists::lanzarSkill(int x) {
    // Skill entries shown on the wizard's steps do not roll.
    ui::Node* panel = listLayout(ListId::Skills).listPanel;
    if (!panel || !ui::Tree::onScreen(*panel)) return;
    ui::Node* entry = listEntry(ListId::Skills, x);
    if (!entry || !listRecord(ListId::Skills, x)) return;
    const ui::Node* poolLabel = ui::Tree::widget(*entry, ui::Kind::Label, 2);
    const std::string poolText = poolLabel ? poolLabel->text : "";
    const auto base = dice::poolFromText(poolText);
    if (!base) return sheet_.refuseRoll(dice::poolRefusal(poolText));
    // The toggles are read from the entry, not from the record.
    int pool = *base;
    for (int t = 0; t < 2; ++t) {
        const ui::Node* toggle = ui::Tree::widget(*entry, ui::Kind::Toggle, t);
        if (toggle && toggle->on) pool += kToggleBonus[t];
    }
    if (pool > dice::kMaxPool) return sheet_.refuseRoll(dice::poolRefusal(std::to_string(pool)));
    rollEntry(ListId::Skills, *entry, 0, pool);
}

void ItemLists::abrirActivarEspeSkill(int x) {
    ui::Node* entry = listEntry(ListId::Skills, x);
    Record* record = listRecord(ListId::Skills, x);
    if (!entry || !record) return;
    const ui::Node* toggles[2] = {ui::Tree::widget(*entry, ui::Kind::Toggle, 0),
                                  ui::Tree::widget(*entry, ui::Kind::Toggle, 1)};
    if (!toggles[0] || !toggles[1]) return;
    const ListPlace step = destinationOf(ListId::Skills).place;
    if (step != ListPlace::Sheet) {
        std::int64_t spent = 0;
        for (int t = 0; t < 2; ++t) {
            const std::string& was = (*record)[kFirstToggleField + static_cast<std::size_t>(t)];
            const bool on = toggles[t]->on;
            if (was == toggleText(on)) continue;
            // On the karma tab a toggle that was on when the stage began costs nothing, and it
            // stays on: switching it off there would lose what bought it.
            const auto price = step == ListPlace::WizardStep ? std::optional<std::int32_t>(1)
                                                             : budget_.karmaTogglePrice(x, t, on);
            if (!price) {
                tree_.setOn(*ui::Tree::widget(*entry, ui::Kind::Toggle, t), !on);
                continue;
            }
            // Switching off gives the price back; switching on charges it.
            spent += on ? std::int64_t{*price} : -std::int64_t{*price};
        }
        if (step == ListPlace::WizardStep)
            budget_.spendSkillPoints(spent);
        else
            budget_.spendKarma(spent);
    }
    const std::string specialty = (*record)[kFirstToggleField];
    for (int t = 0; t < 2; ++t)
        (*record)[kFirstToggleField + static_cast<std::size_t>(t)] = toggleText(toggles[t]->on);
    if (step != ListPlace::Sheet) budget_.skillEntryChanged(x);
    // The specialty is the ledger's to price: switched by hand on the sheet, it is recorded.
    if (step == ListPlace::Sheet)
        ledger_.changedByHand(LedgerServices::ByHand::Specialty, x, specialty,
                              (*record)[kFirstToggleField]);
}

void ItemLists::registerSkillHandlers(HandlerRegistrar<ItemLists>& r) {
    r.none("modificarSkill", &ItemLists::modificarSkill);
    r.whole("lanzarSkill", &ItemLists::lanzarSkill);
    r.whole("abrirActivarEspeSkill", &ItemLists::abrirActivarEspeSkill);
}
