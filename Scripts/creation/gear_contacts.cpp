// The wizard's last two steps: the gear step (two cash amounts to pay from, six tabs of gear:
// five item lists shared with the sheet and the vehicle fields) and the contacts step, whose
// next handler finishes the wizard.
//
// The gear and contact lists, the vehicle list and the entries that show them live for the whole
// creation of one character: going back and forward keeps them, entering a step rebuilds its
// entries from the lists, and only a new character empties them.
#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "Scripts/creation/guide_texts.h"
#include "Scripts/creation/wizard.h"
#include "Scripts/creation/wizard_steps.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"
#include "Scripts/sheet/sheet.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

using lists::ListId;

// The lists of the gear step, each on its own tab.
constexpr std::array<ListId, 5> kGearLists{ListId::Ranged, ListId::Melee, ListId::Armor,
                                           ListId::Augmentations, ListId::OtherGear};
// Every list shown by one of the two steps.
constexpr std::array<ListId, 6> kStepLists{ListId::Ranged,    ListId::Melee,
                                           ListId::Armor,     ListId::Augmentations,
                                           ListId::OtherGear, ListId::Contacts};

// The gear step's labels that show the two amounts, and the input fields paid from them.
constexpr int kCashLabel = 10;
constexpr int kCreditLabel = 15;
constexpr int kPayFields = 2; // field 0 pays from cash, field 1 from credit

constexpr ui::Colour kChosenTab{1, 0, 0, 1};
constexpr ui::Colour kOtherTab{1, 1, 1, 1};

// The gear step's own labels named in the layout: the refusal shown under each pay field, and
// the hint shown while no tab is chosen.
constexpr std::array<const char*, kPayFields> kPayRefusals{"payRefusedCash", "payRefusedCredit"};
constexpr const char* kNoTabHint = "gearNoTabHint";

// The empty-list hint of a wizard container is named after it.
std::string hintName(std::string_view container) {
    return std::string(container) + "Hint";
}

std::string_view wizardContainerName(ListId list) {
    return lists::descriptor(list).wizard[0].container;
}

// A text of digits (after an optional sign, with blanks around) is a number the player meant as
// whole, even when it is too large for an amount.
bool looksWhole(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    if (first == std::string_view::npos) return false;
    std::string_view digits = text.substr(first, last - first + 1);
    if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
    return !digits.empty() &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Keeps each empty-list hint shown exactly while its container holds no entry: an entry added
// hides it, the last entry removed shows it again.
class EmptyListHints : public ui::TreeObserver {
  public:
    explicit EmptyListHints(ui::Tree& tree) : tree_(tree) {}
    ~EmptyListHints() override { tree_.removeObserver(this); }
    EmptyListHints(const EmptyListHints&) = delete;
    EmptyListHints& operator=(const EmptyListHints&) = delete;

    void watch(ui::Node& container, ui::Node& hint) {
        hints_[&container] = &hint;
        tree_.setShown(hint, container.children.empty());
    }
    // Every hint as its container stands now: entries removed together by their tag are all
    // still in place while each is announced, so no single removal can tell it is the last.
    void refresh() {
        for (auto& [container, hint] : hints_)
            tree_.setShown(*hint, container->children.empty());
    }

    void childAdded(ui::Node& parent, ui::Node&) override {
        if (auto it = hints_.find(&parent); it != hints_.end()) tree_.setShown(*it->second, false);
    }
    void nodeRemoving(ui::Node& node) override {
        // Called before the node leaves its container: the last one going empties it.
        if (!node.parent) return;
        if (auto it = hints_.find(node.parent); it != hints_.end())
            if (node.parent->children.size() == 1) tree_.setShown(*it->second, true);
    }
    void nodeChanged(ui::Node&) override {}
    void shownChanged(ui::Node&) override {}

  private:
    ui::Tree& tree_;
    // Layout nodes, which live as long as the tree.
    std::unordered_map<const ui::Node*, ui::Node*> hints_;
};

} // namespace

void Wizard::bindGearSteps(std::vector<std::string>& missing) {
    // The list table binds the containers later; the hints need them now, by the same names.
    auto hints = std::make_unique<EmptyListHints>(tree_);
    for (ListId list : kStepLists) {
        const std::string_view containerName = wizardContainerName(list);
        ui::Node* container = tree_.find(containerName);
        ui::Node* hint = tree_.find(hintName(containerName));
        if (!container || !hint) {
            missing.push_back(hintName(containerName));
            continue;
        }
        hints->watch(*container, *hint);
    }
    gearHints_.reset();
    tree_.addObserver(hints.get());
    gearHints_ = std::move(hints);
}

namespace {

void refreshHints(std::unique_ptr<ui::TreeObserver>& hints) {
    if (hints) static_cast<EmptyListHints&>(*hints).refresh();
}

} // namespace

