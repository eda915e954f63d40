// The ledger made and bound; its file followed through the character's life on the sheet (read
// when it is shown, written after each save, left alone while it cannot be read); the balances
// on the sheet; the ledger screen with the karma and money typed on it; and changes by hand.
#include "Scripts/ledger/ledger.h"

#include <chrono>
#include <system_error>

#include "Scripts/handler_registration.h"
#include "Scripts/ledger/ledger_words.h"
#include "Scripts/lists/lists.h"
#include "Scripts/rules/attribute_positions.h"
#include "Scripts/rules/time_text.h"
#include "Scripts/sheet/save_notice.h"
#include "Scripts/sheet/sheet.h"
#include "storage/general_data.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

// The ledger screen and its entries, newest first.
constexpr RowListNames kLedgerRows{"canvasRegistro", "padreRegistro", "filaRegistro", "Registro",
                                   "RegistroFila"};
constexpr const char* kPricePanel = "canvasPrecio";
constexpr const char* kPriceButton = "precioConfirmar";

// The screen's labels: the two balances, and the line over the entries.
constexpr int kKarmaLabel = 2;
constexpr int kCashLabel = 4;
constexpr int kSummaryLabel = 5;

// The attribute table's karma row.
constexpr std::size_t kKarmaRow = 9;
// The personal data field that shows the cash: the general entry's own position.
constexpr int kCashField = static_cast<int>(storage::GeneralEntry::Cash);

// Seconds since the Unix epoch. An entry whose time is 0 counts as not yet dated, and record()
// fills it from here.
std::int64_t now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The bound is the same on both sides of zero, so a value within it can change its sign and still
// be within it.
bool withinBound(std::int64_t v) {
    return v <= storage::kLedgerMaxAmount && v >= -storage::kLedgerMaxAmount;
}

// A whole number as the cash field may show it: "12500", "12,500", "¥12,500", blanks around.
std::optional<std::int64_t> cashNumber(const std::string& text) {
    // Separators are dropped first and the rest is judged afterwards: "¥12,500" becomes "12500"
    // and then 12500, while "12 nuyen" keeps its letters and is refused in the digit loop.
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',' || c == ' ' || c == '\t') continue;
        // The yen sign is two bytes in UTF-8, so both are compared at once and the second is
        // stepped over by hand; the loop's own ++i covers the first.
        if (text.compare(i, 2, "\u00a5") == 0) {
            ++i;
            continue;
        }
        digits += c;
    }
    // Checked before the sum is built: at most 17 characters, a sign among them, stay well inside
    // an int64, so value * 10 cannot overflow below.
    if (digits.empty() || digits.size() > 17) return std::nullopt;
    std::size_t at = digits[0] == '-' || digits[0] == '+' ? 1 : 0;
    // A sign with nothing after it is no number; without this test "-" would come out as 0.
    if (at == digits.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; at < digits.size(); ++at) {
        if (digits[at] < '0' || digits[at] > '9') return std::nullopt;
        value = value * 10 + (digits[at] - '0');
    }
    if (digits[0] == '-') value = -value;
    return withinBound(value) ? std::optional(value) : std::nullopt;
}

} // namespace

// Built from the file name of the character's own file, with the extension exchanged, so the two
// stay paired by name. Callers must expect nothing back and then leave the disk alone.
std::optional<std::filesystem::path> ledgerFile(const Session& session, const std::string& name) {
    const auto file = session.characterFile(name);
    if (!file) return std::nullopt;
    return session.dataFile("play") / file->filename().replace_extension(".ledger");
}

std::filesystem::path asideName(const std::filesystem::path& ledger) {
    std::error_code ec;
    std::filesystem::path aside = ledger;
    aside += ".unreadable";
    // symlink_status looks at the link itself, so a link whose target is gone still counts as a
    // taken name. With ".unreadable" and ".unreadable-2" both there, the loop stops at
    // ".unreadable-3".
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
        aside = ledger;
        aside += ".unreadable-" + std::to_string(n);
    }
    return aside;
}

Ledger::Ledger(Session& session, Sheet& sheet, ItemLists& lists)
    : SessionParts(session), sheet_(sheet), lists_(lists), rows_(session.tree, kLedgerRows) {}

Ledger::~Ledger() = default;

