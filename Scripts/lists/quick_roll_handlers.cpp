// Quick-access rolls: stored rolls of four whole numbers added up, each with the monitor whose
// wound penalty it takes off (its penalty dropdown: 0 none, 1 physical, 2 stun, 3 matrix).
//
// The penalty is one die for every full three marks on the chosen monitor (the quotient of its
// counter by 3, truncated toward zero), never the remainder: three marks cost a die, and more
// marks never give dice back.
#include "Scripts/handler_registration.h"
#include "Scripts/lists/lists.h"

#include <limits>

#include "Scripts/lists/item_lists.h"
#include "Scripts/rules/condition_monitor.h"
#include "Scripts/rules/dice_pool.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

using lists::ListId;

constexpr std::size_t kPenaltyField = 5;
// The monitors a quick roll can take its penalty from.
constexpr std::size_t kMonitors = 3;

} // namespace

void ItemLists::cambioPenalizador(int x) {
    ui::Node* entry = listEntry(ListId::QuickRolls, x);
    Record* record = listRecord(ListId::QuickRolls, x);
    const ui::Node* source = ui::dropdownOf(entry, 0);
    if (!source || !record) return;
    (*record)[kPenaltyField] = std::to_string(source->value);
}

void ItemLists::lanzarAccesoRapido(int x) {
    ui::Node* entry = listEntry(ListId::QuickRolls, x);
    if (!entry) return;
    // The addends and the penalty source are read from the entry, as the player sees them.
    std::int64_t pool = 0;
    for (int k = 1; k <= 4; ++k) {
        const std::string text = ui::textOf(ui::labelOf(entry, k));
        const auto value = plaintext::parseWholeNumber(text);
        if (!value) return sheet_.refuseRoll(dice::poolRefusal(text));
        pool += *value;
    }
    const ui::Node* source = ui::Tree::widget(*entry, ui::Kind::Dropdown, 0);
    std::int32_t wounds = 0;
    // Source 0 takes nothing; 1 to 3 name the physical, stun and matrix monitors.
    const int monitor = (source ? source->value : 0) - 1;
    if (monitor >= 0 && monitor < static_cast<int>(kMonitors))
        wounds = monitors::woundPenalty(sheet_.monitorMarks(static_cast<std::size_t>(monitor)));
    pool -= wounds;
    // Pools too large to throw are refused like an unreadable one; a pool of 0 or less throws
    // nothing, as the roller says, as long as it is a 32-bit number at all.
    if (pool > dice::kMaxPool) return sheet_.refuseRoll(dice::poolRefusal(std::to_string(pool)));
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
    sheet_.rollOnPanel(tipo, static_cast<int>(pool), title);
}

void ItemLists::registerQuickRollHandlers(HandlerRegistrar<ItemLists>& r) {
    r.whole("lanzarAccesoRapido", &ItemLists::lanzarAccesoRapido);
    r.whole("cambioPenalizador", &ItemLists::cambioPenalizador);
}
