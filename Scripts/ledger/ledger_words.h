#pragma once
// How the ledger writes amounts for a player: money as "¥12,500", a move with its sign
// ("+5 karma", "-¥2,000"), and an entry's figures on one line.

#include <cstdint>
#include <string>

#include "storage/ledger_file.h"

namespace ledger {

// "¥12,500"; "-¥500" below zero.
std::string money(std::int64_t amount);
// "+5 karma", "-20 karma"; "+¥1,000", "-¥500".
std::string karmaMove(std::int64_t amount);
std::string moneyMove(std::int64_t amount);
// The figures of an entry: what it moved and the balances after, "-20 karma · 10 karma ·
// ¥12,500"; an entry that moved nothing shows only the balances.
std::string figures(const storage::LedgerEntry& entry);
// The first entry of a ledger: "Ledger started: 0 karma, ¥12,500".
std::string startedText(std::int64_t karma, std::int64_t cash);

} // namespace ledger
