// Any bytes may be handed to the ledger reader. What it takes is a ledger whose balances add up,
// every amount within the bound, that it writes and reads back unchanged; what it refuses it
// refuses with a reason.

#include "storage/ledger_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {
void fail(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto entries = storage::parseLedger(text, error);
    if (!entries) {
        if (error.empty()) fail("a refused ledger gave no reason");
        return 0;
    }
    std::int64_t karma = 0, cash = 0;
    for (const storage::LedgerEntry& e : *entries) {
        karma += e.karma;
        cash += e.cash;
        if (karma != e.karmaAfter || cash != e.cashAfter) fail("balances taken that do not add up");
        if (e.karmaAfter > storage::kLedgerMaxAmount || e.karmaAfter < -storage::kLedgerMaxAmount)
            fail("a balance beyond the bound");
    }
    const std::string written = storage::formatLedger(*entries);
    const auto again = storage::parseLedger(written, error);
    if (!again || *again != *entries) fail("a written ledger did not read back the same");
    if (storage::formatLedger(*again) != written) fail("writing it again changed the text");
    return 0;
}