void Wizard::removeStepEntries(ListId list) {
    ui::Node* container = lists_.listLayout(list).wizardContainers[0];
    if (!container) return;
    std::vector<ui::Node*> entries;
    for (auto& child : container->children)
        entries.push_back(child.get());
    for (ui::Node* entry : entries)
        tree_.remove(*entry);
    tree_.setHeight(*container, 0);
}

void Wizard::rebuildStepEntries(ListId list) {
    ui::Node* container = lists_.listLayout(list).wizardContainers[0];
    if (!container) return;
    const lists::ListDescriptor& d = lists::descriptor(list);
    const std::size_t count = (character_.*d.records).size();
    // Entries kept since the step was last shown are the records' own (adding and editing keep
    // both together): only a container that no longer holds one entry per record is rebuilt.
    bool whole = container->children.size() == count;
    for (std::size_t i = 0; whole && i < count; ++i) {
        const ui::Node& entry = *container->children[i];
        whole = entry.tag == d.tag && entry.name == std::string(d.prefix) + std::to_string(i);
    }
    if (whole) return;
    removeStepEntries(list);
    for (std::size_t i = 0; i < count; ++i)
        lists_.addListEntry(list, i, *container);
}

void Wizard::resetGearSteps() {
    paidCash_ = 0;
    paidCredit_ = 0;
    for (ListId list : kStepLists) {
        removeStepEntries(list);
        character_.*lists::descriptor(list).records = {};
    }
    character_.listaVehiculo = {};
    if (canvasCrearGearVehicle) {
        const int fields = ui::Tree::count(*canvasCrearGearVehicle, ui::Kind::Input);
        for (int k = 0; k < fields; ++k)
            tree_.setText(*ui::Tree::widget(*canvasCrearGearVehicle, ui::Kind::Input, k), "");
    }
    if (canvasCrearGear)
        for (int x = 0; x < kPayFields; ++x)
            if (ui::Node* field = ui::Tree::widget(*canvasCrearGear, ui::Kind::Input, x))
                tree_.setText(*field, "");
    for (const char* refusal : kPayRefusals)
        session_.show(tree_.find(refusal), false);
    closeGearTab();
    refreshHints(gearHints_);
}

void Wizard::closeGearTab() {
    const std::vector<ui::Node*> tabs = gearTabs();
    if (canvasCrearGear)
        for (std::size_t tab = 0; tab < tabs.size(); ++tab)
            if (ui::Node* button =
                    ui::Tree::widget(*canvasCrearGear, ui::Kind::Button, static_cast<int>(tab)))
                tree_.setColour(*button, kOtherTab);
    for (ui::Node* tab : tabs)
        session_.show(tab, false);
    session_.show(tree_.find(kNoTabHint), true);
}

void Wizard::enterGearStep() {
    if (ui::Node* l = ui::labelOf(canvasCrearGear, kCashLabel))
        tree_.setText(*l, creation::moneyText(budgets_.puntosResources));
    if (ui::Node* l = ui::labelOf(canvasCrearGear, kCreditLabel))
        tree_.setText(*l, creation::moneyText(budgets_.puntosDebito));
    for (const char* refusal : kPayRefusals)
        session_.show(tree_.find(refusal), false);
    for (ListId list : kGearLists)
        rebuildStepEntries(list);
    refreshHints(gearHints_);
}

void Wizard::enterContactsStep() {
    rebuildStepEntries(ListId::Contacts);
    refreshHints(gearHints_);
}

void Wizard::comprarGearCash(int x) {
    // Only the two pay fields pay; any other number names no amount.
    if (!stepShown(canvasCrearGear) || x < 0 || x >= kPayFields) return;
    ui::Node* field = ui::Tree::widget(*canvasCrearGear, ui::Kind::Input, x);
    if (!field) return;
    ui::Node* refusal = tree_.find(kPayRefusals[static_cast<std::size_t>(x)]);
    std::int32_t& amount = x == 0 ? budgets_.puntosResources : budgets_.puntosDebito;
    if (!field->text.empty()) {
        // Why the amount is refused; nothing when it is paid. A price too large to be read, or one
        // that would carry the amount past the 32-bit range, is too large either way.
        const char* why = nullptr;
        const auto paid = plaintext::parseWholeNumber(field->text);
        if (!paid) {
            why = looksWhole(field->text) ? "That amount is too large" : "Type a whole amount";
        } else if (*paid < 0) {
            why = "A price is never negative";
        } else if (*paid > amount) {
            // Gear is paid with what the character has: never into a debt the sheet would show.
            why = "That is more than is left";
        } else {
            amount -= *paid; // 0 <= paid <= amount: the amount stays between 0 and itself
            (x == 0 ? paidCash_ : paidCredit_) += *paid;
        }
        if (why) {
            // The price stays in its field for the player to correct.
            if (refusal) {
                tree_.setText(*refusal, why);
                session_.show(refusal, true);
            }
            return;
        }
        if (ui::Node* l = ui::labelOf(canvasCrearGear, x == 0 ? kCashLabel : kCreditLabel))
            tree_.setText(*l, creation::moneyText(amount));
    }
    session_.show(refusal, false);
    tree_.setText(*field, "");
}

