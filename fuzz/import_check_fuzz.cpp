// Any bytes may be picked for import. What the check accepts must be a sheet the reader reads,
// and one whose own written text the check accepts too; what it calls text must hold no NUL.
// A roll history read from any bytes writes a text that reads back as the same rolls.

#include "storage/character_file.h"
#include "storage/character_import.h"
#include "storage/roll_history_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const storage::ImportCheck check = storage::checkCharacterText(text);
    if (check != storage::ImportCheck::NotText && text.find('\0') != std::string_view::npos) {
        std::fprintf(stderr, "a text with a NUL byte passed as text\n");
        std::abort();
    }
    if (check == storage::ImportCheck::Ok) {
        const storage::ReadResult read = storage::parseCharacterFile(text);
        if (!read.file) {
            std::fprintf(stderr, "an accepted import does not read: %s\n", read.error.c_str());
            std::abort();
        }
        if (storage::checkCharacterText(storage::formatCharacterFile(*read.file)) !=
            storage::ImportCheck::Ok) {
            std::fprintf(stderr, "an accepted import, written again, is refused\n");
            std::abort();
        }
    }
    const auto history = storage::parseRollHistory(text);
    if (storage::parseRollHistory(storage::formatRollHistory(history)) != history) {
        std::fprintf(stderr, "a written roll history did not read back as the same rolls\n");
        std::abort();
    }
    return 0;
}
