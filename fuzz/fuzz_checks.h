#pragma once
// What every reader's fuzz target asks of what it took: a fault stops the run at once with what
// went wrong, and a value written and read again is the same value and the same text, so a file
// loaded and saved any number of times never drifts.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void fail(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::abort();
}

// `value` written with `format`, read back with `parse` (which gives an optional-like result and
// fills an error text), must equal itself and write the very same text again.
template <typename Value, typename Parse, typename Format>
void requireRoundTrip(const Value& value, Parse parse, Format format, const char* what) {
    const std::string written = format(value);
    std::string error;
    const auto again = parse(std::string_view(written), error);
    if (!again || !(*again == value)) {
        std::fprintf(stderr, "a written %s did not read back the same: %s\n", what, error.c_str());
        std::abort();
    }
    if (format(*again) != written) {
        std::fprintf(stderr, "writing a %s again changed the text\n", what);
        std::abort();
    }
}

} // namespace fuzz
