// Any bytes may be handed to the roster reader. The names it reads, written and read again,
// are the very same names, and writing them again gives the very same text: a roster loaded
// and saved any number of times never drifts, and no name ever holds a line break.

#include "storage/roster_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> names = storage::parseRoster(text);
    for (const std::string& name : names) {
        if (name.find_first_of("\r\n") != std::string::npos) {
            std::fprintf(stderr, "a roster name holds a line break\n");
            std::abort();
        }
    }
    const std::string written = storage::formatRoster(names);
    if (storage::parseRoster(written) != names) {
        std::fprintf(stderr, "a written roster did not read back as the same names\n");
        std::abort();
    }
    if (storage::formatRoster(storage::parseRoster(written)) != written) {
        std::fprintf(stderr, "writing a roster read back from its own text changed the text\n");
        std::abort();
    }
    return 0;
}