// The rows are bound first because the screen is taken from them as their panel. The methods below
// test screen_ before reading it, so a tree without the ledger screen only makes them do nothing.
void Ledger::bind() {
    rows_.bind();
    screen_ = rows_.panel();
    pricePanel_ = tree_.find(kPricePanel);
    priceButton_ = tree_.find(kPriceButton);
    fillQualityChooser();
}

// --- The balances ---

std::optional<std::int64_t> Ledger::sheetKarma() const {
    // The table may have fewer rows than this for the character at hand, so the size is checked
    // before the row is touched.
    if (character_.puntosAtributos.size() <= kKarmaRow) return std::nullopt;
    const double v = character_.puntosAtributos[kKarmaRow][0];
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. It has
    // to come before the cast: turning a double outside the int64 range into an integer is
    // undefined.
    if (!(v >= -static_cast<double>(storage::kLedgerMaxAmount) &&
          v <= static_cast<double>(storage::kLedgerMaxAmount)))
        return std::nullopt;
    const auto whole = static_cast<std::int64_t>(v);
    // The cast cuts off a fraction, so converting back shows whether there was one: 12.5 gives 12,
    // which differs, and the row counts as holding no karma balance.
    if (static_cast<double>(whole) != v) return std::nullopt;
    return whole;
}

std::optional<std::int64_t> Ledger::sheetCash() const {
    return cashNumber(storage::generalText(character_, storage::GeneralEntry::Cash));
}

// Once there is an entry the sheet is no longer asked: a karma row that was changed moves this
// balance only through a new entry, made in changedByHand() or load(). With no entry, a row that
// holds no usable number counts as 0.
std::int64_t Ledger::karmaBalance() const {
    if (!entries_.empty()) return entries_.back().karmaAfter;
    return sheetKarma().value_or(0);
}

std::int64_t Ledger::cashBalance() const {
    if (!entries_.empty()) return entries_.back().cashAfter;
    return sheetCash().value_or(0);
}

// Run after the new entry is added, since the balances are read from the last one. The table and
// general data are updated even when the cash input is not in the tree.
void Ledger::showBalancesOnSheet() {
    if (character_.puntosAtributos.size() > kKarmaRow) {
        const auto karma = static_cast<double>(karmaBalance());
        character_.puntosAtributos[kKarmaRow] = {karma, karma};
        sheet_.attributesChanged();
    }
    if (std::string* cash = storage::generalEntry(character_, storage::GeneralEntry::Cash)) {
        *cash = std::to_string(cashBalance());
        if (ui::Node* field = ui::inputOf(tree_.find("canvasPersonajePerData"), kCashField))
            tree_.setText(*field, *cash);
    }
}

// --- Entries ---

void Ledger::startLedger(std::int64_t karma, std::int64_t cash) {
    storage::LedgerEntry first;
    first.time = now();
    first.kind = storage::LedgerKind::Started;
    // The opening balances are stored both as the move and as the balance after it. Later entries
    // build on karmaAfter and cashAfter, so these must be what the sheet held before the change
    // being recorded.
    first.karma = karma;
    first.cash = cash;
    first.karmaAfter = karma;
    first.cashAfter = cash;
    first.what = ledger::startedText(karma, cash);
    entries_.push_back(std::move(first));
    state_ = State::Open;
}

// Expects the caller to have gone through readyToRecord() first, because any state but Open starts
// a new ledger here.
void Ledger::record(storage::LedgerEntry entry) {
    // The opening entry must come before the balances after are worked out. With 10 karma on the
    // sheet and an entry of -4, the ledger opens at 10 and the entry ends at 6.
    if (state_ != State::Open) startLedger(karmaBalance(), cashBalance());
    if (entry.time == 0) entry.time = now();
    entry.karmaAfter = karmaBalance() + entry.karma;
    entry.cashAfter = cashBalance() + entry.cash;
    entries_.push_back(std::move(entry));
    showBalancesOnSheet();
    refreshScreen();
}

