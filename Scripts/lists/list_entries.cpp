// The common mechanism of the ten item lists: binding their layout, building an entry from its
// record, finding an entry by its index, adding a new record and entry, the plain editors, and
// rolling from an entry. The lists' own handlers (skills, weapons, ...) build on these.
#include <algorithm>

#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"
#include "Scripts/lists/number_fields.h"
#include "Scripts/lists/relays.h"
#include "Scripts/rules/attribute_codes.h"
#include "Scripts/rules/dice_pool.h"
#include "Scripts/rules/field_refusals.h"
#include "Scripts/rules/roll_modes.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

// Each entry makes its container this many layout units taller: the renderer gives child i of
// a container the slot at 100 * i.
constexpr double kEntrySlot = 100;
// A wizard list container's height with no entry; each entry adds 100.
constexpr double kEmptyListHeight = 100;

std::string fieldOf(const ItemLists::Record& record, std::size_t k) {
    return k < record.size() ? record[k] : std::string();
}

void setLabel(ui::Tree& tree, ui::Node& entry, int k, const std::string& text) {
    if (ui::Node* l = ui::Tree::widget(entry, ui::Kind::Label, k)) tree.setText(*l, text);
}

void setAttributeLabel(ui::Tree& tree, ui::Node& entry, int k, const std::string& code) {
    // Any other code leaves the label as the template has it.
    if (const auto name = attributes::nameOfCode(code))
        setLabel(tree, entry, k, std::string(*name));
}

// Shows a record on an entry as its list does. A record narrower than its list (one a file or
// another step made) shows its missing fields as empty texts.
void showRecord(ui::Tree& tree, ui::Node& entry, const lists::ListDescriptor& list,
                const ItemLists::Record& record) {
    using lists::EntryView;
    switch (list.view) {
    case EntryView::Fields:
        for (std::size_t k = 0; k < list.width; ++k)
            setLabel(tree, entry, static_cast<int>(k), fieldOf(record, k));
        break;
    case EntryView::Skill:
        for (int k = 0; k < 3; ++k)
            setLabel(tree, entry, k, fieldOf(record, k));
        for (int t = 0; t < 2; ++t)
            if (ui::Node* toggle = ui::Tree::widget(entry, ui::Kind::Toggle, t))
                tree.setOn(*toggle, fieldOf(record, 3 + static_cast<std::size_t>(t)) == "True");
        break;
    case EntryView::Augmentation:
        setAttributeLabel(tree, entry, 0, fieldOf(record, 4));
        for (int k = 0; k < 4; ++k)
            setLabel(tree, entry, k + 1, fieldOf(record, k));
        break;
    case EntryView::OtherGear:
        for (int k = 0; k < 2; ++k)
            setLabel(tree, entry, k, fieldOf(record, k));
        setAttributeLabel(tree, entry, 2, fieldOf(record, 2));
        break;
    case EntryView::QuickRoll:
        for (int k = 0; k < 5; ++k)
            setLabel(tree, entry, k, fieldOf(record, k));
        // A penalty source that is not a whole number leaves the dropdown as the template has it.
        if (const auto source = plaintext::parseWholeNumber(fieldOf(record, 5)))
            if (ui::Node* dropdown = ui::Tree::widget(entry, ui::Kind::Dropdown, 0))
                tree.setValue(*dropdown, *source);
        break;
    }
}

// A roll button of an entry is bound to its relay's lanzar... method.
void hideRollButtons(ui::Tree& tree, ui::Node& entry) {
    ui::forEachOfKind(entry, ui::Kind::Button, [&tree](ui::Node& button) {
        if (button.traits().binding.target == ui::Binding::Target::Relay &&
            button.traits().binding.method.rfind("lanzar", 0) == 0)
            tree.setShown(button, false);
    });
}

bool onScreen(const ui::Node* panel) {
    return panel && ui::Tree::onScreen(*panel);
}

} // namespace

ItemLists::ItemLists(Session& session, SheetServices& sheet, CreationBudget& budget,
                     LedgerServices& ledger)
    : SessionParts(session), sheet_(sheet), budget_(budget), ledger_(ledger) {}

void ItemLists::registerHandlers() {
    registerPlainHandlers();
    registerHandlerGroups(
        *this, session_.handlers, &ItemLists::registerSkillHandlers,
        &ItemLists::registerQualityContactHandlers, &ItemLists::registerGearBonusHandlers,
        &ItemLists::registerQuickRollHandlers, &ItemLists::registerRemovalHandlers);
}

