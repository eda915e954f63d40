// Any bytes may be handed to the settings reader. When they read as settings, writing them
// and reading again gives the same settings, so a choice survives any number of start-ups.

#include "storage/settings_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<storage::Settings> settings = storage::parseSettings(text);
    if (!settings) {
        if (!text.empty()) {
            std::fprintf(stderr, "a text with a first line read as no settings\n");
            std::abort();
        }
        return 0;
    }
    const std::optional<storage::Settings> again =
        storage::parseSettings(storage::formatSettings(*settings));
    if (again != settings) {
        std::fprintf(stderr, "written settings did not read back the same\n");
        std::abort();
    }
    return 0;
}