// Gives false also when the question has been put to the player, so the caller must stop at once;
// `then` is what starts the work again after the old file has been moved.
bool Ledger::readyToRecord(const std::function<void()>& then) {
    if (!session_.characterInHand() || !sheet_.onScreen()) return false;
    if (state_ != State::Unreadable) return true;
    const auto file = ledgerFile(session_, session_.nombreArchivo);
    if (!file) return false;
    // Chosen before asking, so the name the question shows is the very one the file is renamed to.
    const std::filesystem::path aside = asideName(*file);
    session_.confirmation.ask(
        "The ledger cannot be read. Start a new one? The old one is kept as " +
            aside.filename().string() + ".",
        "Start a new ledger", [this, file = *file, aside, then] {
            std::error_code ec;
            std::filesystem::rename(file, aside, ec);
            // When the move fails the state stays Unreadable, so save() still leaves the old file
            // alone and the next attempt asks again.
            if (ec) {
                platform_.log.write("Could not move the ledger aside: " + ec.message());
                session_.messages.show("Cannot start a new ledger",
                                       "The old one could not be moved aside: " + ec.message());
                return;
            }
            // The file has left its place, so nothing may be remembered of it. State None lets the
            // next entry open a ledger from the sheet's balances.
            onDisk_.forget();
            entries_.clear();
            state_ = State::None;
            refreshScreen();
            if (then) then();
        });
    return false;
}

void Ledger::recordTyped(storage::LedgerKind kind) {
    if (!screen_ || !screen_->shown) return;
    ui::Node* amountField = ui::inputOf(screen_, 0);
    ui::Node* reasonField = ui::inputOf(screen_, 1);
    if (!amountField || !reasonField) return;
    const auto amount = plaintext::parseWholeNumber(amountField->text);
    // Zero is refused along with text that is no number, since it would make an entry that moves
    // nothing.
    if (!amount || *amount == 0) {
        session_.messages.show("Type an amount first",
                               kind == storage::LedgerKind::Karma
                                   ? "A whole number of karma; below 0 for a penalty."
                                   : "A whole number; below 0 for money spent.");
        return;
    }
    // Asked only once the amount is usable. If a new ledger is agreed to, the whole method runs
    // again and reads the fields afresh, so no node or amount is held across the question.
    if (!readyToRecord([this, kind] { recordTyped(kind); })) return;
    const bool karma = kind == storage::LedgerKind::Karma;
    const std::int64_t balance = karma ? karmaBalance() : cashBalance();
    if (balance + *amount < 0) {
        session_.messages.show(karma ? "Not enough karma: " + std::to_string(-*amount) +
                                           " needed, " + std::to_string(balance) + " left"
                                     : "Not enough cash: " + ledger::money(-*amount) + " needed, " +
                                           ledger::money(balance) + " left");
        return;
    }
    if (!withinBound(balance + *amount)) return;
    storage::LedgerEntry e;
    e.kind = kind;
    (karma ? e.karma : e.cash) = *amount;
    e.what = karma ? (*amount > 0 ? "Karma earned" : "Karma penalty")
                   : (*amount > 0 ? "Money earned" : "Money spent");
    e.reason = reasonField->text;
    record(std::move(e));
    // The fields are emptied only after the entry is made; each refusal above leaves what was
    // typed in place to be corrected.
    tree_.setText(*amountField, "");
    tree_.setText(*reasonField, "");
}

void Ledger::anotarKarma() {
    recordTyped(storage::LedgerKind::Karma);
}

void Ledger::anotarDinero() {
    recordTyped(storage::LedgerKind::Cash);
}

