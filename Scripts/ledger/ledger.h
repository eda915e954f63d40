#pragma once
// The ledger: what a character earns and spends after creation. The game master's karma and
// money are recorded on the ledger screen (canvasRegistro); karma buys improvements on the sheet
// at the karma stage's prices (an attribute point, a skill point, a specialty, a new skill, a
// spell, a quality, or buying off a negative one), each asked first on the confirmation panel
// with its price and the balance after; the newest purchase can be undone. Every change of the
// balances is an entry, never edited: a correction is a new entry, and a change by hand of a
// value the ledger prices is one too. The karma balance is the attribute table's karma row, the
// cash the general data's cash field; the entries live in "play/<name>.ledger"
// (storage/ledger_file.h), written after every save of the character that succeeded.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/session/row_list.h"
#include "Scripts/session/services.h"
#include "Scripts/session/session.h"
#include "Scripts/sheet/known_file_bytes.h"
#include "storage/ledger_file.h"

class Sheet;
class ItemLists;
template <typename Owner> class HandlerRegistrar;

// The ledger of a character: "play/<name>.ledger" in the data directory; nothing for a name that
// is no plain file name.
std::optional<std::filesystem::path> ledgerFile(const Session& session, const std::string& name);

// Where a ledger that cannot be read is moved aside when the player starts a new one:
// "<name>.ledger.unreadable", then "-2", "-3"... beside it, a name no file of the app has.
std::filesystem::path asideName(const std::filesystem::path& ledger);

class Ledger : public LedgerServices, private SessionParts {
  public:
    Ledger(Session& session, Sheet& sheet, ItemLists& lists);
    ~Ledger() override;

    // Finds the ledger screen, its rows and the price overlay (nothing is required).
    void bind();
    void registerHandlers();

    // --- The ledger screen (ledger.cpp) ---
    void abrirRegistro();
    void cerrarRegistro();
    // Input 0 of the screen the amount, input 1 the reason: karma earned (negative: a penalty),
    // money earned or spent.
    void anotarKarma();
    void anotarDinero();

    // --- Improvements, priced by the karma rules, asked first (improvements.cpp) ---
    // One point of the attribute whose row has base position p (rows 0 to 8).
    void mejorarAtributo(int p);
    // The same for the row whose attribute editor is open.
    void mejorarAtributoEditado();
    // A skill entry's rating point (a skill at 0 is new: 3 more) and its specialty.
    void mejorarSkill(int x);
    void especializarSkill(int x);
    // The same for the skill whose editor is open.
    void mejorarSkillEditada();
    void especializarSkillEditada();
    // A new spell; its editor opens once it is bought.
    void aprenderSpell();
    // Quality x of the creation table: a positive one taken, a negative one of the character
    // bought off; the qualities panel's chooser picks x.
    void comprarCualidad(int x);
    void comprarCualidadElegida();
    // The price of the purchase being asked, set by hand (a grant or a discount).
    void abrirPrecio();
    void cerrarPrecio();
    void aplicarPrecio();
    // Reverses the newest purchase not yet undone, asking first.
    void deshacerRegistro();

    // --- What the sheet and the item lists tell the ledger ---
    void characterShown() override;
    void characterLeft() override;
    void characterSaved() override;
    void changedByHand(ByHand what, int index, const std::string& before,
                       const std::string& after) override;

  private:
    using HandlerGroup = void(HandlerRegistrar<Ledger>&);
    HandlerGroup registerScreenHandlers, registerImprovementHandlers;

    enum class State {
        None,       // no ledger yet: the first entry starts one from what the sheet holds
        Open,       // the entries were read (or started) and are kept
        Unreadable, // a file is there that cannot be read: left alone until the player agrees
    };
    // Whether the open character's ledger file exists but cannot be read (kept as it is).
    bool unreadable() const { return state_ == State::Unreadable; }

    // The balances the sheet holds: the karma row's base value and the cash field, each when it
    // is a whole number within the ledger's bound.
    std::optional<std::int64_t> sheetKarma() const;
    std::optional<std::int64_t> sheetCash() const;
    // The balances after the last entry, or the sheet's while there is none.
    std::int64_t karmaBalance() const;
    std::int64_t cashBalance() const;
    // Writes the balances onto the sheet: the karma row (both columns) and the cash field.
    void showBalancesOnSheet();

    // Whether entries may be added now; with an unreadable ledger, asks the player whether to
    // start a new one (moving the old one aside) and then runs `then`. False: nothing now.
    bool readyToRecord(const std::function<void()>& then);
    // Starts a ledger from the balances given (what the sheet held before the change at hand).
    void startLedger(std::int64_t karma, std::int64_t cash);
    // Adds an entry moving the balances by its karma and cash; the balances after are filled in.
    void record(storage::LedgerEntry entry);
    // Karma and money typed on the screen, recorded as an entry of `kind`.
    void recordTyped(storage::LedgerKind kind);
    // Reads the ledger of the character on the sheet.
    void load();
    void save();

    // The screen: balances at the top, entries newest first, lazily.
    void refreshScreen();

    // The qualities panel's chooser lists the quality table with the price of each.
    void fillQualityChooser();
    // A quality of that name and kind ("Positive", "Negative") added to the sheet's list, or the
    // last one of that name removed from it: what taking, buying off and undoing them change.
    // False when nothing changed.
    bool addQuality(const std::string& name, const char* kind);
    bool removeQuality(const std::string& name);

    // A purchase being asked on the confirmation panel.
    struct Purchase {
        storage::LedgerTarget target = storage::LedgerTarget::None;
        int index = 0;
        std::string before, after;
        std::int64_t rulesPrice = 0;
        std::int64_t price = 0;
        std::string what;
        // The question's first line, short: the price button stands beside it.
        std::string question;
        // Makes the change on the sheet; false when the target no longer holds `before`.
        std::function<bool()> apply;
    };
    // Refuses a purchase the karma does not cover, or asks it with its price and the balance
    // after; confirming applies it and records it.
    void offer(Purchase purchase);
    void ask();
    void buy();

    Sheet& sheet_;
    ItemLists& lists_;
    State state_ = State::None;
    std::vector<storage::LedgerEntry> entries_;
    // What the ledger file holds as far as this run knows: a save writes it when it differs.
    KnownFileBytes onDisk_;
    std::optional<Purchase> pending_;

    // The rows of the entries, and the ledger screen that is their list's panel.
    RowList rows_;
    ui::Node* screen_ = nullptr;
    ui::Node* pricePanel_ = nullptr;
    ui::Node* priceButton_ = nullptr;
};
