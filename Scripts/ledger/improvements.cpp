// Improvements bought with karma on the sheet, priced as the karma stage prices them: each is
// refused at once when the karma does not cover it, otherwise asked on the confirmation panel
// with its price and the karma left after (the price may be set by hand there), and recorded
// once it is made. The newest purchase is undone while its target still holds what it made.
#include "Scripts/ledger/ledger.h"

#include <algorithm>

#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"
#include "Scripts/rules/attribute_positions.h"
#include "Scripts/rules/attribute_sums.h"
#include "Scripts/rules/karma_prices.h"
#include "Scripts/rules/quality_prices.h"
#include "Scripts/sheet/sheet.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {

using lists::ListId;
using storage::LedgerTarget;

// Rows 0 to 8 are the attributes karma raises, as at the karma stage.
constexpr int kRaisedAttributes = 9;
// The skill record: name, rating, pool, specialty.
constexpr std::size_t kName = 0, kRating = 1, kPool = 2, kSpecialty = 3;
// The quality record: name, kind, note.
constexpr std::size_t kKind = 1;
// The qualities' chooser on the sheet: its dropdown picks the position, its input the karma
// value of a quality whose value is typed.
constexpr const char* kQualityChooser = "comprarCualidadGrupo";
// The greatest price a hand may set.
constexpr std::int64_t kMostHandPrice = 1'000'000;

// Words a price for the question: 0 gives "Free", 15 gives "15 karma".
std::string priceWords(std::int64_t price) {
    return price == 0 ? std::string("Free") : std::to_string(price) + " karma";
}

} // namespace

// --- Asking, and buying ---

void Ledger::offer(Purchase p) {
    // The callback carries its own copy of the purchase and offers it again, so p must stay whole
    // until this check has passed; it is moved from only at the end.
    if (!readyToRecord([this, p] { offer(p); })) return;
    p.price = p.rulesPrice;
    const std::int64_t left = karmaBalance();
    if (left < p.price) {
        session_.messages.show("Not enough karma: " + std::to_string(p.price) + " needed, " +
                               std::to_string(left) + " left");
        return;
    }
    // There is one pending purchase at a time, and a new offer replaces the one before it. The
    // question, the price panel and the purchase itself all work on this copy.
    pending_ = std::move(p);
    ask();
}

// Builds the question from the pending purchase, and runs again after a price is set by hand so
// that text, button and remainder agree. With 40 karma and a rules price of 15 it says "15 karma,
// 25 left after"; after a hand price of 10 it says "10 karma (set by hand; the rules ask 15), 30
// left after".
void Ledger::ask() {
    if (!pending_) return;
    const Purchase& p = *pending_;
    std::string price = priceWords(p.price);
    if (p.price != p.rulesPrice)
        price += " (set by hand; the rules ask " + std::to_string(p.rulesPrice) + ")";
    session_.confirmation.askOnward(
        p.question + "\n" + price + ", " + std::to_string(karmaBalance() - p.price) + " left after",
        p.price == 0 ? "Take it" : "Buy for " + std::to_string(p.price), [this] { buy(); },
        priceButton_);
}

// Runs when the question is answered with yes. The purchase is taken out of pending_ before
// anything else happens, so a second delivery of the answer finds nothing and cannot buy twice.
void Ledger::buy() {
    if (!pending_) return;
    Purchase p = std::move(*pending_);
    pending_.reset();
    // The balance is read again because the ledger may have changed since the question was put.
    if (karmaBalance() < p.price) {
        session_.messages.show("Not enough karma: " + std::to_string(p.price) + " needed, " +
                               std::to_string(karmaBalance()) + " left");
        return;
    }
    // apply checks that its target is still as it was, then changes it. It must come before
    // record: when it returns false, nothing is entered and no karma is spent.
    if (!p.apply()) {
        session_.messages.show("Nothing was bought", "It changed while the question was asked.");
        return;
    }
    const bool byHand = p.price != p.rulesPrice;
    // The karma of a purchase is entered as a negative amount, so a price of 15 becomes -15.
    // Target, index, before and after are what deshacerRegistro later uses to check and reverse
    // it.
    record({.kind = storage::LedgerKind::Purchase,
            .karma = -p.price,
            .target = p.target,
            .index = p.index,
            .before = p.before,
            .after = p.after,
            .priceByHand = byHand,
            .what = byHand ? p.what + " (price set by hand; the rules ask " +
                                 std::to_string(p.rulesPrice) + ")"
                           : p.what,
            .reason = {}});
}