void ItemLists::bind() {
    // A missing node leaves its field empty and its list's handlers do nothing with it; the
    // layout checks in the tests name every node this table needs.
    auto find = [this](std::string_view name) { return name.empty() ? nullptr : tree_.find(name); };
    for (const lists::ListDescriptor& d : lists::kLists) {
        ListLayout& bound = lists_[lists::position(d.id)];
        bound.entryTemplate = find(d.entryTemplate);
        bound.sheetContainer = find(d.sheetContainer);
        bound.listPanel = find(d.listPanel);
        bound.editorPanel = find(d.editorPanel);
        for (std::size_t s = 0; s < d.wizard.size(); ++s) {
            bound.wizardPanels[s] = find(d.wizard[s].panel);
            bound.wizardContainers[s] = find(d.wizard[s].container);
        }
    }
}

const ItemLists::ListLayout& ItemLists::listLayout(lists::ListId list) const {
    return lists_[lists::position(list)];
}

ui::Node* ItemLists::buildListEntry(lists::ListId list, std::size_t index, ui::Node& container) {
    const lists::ListDescriptor& d = lists::descriptor(list);
    const Records& records = character_.*d.records;
    ui::Node* templ = listLayout(list).entryTemplate;
    if (!templ || index >= records.size()) return nullptr;
    ui::Node& entry = tree_.clone(*templ, container, std::string(d.prefix) + std::to_string(index),
                                  std::string(d.tag), 1.0);
    showRecord(tree_, entry, d, records[index]);
    // The wizard's entries are for choosing: their dice are rolled on the sheet, where the dice
    // panel is, so a roll button there would do nothing a player can see.
    if (&container != listLayout(list).sheetContainer) hideRollButtons(tree_, entry);
    return &entry;
}

ui::Node* ItemLists::addListEntry(lists::ListId list, std::size_t index, ui::Node& container) {
    if (index >= (character_.*lists::descriptor(list).records).size() ||
        !listLayout(list).entryTemplate)
        return nullptr;
    ui::Node* entry = nullptr;
    if (container.deferred) {
        ui::Tree::buildEntries(container, index + 1);
        if (index < container.children.size()) entry = container.children[index].get();
    } else {
        entry = buildListEntry(list, index, container);
    }
    if (entry) tree_.setHeight(container, container.height + kEntrySlot);
    return entry;
}

void ItemLists::deferSheetEntries() {
    for (const lists::ListDescriptor& d : lists::kLists) {
        ui::Node* container = listLayout(d.id).sheetContainer;
        if (!container) continue;
        const Records& records = character_.*d.records;
        tree_.setHeight(*container, kEntrySlot * static_cast<double>(records.size()));
        tree_.deferEntries(*container,
                           {.prefix = std::string(d.prefix),
                            .count = [&records] { return records.size(); },
                            .build = [this, list = d.id, container](
                                         std::size_t i) { buildListEntry(list, i, *container); }});
    }
}

ui::Node* ItemLists::listEntry(lists::ListId list, int index) const {
    if (index < 0) return nullptr;
    const lists::ListDescriptor& d = lists::descriptor(list);
    ui::Node* entry = tree_.find(std::string(d.prefix) + std::to_string(index));
    // Another widget may carry the same name; only an entry of this list counts.
    return entry && entry->tag == d.tag ? entry : nullptr;
}

ItemLists::Record* ItemLists::listRecord(lists::ListId list, int index) {
    const lists::ListDescriptor& d = lists::descriptor(list);
    Records& records = character_.*d.records;
    if (index < 0 || static_cast<std::size_t>(index) >= records.size()) return nullptr;
    Record& record = records[static_cast<std::size_t>(index)];
    return record.size() >= d.width ? &record : nullptr;
}

ItemLists::EntryDestination ItemLists::destinationOf(lists::ListId list) const {
    const ListLayout& bound = listLayout(list);
    for (std::size_t s = 0; s < bound.wizardPanels.size(); ++s)
        if (onScreen(bound.wizardPanels[s]))
            return {bound.wizardContainers[s],
                    s == 0 ? ListPlace::WizardStep : ListPlace::KarmaTab};
    return {bound.sheetContainer, ListPlace::Sheet};
}

ui::Node* ItemLists::appendNewEntry(lists::ListId list, const EntryDestination& to) {
    const lists::ListDescriptor& d = lists::descriptor(list);
    if (!to.container || !listLayout(list).entryTemplate) return nullptr;
    // A wizard step on screen is a character in the making; the sheet needs an open one.
    if (to.place == ListPlace::Sheet && !session_.characterInHand()) return nullptr;
    Records& records = character_.*d.records;
    const auto first = d.defaults.begin();
    records.emplace_back(first, first + static_cast<std::ptrdiff_t>(d.width));
    ui::Node* entry = addListEntry(list, records.size() - 1, *to.container);
    // On the sheet a new entry is there to be filled in: its editor opens at once (and the
    // list, on screen, scrolls to show it).
    if (entry && to.place == ListPlace::Sheet) {
        tree_.reveal(*entry);
        openEditorOf(*entry);
    }
    return entry;
}

