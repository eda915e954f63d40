// Any bytes may be handed to the character file reader. When they read as a sheet, writing
// that sheet and reading it again must be stable: the second reading writes the very same
// text as the first, so a sheet loaded and saved any number of times never drifts.

#include "storage/character_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const storage::ReadResult first = storage::parseCharacterFile(text);
    if (!first.file) return 0;

    const std::string written = storage::formatCharacterFile(*first.file);
    const storage::ReadResult second = storage::parseCharacterFile(written);
    if (!second.file) {
        std::fprintf(stderr, "a written sheet did not read back: %s\n", second.error.c_str());
        std::abort();
    }
    if (storage::formatCharacterFile(*second.file) != written) {
        std::fprintf(stderr, "writing a sheet read back from its own text changed the text\n");
        std::abort();
    }
    return 0;
}