// Opens only while a purchase is being asked about. The field starts from the current price, which
// may already be set by hand, and label 2 is rewritten each time because aplicarPrecio uses the
// same label for its error text.
void Ledger::abrirPrecio() {
    if (!pending_ || !session_.confirmation.asking() || !pricePanel_) return;
    if (ui::Node* field = ui::inputOf(pricePanel_, 0))
        tree_.setText(*field, std::to_string(pending_->price));
    if (ui::Node* why = ui::labelOf(pricePanel_, 2))
        tree_.setText(*why, "The rules ask " + std::to_string(pending_->rulesPrice) + " karma");
    session_.show(pricePanel_, true);
}

// Leaves the pending price alone, so the question goes on with the price it had.
void Ledger::cerrarPrecio() {
    session_.show(pricePanel_, false);
}

void Ledger::aplicarPrecio() {
    if (!pricePanel_ || !pricePanel_->shown) return;
    const ui::Node* field = ui::inputOf(pricePanel_, 0);
    // A missing field and text that is no whole number both end as an empty price, and so get the
    // same message as a number out of range. The panel then stays open for another try. 0 is
    // accepted and makes the purchase free.
    const auto price = field ? plaintext::parseWholeNumber(field->text) : std::nullopt;
    if (!price || *price < 0 || *price > kMostHandPrice) {
        if (ui::Node* why = ui::labelOf(pricePanel_, 2))
            tree_.setText(*why, "Type a whole number from 0 to 1,000,000");
        return;
    }
    // The panel is hidden before the question is checked, so it also goes away when there is no
    // longer a purchase to price.
    session_.show(pricePanel_, false);
    if (!pending_ || !session_.confirmation.asking()) return;
    if (karmaBalance() < *price) {
        session_.confirmation.cancel();
        session_.messages.show("Not enough karma: " + std::to_string(*price) + " needed, " +
                               std::to_string(karmaBalance()) + " left");
        return;
    }
    // Only price changes. rulesPrice keeps the original figure, and the difference between the two
    // is how ask and buy know that the price was set by hand.
    pending_->price = *price;
    ask();
}

// --- What a purchase changes ---

namespace {

// Raises attribute row `row` by `delta` in both columns, with every row that sums it.
void raiseAttribute(storage::CharacterFile& c, std::size_t row, int delta) {
    // The caller must have checked that the row exists. A negative delta takes back what the same
    // positive one added, which is how an undo uses this.
    c.puntosAtributos[row][0] += delta;
    c.puntosAtributos[row][1] += delta;
    // Rows that sum this attribute are moved by the difference instead of being added up anew:
    // with a delta of 1, a term of weight 2 adds 2 to both columns of its row. Anything else
    // already in those rows is kept.
    for (const attributes::SumTerm& t : attributes::sumTerms()) {
        if (t.attribute != static_cast<int>(row)) continue;
        const auto at = static_cast<std::size_t>(t.row);
        if (at >= c.puntosAtributos.size()) continue;
        c.puntosAtributos[at][0] += t.weight * delta;
        c.puntosAtributos[at][1] += t.weight * delta;
    }
}

// A value the rules price point by point, when it is a whole number.
std::optional<std::int32_t> wholeValue(double v) {
    // Written as a negated range so that NaN, which fails every comparison, is turned away too.
    // The range also keeps the cast below within what an int32 can hold.
    if (!(v >= -1e9 && v <= 1e9)) return std::nullopt;
    const auto whole = static_cast<std::int32_t>(v);
    // The cast drops the fraction, so 3.0 comes back equal and passes, while 3.5 becomes 3 and is
    // refused.
    if (static_cast<double>(whole) != v) return std::nullopt;
    return whole;
}

} // namespace

