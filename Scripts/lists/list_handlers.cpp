// The handlers every list has in the same shape, made from the list table: adding an entry (and
// on the karma step's tab charging its price), opening and applying the plain editor, rolling by
// the list panel's roll mode. A list whose editor or roll does more keeps a handler of its own,
// in its own file, under the name the table gives.
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"

void ItemLists::crearNueva(lists::ListId list) {
    const EntryDestination to = destinationOf(list);
    const std::int32_t price = lists::descriptor(list).newEntryKarma;
    // A spell needs a magic or resonance option (and on the spells step a point left).
    if (list == lists::ListId::Spells && to.place != ListPlace::Sheet &&
        !budget_.admitNewSpell(to.place == ListPlace::KarmaTab))
        return;
    if (!appendNewEntry(list, to)) return;
    // A new entry on the karma step costs its karma at once, before any edit; a spell on the
    // spells step one of its points.
    if (to.place == ListPlace::KarmaTab && price != 0) budget_.spendKarma(price);
    if (list == lists::ListId::Spells && to.place == ListPlace::WizardStep)
        budget_.spendSpellPoints(1);
}

void ItemLists::abrirModificar(lists::ListId list, int x) {
    openPlainEditor(list, x, lists::editorFields(list));
}

void ItemLists::registerPlainHandlers() {
    ui::HandlerTable& table = session_.handlers;
    for (const lists::ListDescriptor& d : lists::kLists) {
        const lists::ListId list = d.id;
        // A press adds only while its list is on screen: its wizard step or tab, or the
        // sheet's list panel. One that reaches the handler from anywhere else adds nothing.
        table.add(std::string(d.handlers.add), ui::ArgKind::None,
                  [this, list](const ui::Argument&) {
                      const ListLayout& bound = listLayout(list);
                      if (destinationOf(list).place != ListPlace::Sheet ||
                          (bound.listPanel && ui::Tree::onScreen(*bound.listPanel)))
                          crearNueva(list);
                  });
        if (d.handlers.plainOpen)
            table.add(
                std::string(d.handlers.open), ui::ArgKind::Int,
                [this, list](const ui::Argument& a) { abrirModificar(list, std::get<int>(a)); });
        if (d.handlers.plainApply)
            table.add(std::string(d.handlers.apply), ui::ArgKind::None,
                      [this, list](const ui::Argument&) {
                          applyCheckedEditor(list, lists::editorFields(list));
                      });
        if (d.pools > 0)
            table.add(std::string(d.handlers.roll), ui::ArgKind::Int,
                      [this, list, pools = d.pools, offset = d.poolOffset](const ui::Argument& a) {
                          rollByMode(list, std::get<int>(a), pools, offset);
                      });
    }
}
