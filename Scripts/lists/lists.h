#pragma once
// The item lists: the ten lists of the sheet (one row each in item_lists.h), the common mechanism
// of their entries and editors, and each list's handlers. An entry is shown and charged where its
// list is on screen: on the sheet, on a wizard step or on the karma step's tab. The records are
// the open character's, in the session; the dice, the attribute panel and the monitors are the
// sheet's, the budgets the wizard's, asked through their interfaces.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Scripts/lists/item_lists.h"
#include "Scripts/session/services.h"
#include "Scripts/session/session.h"

template <typename Owner> class HandlerRegistrar;

class ItemLists : private SessionParts {
  public:
    using Record = storage::Record;
    using Records = storage::CharacterFile::Records;

    ItemLists(Session& session, SheetServices& sheet, CreationBudget& budget,
              LedgerServices& ledger);

    // Binds the templates, containers and panels of the ten lists.
    void bind();
    void registerHandlers();

    // --- The common mechanism (list_entries.cpp) ---
    // Where a list's entries are being shown and charged: on the sheet, on the wizard step that
    // shows the list (the list table's first wizard slot), or on the karma stage's tab (its
    // second slot).
    enum class ListPlace : std::uint8_t { Sheet, WizardStep, KarmaTab };
    // The container a new entry of `list` goes to: the wizard step or karma tab of the list on
    // screen, else the sheet.
    struct EntryDestination {
        ui::Node* container = nullptr;
        ListPlace place = ListPlace::Sheet;
    };
    EntryDestination destinationOf(lists::ListId list) const;
    // The layout nodes of a list (nullptr where the layout lacks one).
    struct ListLayout {
        ui::Node* entryTemplate = nullptr;
        ui::Node* sheetContainer = nullptr;
        ui::Node* listPanel = nullptr;
        ui::Node* editorPanel = nullptr;
        std::array<ui::Node*, 2> wizardPanels{};
        std::array<ui::Node*, 2> wizardContainers{};
    };
    const ListLayout& listLayout(lists::ListId list) const;
    // Adds entry `index` of `list` under `container` from record `index`, and makes the
    // container 100 layout units taller. On a container whose entries are deferred (the
    // sheet's, see deferSheetEntries) the entries before it are made first. Nothing (nullptr)
    // when the record does not exist or the list has no template.
    ui::Node* addListEntry(lists::ListId list, std::size_t index, ui::Node& container);
    // Builds entry `index` of `list` as the last child of `container` from record `index`:
    // named prefix + index, tagged, at scale 1, its widgets filled from the record as the list
    // shows it, its texts in the template's font. This is the one way entries are built:
    // adding, opening a character and finishing the wizard all come through here. The
    // container's height is the caller's.
    ui::Node* buildListEntry(lists::ListId list, std::size_t index, ui::Node& container);
    // The sheet's list containers make their entries only when they are needed (shown, or
    // looked up): each is as tall as all of its records, and none is made now.
    void deferSheetEntries();
    // Every entry of the sheet's lists goes, made or deferred; the containers take no room.
    void clearSheetEntries();
    // Removes the entries of `list` (its records stay) from `container` and sets it back to the
    // height of an empty list; rebuildEntries builds one per record under it, as adding an
    // entry builds them.
    void clearEntries(lists::ListId list, ui::Node* container);
    void rebuildEntries(lists::ListId list, ui::Node* container);
    // The same under the list's container on its wizard step, or on the karma stage's tab.
    void clearWizardEntries(lists::ListId list, bool karmaTab);
    void rebuildWizardEntries(lists::ListId list, bool karmaTab);
    // Entry `index` of `list`, found by name through the tree's index (never a walk), or
    // nullptr when there is none.
    ui::Node* listEntry(lists::ListId list, int index) const;
    // Record `index` of `list`, or nullptr when there is none or it is narrower than the list's
    // width (a record handlers cannot trust).
    Record* listRecord(lists::ListId list, int index);
    // Removes record `index` of `list` and its entry from the sheet; the later entries are
    // renumbered to keep showing their own records, and gear bonuses are taken back. False
    // (nothing changed) for an index without its record and entry.
    bool removeListItem(lists::ListId list, int index);

    // The entry whose editor was opened last.
    int editing() const { return numAux; }