// Takes the attribute's base position, not its row; rowAtBase translates, and a position without a
// row is ignored. The method only prepares the purchase: the character changes when apply runs
// from buy.
void Ledger::mejorarAtributo(int p) {
    const auto row = attributes::rowAtBase(p);
    if (!row || !sheet_.onScreen()) return;
    if (*row >= kRaisedAttributes) {
        session_.messages.show("Only the nine attributes are raised with karma");
        return;
    }
    const auto r = static_cast<std::size_t>(*row);
    // The table can be shorter than the nine rows, since it is empty until start-up makes it.
    if (r >= character_.puntosAtributos.size()) return;
    const auto value = wholeValue(character_.puntosAtributos[r][0]);
    // The price and the new value both need value + 1, which must not overflow.
    if (!value || *value >= INT32_MAX) return;
    const std::string caption =
        ui::textOf(ui::labelOf(tree_.find("canvasPersonajeAtributos"), p - 1));
    Purchase purchase;
    purchase.target = LedgerTarget::Attribute;
    purchase.index = *row;
    purchase.before = std::to_string(*value);
    purchase.after = std::to_string(*value + 1);
    purchase.rulesPrice = creation::karmaForChange(*value, *value + 1);
    purchase.what = caption + " raised from " + purchase.before + " to " + purchase.after;
    purchase.question = caption + " to " + purchase.after + "?";
    // The value seen now is kept as was, and the purchase fails if the attribute has changed by
    // the time the player answers. Otherwise a price worked out for 4 to 5 could pay for a step
    // from 6 to 7.
    purchase.apply = [this, r, was = *value] {
        if (r >= character_.puntosAtributos.size() ||
            character_.puntosAtributos[r][0] != static_cast<double>(was))
            return false;
        // The editor is closed before the value moves, and the sheet is told only after both
        // columns and the sums that depend on them are in place.
        sheet_.cerrarEditor();
        raiseAttribute(character_, r, 1);
        sheet_.attributesChanged();
        return true;
    };
    offer(std::move(purchase));
}

void Ledger::mejorarAtributoEditado() {
    mejorarAtributo(sheet_.editing());
}

// Here x is the position in the skill list. Record fields are text, so the rating has to be read
// as a number before it can be priced, and a rating that cannot be read stops the purchase with a
// message.
void Ledger::mejorarSkill(int x) {
    const auto* record = lists_.listRecord(ListId::Skills, x);
    if (!record || !sheet_.onScreen()) return;
    const std::string name = (*record)[kName].empty() ? "The skill" : (*record)[kName];
    const auto rating = plaintext::parseWholeNumber((*record)[kRating]);
    if (!rating || *rating >= INT32_MAX) {
        session_.messages.show(name + "'s rating is not a number",
                               "Correct it in its editor first.");
        return;
    }
    Purchase purchase;
    purchase.target = LedgerTarget::Rating;
    purchase.index = x;
    purchase.before = std::to_string(*rating);
    purchase.after = std::to_string(*rating + 1);
    // A skill the character does not have yet is a new skill: its price, then the point's.
    const bool learning = *rating <= 0;
    // From 3 to 4 only the step is charged. From 0 to 1 the price of a new list entry comes on top
    // of the step.
    purchase.rulesPrice = creation::karmaForChange(*rating, *rating + 1) +
                          (learning ? lists::descriptor(ListId::Skills).newEntryKarma : 0);
    purchase.what = learning ? "New skill " + name + " at " + purchase.after
                             : name + " raised from " + purchase.before + " to " + purchase.after;
    purchase.question = (learning ? "Learn " : "") + name + " to " + purchase.after + "?";
    // The record is looked up again by position when the player says yes, because the list may
    // have changed; a pointer kept from the time of the question could no longer be relied on.
    purchase.apply = [this, x, was = purchase.before, now = purchase.after] {
        auto* r = lists_.listRecord(ListId::Skills, x);
        if (!r || (*r)[kRating] != was) return false;
        (*r)[kRating] = now;
        // The pool follows the rating by one point: rating 3 with pool 9 becomes 4 with 10. A pool
        // that is not a whole number, or is already at the int32 limit, is left as it stands while
        // the rating still rises.
        if (const auto pool = plaintext::parseWholeNumber((*r)[kPool]); pool && *pool < INT32_MAX)
            (*r)[kPool] = std::to_string(*pool + 1);
        // The first three labels of a skill entry show the record fields of the same number, so k
        // serves as the index for both. Without an entry on screen the record alone is changed.
        if (ui::Node* entry = lists_.listEntry(ListId::Skills, x))
            for (const std::size_t k : {kRating, kPool})
                if (ui::Node* l = ui::labelOf(entry, static_cast<int>(k)))
                    tree_.setText(*l, (*r)[k]);
        session_.show(lists_.listLayout(ListId::Skills).editorPanel, false);
        return true;
    };
    offer(std::move(purchase));
}