void Wizard::openGearTab(std::size_t tab) {
    const std::vector<ui::Node*> tabs = gearTabs();
    if (!stepShown(canvasCrearGear) || tab >= tabs.size()) return;
    for (std::size_t t = 0; t < tabs.size(); ++t) {
        if (ui::Node* button =
                ui::Tree::widget(*canvasCrearGear, ui::Kind::Button, static_cast<int>(t)))
            tree_.setColour(*button, t == tab ? kChosenTab : kOtherTab);
    }
    for (std::size_t t = 0; t < tabs.size(); ++t)
        session_.show(tabs[t], t == tab);
    session_.show(tree_.find(kNoTabHint), false);
}

void Wizard::siguienteGear() {
    if (!stepShown(canvasCrearGear)) return;
    // Every vehicle field, empty ones too, whichever tab is shown.
    std::vector<std::string> vehicle;
    if (canvasCrearGearVehicle) {
        const int fields = ui::Tree::count(*canvasCrearGearVehicle, ui::Kind::Input);
        for (int k = 0; k < fields; ++k)
            vehicle.push_back(ui::Tree::widget(*canvasCrearGearVehicle, ui::Kind::Input, k)->text);
    }
    character_.listaVehiculo = std::move(vehicle);
    // The contacts stay: they were chosen for this character and are emptied only for a new one.
    switchStep(canvasCrearGear, canvasCrearContacto);
    enterContactsStep();
}

void Wizard::atrasGear() {
    if (!stepShown(canvasCrearGear)) return;
    switchStep(canvasCrearGear, canvasCrearCosteAdv);
}

void Wizard::atrasContacto() {
    if (!stepShown(canvasCrearContacto)) return;
    switchStep(canvasCrearContacto, canvasCrearGear);
    enterGearStep();
}

namespace {

// Where the cash amounts go in the general data: after the role, the first two history fields,
// the metatype and the magic choice.
constexpr std::size_t kCashEntry = 6;

} // namespace

void Wizard::siguienteContactos() {
    if (!stepShown(canvasCrearContacto)) return;
    if (character_.personajeLista.size() < kCashEntry) {
        // The earlier steps always leave the six entries before the cash; without them the
        // character's data could not be laid out.
        platform_.log.write("The general data lacks the entries before the cash");
        session_.messages.show("The character could not be saved");
        return;
    }
    // The sheet's Cash is the money in hand: the cash left and the credit not yet spent; its
    // Debt is what is owed, the whole credit taken.
    const auto cashAt = character_.personajeLista.begin() + static_cast<std::ptrdiff_t>(kCashEntry);
    character_.personajeLista.insert(
        cashAt, {std::to_string(std::int64_t{budgets_.puntosResources} + budgets_.puntosDebito),
                 std::to_string(creditTaken())});
    // The sheet's entries of these lists are built next under the same names: the wizard's go
    // first, so that every name stands for one entry.
    for (ListId list : kStepLists)
        removeStepEntries(list);

    if (!crearFichero()) {
        // Nothing was kept: the wizard stays on this step as it was, and the roster file does
        // not learn of a character that has no file.
        const auto inserted =
            character_.personajeLista.begin() + static_cast<std::ptrdiff_t>(kCashEntry);
        character_.personajeLista.erase(inserted, inserted + 2);
        for (ListId list : kGearLists)
            rebuildStepEntries(list);
        enterContactsStep();
        session_.messages.show("The character could not be saved");
        return;
    }
    endDraft();
    shell_.reescribirPersonajes();
    sheet_.iniciarAutoGuardado();
    session_.show(canvasCrearPersonaje2, false);
    sheet_.showOnOpeningSection(true);
}

void Wizard::registerGearContactsHandlers(HandlerRegistrar<Wizard>& r) {
    r.whole("comprarGearCash", &Wizard::comprarGearCash);
    // The gear step's tabs in the order of their buttons, each opened by the handler its row
    // of the step table names.
    std::size_t tab = 0;
    for (const creation::WizardPanel& row : creation::kWizardPanels)
        if (row.role == creation::PanelRole::GearTab)
            r.none(std::string(row.open).c_str(), &Wizard::openGearTab, tab++);
    r.none("siguienteGear", &Wizard::siguienteGear);
    r.none("atrasGear", &Wizard::atrasGear);
    r.none("siguienteContactos", &Wizard::siguienteContactos);
    r.none("atrasContacto", &Wizard::atrasContacto);
}
