// Removing one item of a list, asked first: its record and its entry go together, and every
// later entry is built again under its new index, so that entry i keeps showing record i and its
// relays keep reaching it. Armor and gear take their bonuses back as they leave.
#include "Scripts/handler_registration.h"
#include "Scripts/lists/lists.h"

#include <algorithm>
#include <string_view>

#include "Scripts/lists/item_lists.h"
#include "text/numbers.h"

namespace {

using lists::ListId;

constexpr std::size_t kArmorTotalRow = 20;
constexpr std::size_t kAttributeRows = 8;
// Each entry takes this much of its container's height.
constexpr double kEntrySlot = 100;

} // namespace

bool ItemLists::removeListItem(lists::ListId list, int index) {
    const lists::ListDescriptor& d = lists::descriptor(list);
    Records& records = character_.*d.records;
    const Record* record = listRecord(list, index);
    ui::Node* container = listLayout(list).sheetContainer;
    if (!record || !listEntry(list, index) || !container) return false;

    // The bonus the item gave leaves with it, as an edit down to 0 would take it.
    const auto bonus = plaintext::parseWholeNumber((*record)[1]);
    if (bonus) {
        ui::Node& entry = *listEntry(list, index);
        if (list == ListId::Armor && character_.puntosAtributos.size() > kArmorTotalRow) {
            character_.puntosAtributos[kArmorTotalRow][1] -= *bonus;
            sheet_.showEffectiveValue(kArmorTotalRow);
        } else if (list == ListId::Augmentations &&
                   character_.puntosAtributos.size() >= kAttributeRows) {
            applyBonus(entry, 0, (*record)[4], -static_cast<double>(*bonus));
        } else if (list == ListId::OtherGear &&
                   character_.puntosAtributos.size() >= kAttributeRows) {
            applyBonus(entry, 2, (*record)[2], -static_cast<double>(*bonus));
        }
    }

    // The entry and every later one made leave; as many come back one index lower, and on a
    // deferring container the rest are made when needed, as before.
    const std::size_t first = static_cast<std::size_t>(index);
    // Only the sheet's own entries: a wizard step may hold entries of the same names.
    std::vector<ui::Node*> leaving;
    for (const auto& child : container->children) {
        if (child->tag != d.tag || child->name.size() <= d.prefix.size()) continue;
        const auto at =
            plaintext::parseWholeNumber(std::string_view(child->name).substr(d.prefix.size()));
        if (at && *at >= index) leaving.push_back(child.get());
    }
    // The removed entry is among them.
    const std::size_t madeAfter = leaving.empty() ? 0 : leaving.size() - 1;
    for (ui::Node* entry : leaving)
        tree_.remove(*entry);
    tree_.setHeight(*container, std::max(0.0, container->height - kEntrySlot));
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(first));
    if (container->deferred) {
        ui::Tree::buildEntries(*container, first + madeAfter);
    } else {
        for (std::size_t i = first; i < records.size(); ++i)
            buildListEntry(list, i, *container);
    }
    return true;
}

void ItemLists::eliminarElemento() {
    // The editor on screen names the list; numAux the entry it edits.
    for (const lists::ListDescriptor& d : lists::kLists) {
        ui::Node* editor = listLayout(d.id).editorPanel;
        if (!editor || !ui::Tree::onScreen(*editor)) continue;
        const Record* record = listRecord(d.id, numAux);
        if (!record || !listEntry(d.id, numAux)) return;
        const std::string& name = (*record)[0];
        // An entry of a wizard step leaves there, giving back what it was bought with.
        if (const ListPlace place = destinationOf(d.id).place; place != ListPlace::Sheet) {
            const bool karmaTab = place == ListPlace::KarmaTab;
            if (const auto why = budget_.removalRefusal(d.field, karmaTab, numAux)) {
                session_.messages.show(*why);
                return;
            }
            session_.confirmation.ask(
                (name.empty() ? std::string("Delete this entry") : "Delete " + name) +
                    "? What it cost is given back.",
                "Delete", [this, list = d.id, field = d.field, karmaTab, index = numAux] {
                    session_.show(listLayout(list).editorPanel, false);
                    budget_.removeWizardEntry(field, karmaTab, index);
                });
            return;
        }
        session_.confirmation.ask(
            (name.empty() ? std::string("Delete this entry") : "Delete " + name) +
                "? It is removed from the list.",
            "Delete", [this, list = d.id, index = numAux] {
                if (removeListItem(list, index)) session_.show(listLayout(list).editorPanel, false);
            });
        return;
    }
}

void ItemLists::registerRemovalHandlers(HandlerRegistrar<ItemLists>& r) {
    r.none("eliminarElemento", &ItemLists::eliminarElemento);
}
