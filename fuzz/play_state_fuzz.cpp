// Any bytes may be handed to the play-state reader. What it takes is a state it can write and
// read back unchanged, every marked box within the bound, each once and in ascending order; what
// it refuses it refuses with a reason.

#include "storage/play_state_file.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto state = storage::parsePlayState(text, error);
    if (!state) {
        if (error.empty()) fuzz::fail("a refused play state gave no reason");
        return 0;
    }
    for (const auto& marks : state->marks) {
        if (!std::is_sorted(marks.begin(), marks.end()) ||
            std::adjacent_find(marks.begin(), marks.end()) != marks.end())
            fuzz::fail("marks not ascending and once each");
        for (const int box : marks)
            if (box < 0 || box > storage::kMaxMarkedBox) fuzz::fail("a mark beyond the bound");
    }
    fuzz::requireRoundTrip(
        *state, [](std::string_view t, std::string& e) { return storage::parsePlayState(t, e); },
        [](const auto& v) { return storage::formatPlayState(v); }, "play state");
    return 0;
}
