// Quick-access rolls: stored rolls of four whole numbers added up, each with the monitor whose
// wound penalty it takes off (its penalty dropdown: 0 none, 1 physical, 2 stun, 3 matrix).
//
// The penalty is one die for every full three marks on the chosen monitor (the quotient of its
// counter by 3, truncated toward zero), never the remainder: three marks cost a die, and more
// marks never give dice back.
#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"

#include <limits>

#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/number_fields.h"
#include "Scripts/rules/condition_monitor.h"
#include "Scripts/rules/dice_pool.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

using lists::ListId;

constexpr int kEditedFields = lists::editorFields(ListId::QuickRolls);
constexpr std::size_t kPenaltyField = 5;

} // namespace

void GameManager::crearNuevoAccesoRapido() {
    appendNewEntry(ListId::QuickRolls, destinationOf(ListId::QuickRolls));
}

void GameManager::abrirModificarAccesoRapido(int x) {
    openPlainEditor(ListId::QuickRolls, x, kEditedFields);
}

void GameManager::modificarAccesoRapido() {
    // A value its field does not take is explained under the field; nothing is applied.
    if (!refusals::checkFields(tree_, listLayout(ListId::QuickRolls).editorPanel,
                               lists::numberFields(ListId::QuickRolls)))
        return;
    applyPlainEditor(ListId::QuickRolls, kEditedFields);
}

void GameManager::cambioPenalizador(int x) {
    ui::Node* entry = listEntry(ListId::QuickRolls, x);
    Record* record = listRecord(ListId::QuickRolls, x);
    const ui::Node* source = ui::dropdownOf(entry, 0);
    if (!source || !record) return;
    (*record)[kPenaltyField] = std::to_string(source->value);
}

void GameManager::lanzarAccesoRapido(int x) {
    ui::Node* entry = listEntry(ListId::QuickRolls, x);
    if (!entry) return;
    // The addends and the penalty source are read from the entry, as the player sees them.
    std::int64_t pool = 0;
    for (int k = 1; k <= 4; ++k) {
        const std::string text = ui::textOf(ui::labelOf(entry, k));
        const auto value = plaintext::parseWholeNumber(text);
        if (!value) return refuseRoll(poolRefusal(text));
        pool += *value;
    }
    const ui::Node* source = ui::Tree::widget(*entry, ui::Kind::Dropdown, 0);
    std::int32_t wounds = 0;
    switch (source ? source->value : 0) {
    case 1:
        wounds = monitors::woundPenalty(penalizadorFisico);
        break;
    case 2:
        wounds = monitors::woundPenalty(penalizadorStun);
        break;
    case 3:
        wounds = monitors::woundPenalty(penalizadorMatrix);
        break;
    default:
        break;
    }
    pool -= wounds;
    // Pools too large to throw are refused like an unreadable one; a pool of 0 or less throws
    // nothing, as the roller says, as long as it is a 32-bit number at all.
    if (pool > dice::kMaxPool) return refuseRoll(poolRefusal(std::to_string(pool)));
    if (pool < std::numeric_limits<std::int32_t>::min()) return;
    ui::Node* panel = listLayout(ListId::QuickRolls).listPanel;
    const ui::Node* kind = ui::dropdownOf(panel, 0);
    const int tipo = kind ? kind->value : 0;
    platform_.log.write("Tipo " + std::to_string(tipo));
    // The title says what the wounds took off, so the smaller pool is no surprise.
    std::string title = ui::textOf(ui::labelOf(entry, 0));
    if (wounds != 0)
        title += " (" +
                 (wounds > 0 ? "-" + std::to_string(wounds) : "+" + std::to_string(-wounds)) +
                 (wounds == 1 || wounds == -1 ? " die" : " dice") + " for wounds)";
    show(canvasLanzarDados, true);
    lanzarDados(tipo, static_cast<int>(pool), title);
}

void GameManager::registerQuickRollHandlers(HandlerRegistrar& r) {
    r.none("crearNuevoAccesoRapido", &GameManager::crearNuevoAccesoRapido);
    r.whole("abrirModificarAccesoRapido", &GameManager::abrirModificarAccesoRapido);
    r.none("modificarAccesoRapido", &GameManager::modificarAccesoRapido);
    r.whole("lanzarAccesoRapido", &GameManager::lanzarAccesoRapido);
    r.whole("cambioPenalizador", &GameManager::cambioPenalizador);
}
