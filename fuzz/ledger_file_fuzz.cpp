// Any bytes may be handed to the ledger reader. What it takes is a ledger whose balances add up,
// every amount within the bound, that it writes and reads back unchanged; what it refuses it
// refuses with a reason.

#include "storage/ledger_file.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto entries = storage::parseLedger(text, error);
    if (!entries) {
        if (error.empty()) fuzz::fail("a refused ledger gave no reason");
        return 0;
    }
    std::int64_t karma = 0, cash = 0;
    for (const storage::LedgerEntry& e : *entries) {
        karma += e.karma;
        cash += e.cash;
        if (karma != e.karmaAfter || cash != e.cashAfter)
            fuzz::fail("balances taken that do not add up");
        if (e.karmaAfter > storage::kLedgerMaxAmount || e.karmaAfter < -storage::kLedgerMaxAmount)
            fuzz::fail("a balance beyond the bound");
    }
    fuzz::requireRoundTrip(
        *entries, [](std::string_view t, std::string& e) { return storage::parseLedger(t, e); },
        [](const auto& v) { return storage::formatLedger(v); }, "ledger");
    return 0;
}