    // --- Handlers, under the names the list table gives them ---
    // Every list's add and, where they are plain, its editor's open and apply and its roll by
    // mode, made from the table (list_handlers.cpp); `crearNueva` and `abrirModificar` are the
    // add and the plain open of a list.
    void crearNueva(lists::ListId list);
    void abrirModificar(lists::ListId list, int x);
    // Skills (skill_handlers.cpp): apply (each point of rating charged on the wizard's steps),
    // roll with the toggles' dice, and the toggles themselves.
    void modificarSkill();
    void lanzarSkill(int x);
    void abrirActivarEspeSkill(int x);
    // Contacts (quality_contact_handlers.cpp).
    void modificarContacto();
    // Armor, augmentations and other gear (gear_bonus_handlers.cpp): applies that move the
    // effective values, and the editors that show an attribute code.
    void modificarArmor();
    void abrirModificarAugmentation(int x);
    void modificarAugmentation();
    void abrirModificarOtherGear(int x);
    void modificarOtherGear();
    // Quick-access rolls (quick_roll_handlers.cpp).
    void lanzarAccesoRapido(int x);
    // A quick roll's penalty dropdown changed: its record keeps the new source.
    void cambioPenalizador(int x);
    // An item editor's Delete: asks whether to remove the entry the editor shows
    // (list_removal.cpp).
    void eliminarElemento();

  private:
    // Each handler file ends with the function that registers the handlers it defines.
    using HandlerGroup = void(HandlerRegistrar<ItemLists>&);
    HandlerGroup registerSkillHandlers, registerQualityContactHandlers, registerGearBonusHandlers,
        registerQuickRollHandlers, registerRemovalHandlers;
    void registerPlainHandlers();

    // Appends a new record of the list's defaults and its entry at `to`. Nothing without a
    // container or a template, nor on the sheet before any character exists.
    ui::Node* appendNewEntry(lists::ListId list, const EntryDestination& to);
    // Opens the editor of an entry as a press on its card does (the card's relay).
    void openEditorOf(ui::Node& entry);
    // Editors whose input field k mirrors label k and record field k, for k below `fields`:
    // opening copies the labels in and shows the editor; applying writes labels and record and
    // hides it. Both do nothing for an index without its entry, record or editor inputs.
    bool openPlainEditor(lists::ListId list, int x, int fields);
    bool applyPlainEditor(lists::ListId list, int fields);
    // Rolls `pool` dice titled by label 0 of `entry`, of the kind in dropdown `kindDropdown` of
    // the list's panel.
    void rollEntry(lists::ListId list, ui::Node& entry, int kindDropdown, int pool);
    // An editor's Apply where a value a number field does not take is explained under the
    // field and nothing is applied: fieldsAccepted says whether every number field takes its
    // value, applyCheckedEditor applies the plain editor only then.
    bool fieldsAccepted(lists::ListId list);
    void applyCheckedEditor(lists::ListId list, int fields);
    // Rolls entry `x` of `list`, whose pools 1 to `pools` are labels 1 + offset to pools +
    // offset, by the roll mode of its list panel; refuses, saying why, a mode that picks no pool
    // or a pool it cannot throw. Nothing for an index without its entry and record.
    void rollByMode(lists::ListId list, int x, int pools, int offset);
    // Shows the name of `code` on label `attributeLabel` of a gear entry, adds `change` to the
    // effective value of the code's attribute, and shows the eight attributes' effective values.
    void applyBonus(ui::Node& entry, int attributeLabel, const std::string& code, double change);
    // What confirming the editor of an augmentation or other gear reads: the entry and record
    // being edited, the editor and its attribute dropdown, and the change of the bonus (input 1
    // less the entry's label `bonusLabel`). Nothing when a field refuses its value (explained
    // under it), a part is missing, or a value is no whole number.
    struct BonusEdit {
        ui::Node* entry = nullptr;
        Record* record = nullptr;
        ui::Node* editor = nullptr;
        const ui::Node* attribute = nullptr;
        double change = 0;
    };
    std::optional<BonusEdit> acceptedBonusEdit(lists::ListId list, int bonusLabel);

    SheetServices& sheet_;
    CreationBudget& budget_;
    LedgerServices& ledger_;
    std::array<ListLayout, lists::kItemListCount> lists_{};
    // The list entry whose editor panel is open.
    int numAux = 0;
};