void ItemLists::openEditorOf(ui::Node& entry) {
    ui::Node* card = nullptr;
    ui::forEachOfKind(entry, ui::Kind::Button, [&card](ui::Node& b) {
        if (!card && b.traits().binding.target == ui::Binding::Target::Relay &&
            b.traits().style == "card")
            card = &b;
    });
    if (card) relays::run(tree_, entry, card->traits().binding.method, session_.handlers);
}

bool ItemLists::openPlainEditor(lists::ListId list, int x, int fields) {
    ui::Node* entry = listEntry(list, x);
    ui::Node* editor = listLayout(list).editorPanel;
    if (!entry || !editor || !listRecord(list, x)) return false;
    if (ui::Tree::count(*editor, ui::Kind::Input) < fields) return false;
    numAux = x;
    refusals::clearFields(tree_, editor);
    for (int k = 0; k < fields; ++k) {
        const ui::Node* l = ui::Tree::widget(*entry, ui::Kind::Label, k);
        tree_.setText(*ui::Tree::widget(*editor, ui::Kind::Input, k), l ? l->text : "");
    }
    session_.show(editor, true);
    return true;
}

bool ItemLists::applyPlainEditor(lists::ListId list, int fields) {
    ui::Node* entry = listEntry(list, numAux);
    Record* record = listRecord(list, numAux);
    ui::Node* editor = listLayout(list).editorPanel;
    // The entry or its record may be gone since the editor opened (another character opened):
    // then there is nothing to write back to.
    if (!entry || !record || !editor) return false;
    if (ui::Tree::count(*editor, ui::Kind::Input) < fields) return false;
    for (int k = 0; k < fields; ++k) {
        const std::string text = ui::Tree::widget(*editor, ui::Kind::Input, k)->text;
        setLabel(tree_, *entry, k, text);
        (*record)[static_cast<std::size_t>(k)] = text;
    }
    session_.show(editor, false);
    return true;
}

void ItemLists::rollEntry(lists::ListId list, ui::Node& entry, int kindDropdown, int pool) {
    ui::Node* panel = listLayout(list).listPanel;
    const ui::Node* kind = ui::dropdownOf(panel, kindDropdown);
    const ui::Node* title = ui::Tree::widget(entry, ui::Kind::Label, 0);
    sheet_.rollOnPanel(kind ? kind->value : 0, pool, title ? title->text : std::string());
}

bool ItemLists::fieldsAccepted(lists::ListId list) {
    const bool wizard = destinationOf(list).place != ListPlace::Sheet;
    return refusals::checkFields(tree_, listLayout(list).editorPanel,
                                 lists::numberFields(list, wizard));
}

void ItemLists::applyCheckedEditor(lists::ListId list, int fields) {
    if (fieldsAccepted(list)) applyPlainEditor(list, fields);
}

void ItemLists::rollByMode(lists::ListId list, int x, int pools, int offset) {
    ui::Node* found = listEntry(list, x);
    if (!found || !listRecord(list, x)) return;
    ui::Node& entry = *found;
    const auto mode = lists::rollMode(listLayout(list).listPanel);
    if (!mode) return;
    if (*mode < 1 || *mode > pools) return sheet_.refuseRoll("choose a roll mode first");
    if (const auto pool = lists::modePool(entry, *mode, pools, offset))
        return rollEntry(list, entry, lists::kKindDropdown, *pool);
    sheet_.refuseRoll(dice::poolRefusal(ui::textOf(ui::labelOf(&entry, *mode + offset))));
}

void ItemLists::clearSheetEntries() {
    // The entries not made yet go with their deferral, the made ones with their tags.
    for (const ListLayout& bound : lists_)
        if (bound.sheetContainer) tree_.stopDeferring(*bound.sheetContainer);
    for (const lists::ListDescriptor& list : lists::kLists)
        tree_.removeTagged(std::string(list.tag));
    // The emptied lists take no room: each entry added later makes its container taller again.
    for (const ListLayout& bound : lists_)
        if (bound.sheetContainer) tree_.setHeight(*bound.sheetContainer, 0);
}

void ItemLists::clearEntries(lists::ListId list, ui::Node* container) {
    tree_.removeTagged(std::string(lists::descriptor(list).tag));
    if (container) tree_.setHeight(*container, kEmptyListHeight);
}

void ItemLists::rebuildEntries(lists::ListId list, ui::Node* container) {
    clearEntries(list, container);
    if (!container) return;
    const Records& records = character_.*lists::descriptor(list).records;
    for (std::size_t i = 0; i < records.size(); ++i)
        addListEntry(list, i, *container);
}

void ItemLists::clearWizardEntries(lists::ListId list, bool karmaTab) {
    clearEntries(list, listLayout(list).wizardContainers[karmaTab ? 1 : 0]);
}

void ItemLists::rebuildWizardEntries(lists::ListId list, bool karmaTab) {
    rebuildEntries(list, listLayout(list).wizardContainers[karmaTab ? 1 : 0]);
}
