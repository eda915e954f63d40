// Any bytes may be handed to the play-state reader. What it takes is a state it can write and
// read back unchanged, every marked box within the bound, each once and in ascending order; what
// it refuses it refuses with a reason.

#include "storage/play_state_file.h"

#include <algorithm>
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
    const auto state = storage::parsePlayState(text, error);
    if (!state) {
        if (error.empty()) fail("a refused play state gave no reason");
        return 0;
    }
    for (const auto& marks : state->marks) {
        if (!std::is_sorted(marks.begin(), marks.end()) ||
            std::adjacent_find(marks.begin(), marks.end()) != marks.end())
            fail("marks not ascending and once each");
        for (const int box : marks)
            if (box < 0 || box > storage::kMaxMarkedBox) fail("a mark beyond the bound");
    }
    const std::string written = storage::formatPlayState(*state);
    const auto again = storage::parsePlayState(written, error);
    if (!again || *again != *state) fail("a written play state did not read back the same");
    if (storage::formatPlayState(*again) != written) fail("writing it again changed the text");
    return 0;
}