// The specialty is a flag kept as the text "True"; anything else counts as not having one. Its
// price is the same whatever the skill's rating.
void Ledger::especializarSkill(int x) {
    const auto* record = lists_.listRecord(ListId::Skills, x);
    if (!record || !sheet_.onScreen()) return;
    const std::string name = (*record)[kName].empty() ? "The skill" : (*record)[kName];
    if ((*record)[kSpecialty] == "True") {
        session_.messages.show(name + " has its specialty already");
        return;
    }
    Purchase purchase;
    purchase.target = LedgerTarget::Specialty;
    purchase.index = x;
    purchase.before = (*record)[kSpecialty];
    purchase.after = "True";
    purchase.rulesPrice = creation::kSpecialtyKarma;
    purchase.what = "Specialty for " + name;
    purchase.question = "Specialty for " + name + "?";
    purchase.apply = [this, x] {
        auto* r = lists_.listRecord(ListId::Skills, x);
        if (!r || (*r)[kSpecialty] == "True") return false;
        (*r)[kSpecialty] = "True";
        // Toggle 0 of a skill entry shows the specialty field.
        if (ui::Node* toggle = ui::toggleOf(lists_.listEntry(ListId::Skills, x), 0))
            tree_.setOn(*toggle, true);
        session_.show(lists_.listLayout(ListId::Skills).editorPanel, false);
        return true;
    };
    offer(std::move(purchase));
}

// For controls that pass no argument: the position comes from the entry being edited.
void Ledger::mejorarSkillEditada() {
    mejorarSkill(lists_.editing());
}

void Ledger::especializarSkillEditada() {
    especializarSkill(lists_.editing());
}

void Ledger::aprenderSpell() {
    if (!sheet_.onScreen() || !session_.characterInHand()) return;
    Purchase purchase;
    purchase.target = LedgerTarget::Spell;
    // The index is the place the new spell will take, one past the last. With four spells held it
    // is 4, and the purchase can be undone later only while the list has exactly five.
    purchase.index = static_cast<int>(character_.listaSpell.size());
    purchase.rulesPrice = lists::descriptor(ListId::Spells).newEntryKarma;
    purchase.what = "New spell";
    purchase.question = "Learn a new spell?";
    purchase.apply = [this, at = character_.listaSpell.size()] {
        // If spells were added or removed while the question stood, the recorded index would point
        // at the wrong spell, so the purchase is dropped.
        if (character_.listaSpell.size() != at) return false;
        lists_.crearNueva(ListId::Spells);
        // Growth by exactly one is the proof that the spell was made. Only then is its editor
        // opened, so the player can fill in the new record, and only then does buy enter the
        // price.
        if (character_.listaSpell.size() != at + 1) return false;
        lists_.abrirModificar(ListId::Spells, static_cast<int>(at));
        return true;
    };
    offer(std::move(purchase));
}

