/*
 * Turns amounts and ledger entries into the text a player reads, with the sign kept apart from the
 * grouped digits so that it stands before the yen sign.
 */
#include "Scripts/ledger/ledger_words.h"

#include "Scripts/rules/field_refusals.h"

namespace ledger {

namespace {
const std::string kDot = " \u00b7 ";

std::string grouped(std::int64_t amount) {
    // The bound keeps every amount far from the one whose magnitude has no int64.
    return refusals::groupedNumber(amount < 0 ? -amount : amount);
}
} // namespace

std::string money(std::int64_t amount) {
    return std::string(amount < 0 ? "-" : "") + "\u00a5" + grouped(amount);
}

std::string karmaMove(std::int64_t amount) {
    return std::string(amount < 0 ? "-" : "+") + grouped(amount) + " karma";
}

// money() gets the magnitude, or it would add a second minus: -500 gives "-" and then "¥500".
std::string moneyMove(std::int64_t amount) {
    return std::string(amount < 0 ? "-" : "+") + money(amount < 0 ? -amount : amount);
}

std::string figures(const storage::LedgerEntry& e) {
    std::string out;
    // A Started entry's moves equal its balances, so showing them would print the same figures
    // twice.
    if (e.kind != storage::LedgerKind::Started) {
        if (e.karma != 0) out += karmaMove(e.karma) + kDot;
        if (e.cash != 0) out += moneyMove(e.cash) + kDot;
    }
    return out + (e.karmaAfter < 0 ? "-" : "") + grouped(e.karmaAfter) + " karma" + kDot +
           money(e.cashAfter);
}

std::string startedText(std::int64_t karma, std::int64_t cash) {
    return "Ledger started: " + std::to_string(karma) + " karma, " + money(cash);
}

} // namespace ledger