// Called when the sheet already holds the new value, which is why the balance from before has to
// come from `before` or from the last entry, not from the sheet.
void Ledger::changedByHand(ByHand what, int index, const std::string& before,
                           const std::string& after) {
    // Leaving a field without changing it makes no entry.
    if (before == after || !session_.characterInHand()) return;
    // While the ledger cannot be read nothing is added to it; a new one starts from what the
    // sheet holds then.
    if (state_ == State::Unreadable) return;
    storage::LedgerEntry e;
    e.kind = storage::LedgerKind::ByHand;
    e.index = index;
    e.before = before;
    e.after = after;
    const std::string change = " changed by hand: " + (before.empty() ? "\"\"" : before) +
                               " \u2192 " + (after.empty() ? "\"\"" : after);
    switch (what) {
    case ByHand::Attribute: {
        const auto row = static_cast<std::size_t>(index);
        // The caption is the label one position before the row's base value.
        const std::string caption = ui::textOf(ui::labelOf(tree_.find("canvasPersonajeAtributos"),
                                                           attributes::basePosition(index) - 1));
        e.target = storage::LedgerTarget::Attribute;
        e.what = caption + change;
        if (row == kKarmaRow) {
            // The karma row is the balance: the ledger moves by what the hand changed.
            const std::int64_t balanceBefore = karmaBalance();
            // Without a ledger, karmaBalance() would read the new value from the sheet and the
            // change would come to 0. Starting from `before` keeps it: from "10" to "15" opens at
            // 10 and records +5.
            if (state_ != State::Open) {
                const auto was = plaintext::parseNumber(before);
                startLedger(was && withinBound(static_cast<std::int64_t>(*was))
                                ? static_cast<std::int64_t>(*was)
                                : balanceBefore,
                            cashBalance());
            }
            const auto now = sheetKarma();
            if (!now) return;
            // Measured against the ledger's balance, not against `before`, so the balance after
            // the entry is exactly what the row shows.
            e.karma = *now - karmaBalance();
        }
        break;
    }
    case ByHand::Rating:
    case ByHand::Specialty: {
        const auto* record = lists_.listRecord(lists::ListId::Skills, index);
        e.target = what == ByHand::Rating ? storage::LedgerTarget::Rating
                                          : storage::LedgerTarget::Specialty;
        // Element 0 of the skill's record is used as its name; when the list has no record at this
        // index, a general wording stands in.
        e.what = (record ? (*record)[0] : std::string("A skill")) +
                 (what == ByHand::Rating ? "'s rating" : "'s specialty") + change;
        break;
    }
    case ByHand::Cash: {
        e.target = storage::LedgerTarget::Cash;
        e.what = "Cash" + change;
        const auto was = cashNumber(before);
        // Same order as for karma: open with the old amount, then take the difference. From "1000"
        // to "1,500" opens at 1000 and records +500; an old text that is no number opens at 0.
        if (state_ != State::Open) startLedger(karmaBalance(), was.value_or(0));
        const auto now = sheetCash();
        // A cash field that is no number moves nothing: the ledger keeps its balance.
        e.cash = now ? *now - cashBalance() : 0;
        break;
    }
    }
    // Reached without a ledger by the changes that move no balance, such as a rating; the sheet's
    // present balances are then also those from before.
    if (state_ != State::Open) startLedger(karmaBalance(), cashBalance());
    e.time = now();
    e.karmaAfter = karmaBalance() + e.karma;
    e.cashAfter = cashBalance() + e.cash;
    // Added here and not through record(), which would write the balances back over the sheet: a
    // cash field holding words keeps what the player typed.
    entries_.push_back(std::move(e));
    refreshScreen();
}

// --- The file ---

void Ledger::load() {
    // Everything of the previous character is dropped before any early return, so a missing or
    // damaged file cannot leave old entries behind.
    entries_.clear();
    onDisk_.forget();
    state_ = State::None;
    const auto file = ledgerFile(session_, session_.nombreArchivo);
    if (!file) return;
    storage::LedgerRead read = storage::readLedgerFile(*file);
    if (read.status == storage::ReadStatus::Missing) return;
    if (read.status != storage::ReadStatus::Ok) {
        // Never overwritten nor deleted: kept as it is until the player agrees to a new one.
        state_ = State::Unreadable;
        platform_.log.write("Could not read the ledger of " + session_.nombreArchivo + ": " +
                            read.error);
        session_.messages.show("The ledger of " + session_.nombreArchivo + " cannot be read",
                               std::string(read.status == storage::ReadStatus::TooLarge
                                               ? "It is too large. "
                                               : "It is damaged. ") +
                                   "It is kept as it is; nothing is added to it.");
        return;
    }
    entries_ = std::move(read.entries);
    if (read.bytes) onDisk_.remember(*file, std::move(*read.bytes));
    // A file that reads well but has no entries counts as no ledger, so the first change writes a
    // proper opening entry.
    state_ = entries_.empty() ? State::None : State::Open;
    if (state_ != State::Open) return;
    // The sheet may have been saved without its ledger (a kill between the two writes, a file
    // put back by hand): the difference becomes an entry, never a silent disagreement.
    const auto karma = sheetKarma();
    const auto cash = sheetCash();
    // A sheet value that is no usable number counts as not moved, and the ledger's balance stands.
    // If the ledger ends at 10 karma and the sheet holds 7, the entry moves -3 and ends at 7.
    const std::int64_t karmaMoved = karma ? *karma - karmaBalance() : 0;
    const std::int64_t cashMoved = cash ? *cash - cashBalance() : 0;
    if (karmaMoved == 0 && cashMoved == 0) return;
    storage::LedgerEntry e;
    e.kind = storage::LedgerKind::Found;
    e.time = now();
    e.karma = karmaMoved;
    e.cash = cashMoved;
    e.karmaAfter = karmaBalance() + karmaMoved;
    e.cashAfter = cashBalance() + cashMoved;
    e.what = "The sheet held other balances when opened: " + std::to_string(e.karmaAfter) +
             " karma, " + ledger::money(e.cashAfter);
    // Held in memory only for now; it reaches the file with the character's next save.
    entries_.push_back(std::move(e));
}