// Here x is the quality's place in the rules' table, and its name is read from the toggle at that
// place on the wizard's panel. The character's own list is searched by this name, since its
// positions have nothing to do with x.
void Ledger::comprarCualidad(int x) {
    if (!creation::isQuality(x) || !sheet_.onScreen()) return;
    const std::string name =
        ui::textOf(ui::labelOf(ui::toggleOf(tree_.find("canvasCualidades2"), x), 0));
    if (name.empty()) return;
    const auto& qualities = character_.listaCualidades;
    // Captures by reference, so it is for use inside this call only. The apply function below
    // outlives the call and therefore takes the name by value.
    auto held = [&qualities, &name] {
        return std::any_of(qualities.begin(), qualities.end(),
                           [&name](const auto& q) { return !q.empty() && q[0] == name; });
    };
    std::optional<std::int64_t> price = creation::fixedQualityPrice(x);
    if (!price) {
        // A quality whose value the player types: the chooser's field holds it.
        ui::Node* chooser = tree_.find(kQualityChooser);
        const auto typed = plaintext::parseWholeNumber(ui::textOf(ui::inputOf(chooser, 0)));
        if (!typed || *typed < 0) {
            session_.messages.show("Type the karma value of " + name + " first",
                                   "A whole number, in the field beside the list.");
            return;
        }
        price = *typed;
    }
    // A positive quality not held is taken; a negative one held is bought off.
    const bool taking = creation::isPositiveQuality(x);
    // One comparison covers both refusals: a positive quality that is held (true and true), and a
    // negative one that is not held (false and false).
    if (held() == taking) {
        const std::string why =
            taking ? " has " + name + " already" : " has no " + name + " to buy off";
        session_.messages.show(session_.nombreArchivo + why);
        return;
    }
    Purchase purchase;
    // The name goes into after for a quality taken and into before for one bought off, and the
    // other stays empty. The undo reads it from the same side.
    purchase.target = taking ? LedgerTarget::Quality : LedgerTarget::BuyOff;
    purchase.index = x;
    (taking ? purchase.after : purchase.before) = name;
    // Qualities cost twice their value on the sheet, whether taken or bought off: a value of 7
    // costs 14. fillQualityChooser shows the same doubled figure.
    purchase.rulesPrice = 2 * *price;
    purchase.what = (taking ? "Quality taken: " : "Quality bought off: ") + name;
    purchase.question = (taking ? "Take " : "Buy off ") + name + "?";
    purchase.apply = [this, name, taking] {
        return taking ? addQuality(name, "Positive") : removeQuality(name);
    };
    offer(std::move(purchase));
}

// Lets the list make a new record with its defaults, then fills in name and kind on the last one.
// It serves purchases of positive qualities and also the undo of a buy-off, which puts a negative
// one back.
bool Ledger::addQuality(const std::string& name, const char* kind) {
    lists_.crearNueva(ListId::Qualities);
    const int at = static_cast<int>(character_.listaCualidades.size()) - 1;
    auto* r = lists_.listRecord(ListId::Qualities, at);
    if (!r) return false;
    (*r)[kName] = name;
    (*r)[kKind] = kind;
    if (ui::Node* entry = lists_.listEntry(ListId::Qualities, at)) {
        if (ui::Node* l = ui::labelOf(entry, 0)) tree_.setText(*l, name);
        if (ui::Node* l = ui::labelOf(entry, 1)) tree_.setText(*l, kind);
    }
    return true;
}

bool Ledger::removeQuality(const std::string& name) {
    const auto& q = character_.listaCualidades;
    // Counts down with the test before the decrement, so the unsigned index ends at 0 without
    // wrapping. Of several entries with the same name, the last is removed.
    for (std::size_t i = q.size(); i-- > 0;)
        if (!q[i].empty() && q[i][0] == name)
            return lists_.removeListItem(ListId::Qualities, static_cast<int>(i));
    return false;
}

// The place of an option in the dropdown is the quality's number, which comprarCualidadElegida
// passes straight on. Every quality must therefore add exactly one option, in order, even when its
// name comes out empty.
void Ledger::fillQualityChooser() {
    ui::Node* choice = ui::dropdownOf(tree_.find(kQualityChooser), 0);
    ui::Node* table = tree_.find("canvasCualidades2");
    if (!choice || !table) return;
    std::vector<std::string> options;
    for (int x = 0; x < creation::kQualityCount; ++x) {
        const std::string name = ui::textOf(ui::labelOf(ui::toggleOf(table, x), 0));
        const auto price = creation::fixedQualityPrice(x);
        // A fixed value of 5 reads "10 karma"; a quality whose value is typed reads "2 x value".
        const std::string cost =
            " \u00b7 " + (price ? std::to_string(2 * *price) + " karma" : std::string("2 x value"));
        options.push_back((creation::isPositiveQuality(x) ? name : "Buy off " + name) + cost);
    }
    tree_.setOptions(*choice, std::move(options));
}

void Ledger::comprarCualidadElegida() {
    if (const ui::Node* choice = ui::dropdownOf(tree_.find(kQualityChooser), 0))
        comprarCualidad(choice->value);
}

// --- Undoing ---

