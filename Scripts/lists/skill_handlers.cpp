// The skills list: adding, editing, specialising and rolling skill entries, on the sheet and on
// the two wizard steps that show the list (skill allocation charges skill points, the karma
// step's skills tab charges karma).
#include <cstdint>

#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/number_fields.h"
#include "Scripts/rules/dice_pool.h"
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
// A new skill on the karma step costs this much karma.
constexpr std::int32_t kNewSkillKarma = 3;

// The budget after a change as large as the difference of two 32-bit ratings: computed in 64
// bits, then wrapped into 32 bits like every budget, so that no value typed makes it undefined.
// (The 64-bit sum cannot overflow; narrowing it to 32 bits is modular.)
std::int32_t wrapped(std::int32_t budget, std::int64_t change) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(budget) + change);
}

const char* toggleText(bool on) {
    return on ? "True" : "False";
}

} // namespace

void GameManager::crearNuevaSkill() {
    const EntryDestination to = destinationOf(ListId::Skills);
    // A new skill on the karma step costs its karma at once, before any edit.
    if (appendNewEntry(ListId::Skills, to) && to.place == ListPlace::KarmaTab) {
        puntosKarma2 = plaintext::wrappingSubtract(puntosKarma2, kNewSkillKarma);
        showKarmaPoints();
    }
}

void GameManager::abrirModificarSkill(int x) {
    openPlainEditor(ListId::Skills, x, kEditorFields);
}

void GameManager::modificarSkill() {
    // A value its field does not take is explained under the field; nothing is applied.
    if (!refusals::checkFields(tree_, listLayout(ListId::Skills).editorPanel,
                               lists::numberFields(ListId::Skills)))
        return;
    ui::Node* editor = listLayout(ListId::Skills).editorPanel;
    const Record* record = listRecord(ListId::Skills, numAux);
    if (!editor || !record || !listEntry(ListId::Skills, numAux)) return;
    const ui::Node* ratingInput = ui::Tree::widget(*editor, ui::Kind::Input, 1);
    if (!ratingInput) return;
    const ListPlace step = destinationOf(ListId::Skills).place;
    if (step == ListPlace::WizardStep) {
        // An apply charges the change of the rating, one skill point per point: applying the
        // same rating again costs nothing.
        const auto before = plaintext::parseWholeNumber((*record)[kRating]);
        const auto after = plaintext::parseWholeNumber(ratingInput->text);
        if (!before || !after) return;
        if (!applyPlainEditor(ListId::Skills, kEditorFields)) return;
        puntosSkill = wrapped(puntosSkill, std::int64_t{*before} - *after);
        showSkillPoints();
    } else if (step == ListPlace::KarmaTab) {
        const auto before = plaintext::parseWholeNumber((*record)[kRating]);
        const auto after = plaintext::parseWholeNumber(ratingInput->text);
        if (!before || !after) return;
        // Priced point by point as the counters are; never below the rating the karma stage
        // was entered with, so that it gives back only what it charged.
        const auto charge = karmaRatingCharge(numAux, *before, *after);
        if (!charge) return;
        if (!applyPlainEditor(ListId::Skills, kEditorFields)) return;
        puntosKarma2 = plaintext::wrappingSubtract(puntosKarma2, *charge);
        showKarmaPoints();
    } else {
        applyPlainEditor(ListId::Skills, kEditorFields);
    }
}

void GameManager::lanzarSkill(int x) {
    // Skill entries shown on the wizard's steps do not roll.
    ui::Node* panel = listLayout(ListId::Skills).listPanel;
    if (!panel || !ui::Tree::onScreen(*panel)) return;
    ui::Node* entry = listEntry(ListId::Skills, x);
    if (!entry || !listRecord(ListId::Skills, x)) return;
    const ui::Node* poolLabel = ui::Tree::widget(*entry, ui::Kind::Label, 2);
    const std::string poolText = poolLabel ? poolLabel->text : "";
    const auto base = dice::poolFromText(poolText);
    if (!base) return refuseRoll(poolRefusal(poolText));
    // The toggles are read from the entry, not from the record.
    int pool = *base;
    for (int t = 0; t < 2; ++t) {
        const ui::Node* toggle = ui::Tree::widget(*entry, ui::Kind::Toggle, t);
        if (toggle && toggle->on) pool += kToggleBonus[t];
    }
    if (pool > dice::kMaxPool) return refuseRoll(poolRefusal(std::to_string(pool)));
    rollEntry(ListId::Skills, *entry, 0, pool);
}

void GameManager::abrirActivarEspeSkill(int x) {
    ui::Node* entry = listEntry(ListId::Skills, x);
    Record* record = listRecord(ListId::Skills, x);
    if (!entry || !record) return;
    const ui::Node* toggles[2] = {ui::Tree::widget(*entry, ui::Kind::Toggle, 0),
                                  ui::Tree::widget(*entry, ui::Kind::Toggle, 1)};
    if (!toggles[0] || !toggles[1]) return;
    const ListPlace step = destinationOf(ListId::Skills).place;
    if (step != ListPlace::Sheet) {
        std::int32_t& budget = step == ListPlace::WizardStep ? puntosSkill : puntosKarma2;
        for (int t = 0; t < 2; ++t) {
            // On the karma tab a toggle that was on when the stage began costs nothing.
            const std::int32_t price =
                step == ListPlace::WizardStep ? 1 : karmaEntryTogglePrice(x, t);
            const std::string& was = (*record)[kFirstToggleField + static_cast<std::size_t>(t)];
            if (was == toggleText(toggles[t]->on)) continue;
            // Switching off gives the price back; switching on charges it.
            budget = was == "True" ? plaintext::wrappingAdd(budget, price)
                                   : plaintext::wrappingSubtract(budget, price);
        }
        if (step == ListPlace::WizardStep)
            showSkillPoints();
        else
            showKarmaPoints();
    }
    for (int t = 0; t < 2; ++t)
        (*record)[kFirstToggleField + static_cast<std::size_t>(t)] = toggleText(toggles[t]->on);
}

void GameManager::registerSkillHandlers(HandlerRegistrar& r) {
    r.none("crearNuevaSkill", &GameManager::crearNuevaSkill);
    r.whole("abrirModificarSkill", &GameManager::abrirModificarSkill);
    r.none("modificarSkill", &GameManager::modificarSkill);
    r.whole("lanzarSkill", &GameManager::lanzarSkill);
    r.whole("abrirActivarEspeSkill", &GameManager::abrirActivarEspeSkill);
}