void Ledger::save() {
    // Keeps an unreadable file from being overwritten, and makes no file for a character without
    // entries.
    if (state_ != State::Open) return;
    const auto file = ledgerFile(session_, session_.nombreArchivo);
    if (!file) return;
    // The whole ledger is formatted each time, so entries that a failed write left out are carried
    // by the next save that works.
    const auto written = onDisk_.write(*file, storage::formatLedger(entries_));
    if (!written.ok) {
        platform_.log.write("Could not save the ledger of " + session_.nombreArchivo + ": " +
                            written.error);
        save_notice::show(tree_, save_notice::text(written.errorNumber));
    }
}

void Ledger::characterShown() {
    load();
    refreshScreen();
}

// Nothing is saved here: entries made since the last save of the character go with the unsaved
// sheet. The purchase being asked is dropped too, so it cannot be applied to the next character.
void Ledger::characterLeft() {
    entries_.clear();
    onDisk_.forget();
    state_ = State::None;
    pending_.reset();
    cerrarRegistro();
    cerrarPrecio();
}

void Ledger::characterSaved() {
    save();
}

// --- The screen ---

void Ledger::refreshScreen() {
    // Lets callers refresh after any change without asking whether the screen is open;
    // abrirRegistro() fills it when it opens.
    if (!screen_ || !screen_->shown) return;
    if (ui::Node* l = ui::labelOf(screen_, kKarmaLabel))
        tree_.setText(*l, std::to_string(karmaBalance()));
    if (ui::Node* l = ui::labelOf(screen_, kCashLabel))
        tree_.setText(*l, ledger::money(cashBalance()));
    if (ui::Node* l = ui::labelOf(screen_, kSummaryLabel)) {
        const std::size_t n = entries_.size();
        tree_.setText(*l, state_ == State::Unreadable
                              ? std::string("The ledger file cannot be read; it is kept as it is")
                          : n == 0 ? std::string("No entries yet")
                                   : std::to_string(n) + (n == 1 ? " entry" : " entries") +
                                         ", newest first");
    }
    // Ten thousand entries cost the rows in view: each is made when it comes into sight.
    rows_.show([this] { return entries_.size(); },
               [this](ui::Node& row, std::size_t i) {
                   // Entries are stored oldest first, so the index is turned round: with 3
                   // entries, row 0 shows entries_[2] and row 2 shows entries_[0].
                   const storage::LedgerEntry& e = entries_[entries_.size() - 1 - i];
                   std::string when = shortTimeText(e.time);
                   if (!e.reason.empty()) when += " \u00b7 " + e.reason;
                   const std::string texts[] = {e.what, ledger::figures(e), when};
                   rows_.setLabels(row, texts);
               });
}

void Ledger::abrirRegistro() {
    if (!screen_ || !sheet_.onScreen() || !session_.characterInHand()) return;
    // Must be shown before the refresh, which does nothing on a hidden screen.
    session_.show(screen_, true);
    refreshScreen();
}

void Ledger::cerrarRegistro() {
    rows_.clear();
    session_.show(screen_, false);
}

// The handler names are plain strings, so renaming a method does not change the name it is
// registered under.
void Ledger::registerScreenHandlers(HandlerRegistrar<Ledger>& r) {
    r.none("abrirRegistro", &Ledger::abrirRegistro);
    r.none("cerrarRegistro", &Ledger::cerrarRegistro);
    r.none("anotarKarma", &Ledger::anotarKarma);
    r.none("anotarDinero", &Ledger::anotarDinero);
}

void Ledger::registerHandlers() {
    registerHandlerGroups(*this, session_.handlers, &Ledger::registerScreenHandlers,
                          &Ledger::registerImprovementHandlers);
}