namespace {

// Why the target of a purchase no longer holds what it made; empty when it does.
std::string whyNotUndone(const storage::LedgerEntry& p, storage::CharacterFile& c,
                         const std::string& attributeCaption) {
    // In the attribute and skill cases a negative index turns into a huge number here and fails
    // the size check.
    const auto i = static_cast<std::size_t>(p.index);
    switch (p.target) {
    case LedgerTarget::Attribute:
        // Compared as text, because the ledger keeps the value after the purchase as text.
        if (i < c.puntosAtributos.size() &&
            plaintext::formatNumber(c.puntosAtributos[i][0]) == p.after)
            return {};
        return attributeCaption + " is no longer " + p.after;
    case LedgerTarget::Rating:
        if (i < c.listaSkills.size() && c.listaSkills[i].size() > kRating &&
            c.listaSkills[i][kRating] == p.after)
            return {};
        return "the skill's rating is no longer " + p.after;
    case LedgerTarget::Specialty:
        if (i < c.listaSkills.size() && c.listaSkills[i].size() > kSpecialty &&
            c.listaSkills[i][kSpecialty] == "True")
            return {};
        return "the skill has no specialty now";
    case LedgerTarget::Spell:
        // A spell can be taken back only while it is the last one. For index 4, five spells allow
        // it, six mean another was added after it, and four mean it is gone.
        if (c.listaSpell.size() == i + 1) return {};
        return i < c.listaSpell.size() ? "a spell was added after it" : "the spell is gone";
    case LedgerTarget::Quality:
        for (const auto& q : c.listaCualidades)
            if (!q.empty() && q[0] == p.after) return {};
        return "the character no longer has " + p.after;
    case LedgerTarget::BuyOff:
        // The test is the reverse of the one for a quality taken: the name must be absent, or the
        // undo would give the character the same quality twice.
        for (const auto& q : c.listaCualidades)
            if (!q.empty() && q[0] == p.before) return "the character has " + p.before + " again";
        return {};
    case LedgerTarget::None:
    case LedgerTarget::Cash:
        break;
    }
    return "it cannot be undone";
}

} // namespace

// Looks for a purchase to reverse, checks its target and asks; after a yes it checks again,
// restores the target and enters an Undo. The purchase's own entry stays in the ledger.
void Ledger::deshacerRegistro() {
    if (!session_.characterInHand() || !sheet_.onScreen()) return;
    // The newest purchase that no undo has reversed yet.
    std::vector<bool> undone(entries_.size(), false);
    // An Undo entry holds in undoes the position of the purchase it reversed. With purchases at 0
    // and 1 and an undo of 1 at 2, the search below arrives at 0, so repeated undoing walks back
    // through the purchases. The range is checked because the number is used as an index.
    for (const storage::LedgerEntry& e : entries_)
        if (e.kind == storage::LedgerKind::Undo && e.undoes >= 0 &&
            static_cast<std::size_t>(e.undoes) < undone.size())
            undone[static_cast<std::size_t>(e.undoes)] = true;
    std::optional<std::size_t> newest;
    for (std::size_t i = entries_.size(); i-- > 0;)
        if (entries_[i].kind == storage::LedgerKind::Purchase && !undone[i]) {
            newest = i;
            break;
        }
    if (!newest) {
        session_.messages.show("Nothing to undo", "No purchase is left to reverse.");
        return;
    }
    const storage::LedgerEntry& p = entries_[*newest];
    // The entry holds the attribute's row, while labels go by base position counted from 1, hence
    // the translation and the - 1. The caption is handed to the answer as well, for its own
    // message.
    const std::string caption =
        p.target == LedgerTarget::Attribute
            ? ui::textOf(ui::labelOf(tree_.find("canvasPersonajeAtributos"),
                                     attributes::basePosition(static_cast<int>(p.index)) - 1))
            : std::string();
    if (const std::string why = whyNotUndone(p, character_, caption); !why.empty()) {
        session_.messages.show("Cannot undo \"" + p.what + "\"", "Not undone: " + why + ".");
        return;
    }
    // A purchase of 15 is stored as -15, so the refund is 15.
    const std::int64_t refund = -p.karma;
    session_.confirmation.askOnward(
        "Undo \"" + p.what + "\"?\n" + std::to_string(refund) + " karma back, " +
            std::to_string(karmaBalance() + refund) + " karma after",
        "Undo", [this, at = *newest, caption] {
            // Only the position is carried over from the question, since a reference into entries_
            // might not survive until the answer.
            if (at >= entries_.size()) return;
            // Copied, so that it stays valid whatever record does to entries_ further down.
            const storage::LedgerEntry p = entries_[at];
            // The target may have changed while the question stood, so the same test is made
            // again. The cases below rely on it when they index the lists directly.
            if (const std::string why = whyNotUndone(p, character_, caption); !why.empty()) {
                session_.messages.show("Cannot undo \"" + p.what + "\"",
                                       "Not undone: " + why + ".");
                return;
            }
            const auto i = static_cast<std::size_t>(p.index);
            switch (p.target) {
            case LedgerTarget::Attribute:
                raiseAttribute(character_, i, -1);
                sheet_.attributesChanged();
                break;
            case LedgerTarget::Rating: {
                auto& r = character_.listaSkills[i];
                r[kRating] = p.before;
                // Takes back the point that the purchase added to the pool, again only when the
                // pool is a whole number. The rating returns to its recorded text, but the pool
                // goes down from its present value, so edits made to it since are kept.
                if (const auto pool = plaintext::parseWholeNumber(r[kPool]);
                    pool && *pool > INT32_MIN)
                    r[kPool] = std::to_string(*pool - 1);
                if (ui::Node* entry = lists_.listEntry(ListId::Skills, static_cast<int>(i)))
                    for (const std::size_t k : {kRating, kPool})
                        if (ui::Node* l = ui::labelOf(entry, static_cast<int>(k)))
                            tree_.setText(*l, r[k]);
                break;
            }
            case LedgerTarget::Specialty:
                character_.listaSkills[i][kSpecialty] = "False";
                if (ui::Node* t =
                        ui::toggleOf(lists_.listEntry(ListId::Skills, static_cast<int>(i)), 0))
                    tree_.setOn(*t, false);
                break;
            case LedgerTarget::Spell:
                lists_.removeListItem(ListId::Spells, static_cast<int>(i));
                break;
            case LedgerTarget::Quality:
                removeQuality(p.after);
                break;
            case LedgerTarget::BuyOff:
                // The quality comes back as a new entry at the end of the list, with name and kind
                // only; a note it had before is not restored.
                addQuality(p.before, "Negative");
                break;
            // Returns instead of breaking, so that no Undo is entered for an entry that was not
            // reversed.
            case LedgerTarget::None:
            case LedgerTarget::Cash:
                return;
            }
            // The reverse of the purchase: its price back, its values swapped.
            record({.kind = storage::LedgerKind::Undo,
                    .karma = -p.karma,
                    .target = p.target,
                    .index = p.index,
                    .before = p.after,
                    .after = p.before,
                    .undoes = static_cast<std::int64_t>(at),
                    .what = "Undone: " + p.what,
                    .reason = {}});
        });
}

// The text names are the keys in the handler table, so changing one cuts off whatever delivers to
// it. Handlers registered with whole receive a position; those with none find their target
// themselves, from an open editor, the chooser or the pending purchase.
void Ledger::registerImprovementHandlers(HandlerRegistrar<Ledger>& r) {
    r.whole("mejorarAtributo", &Ledger::mejorarAtributo);
    r.none("mejorarAtributoEditado", &Ledger::mejorarAtributoEditado);
    r.whole("mejorarSkill", &Ledger::mejorarSkill);
    r.whole("especializarSkill", &Ledger::especializarSkill);
    r.none("mejorarSkillEditada", &Ledger::mejorarSkillEditada);
    r.none("especializarSkillEditada", &Ledger::especializarSkillEditada);
    r.none("aprenderSpell", &Ledger::aprenderSpell);
    r.whole("comprarCualidad", &Ledger::comprarCualidad);
    r.none("comprarCualidadElegida", &Ledger::comprarCualidadElegida);
    r.none("abrirPrecio", &Ledger::abrirPrecio);
    r.none("cerrarPrecio", &Ledger::cerrarPrecio);
    r.none("aplicarPrecio", &Ledger::aplicarPrecio);
    r.none("deshacerRegistro", &Ledger::deshacerRegistro);
}
