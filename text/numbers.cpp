/*
 * Turns text into int32 or double values, writes doubles as text, and adds and subtracts int32
 * values with wraparound. Both parsers trim blanks first and answer nullopt unless the whole
 * remaining text forms a number. The formatter clamps its input so that its output stays within
 * what the double parser accepts. No state is kept between calls.
 */
#include "text/numbers.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace plaintext {

namespace {

constexpr double kLargestWrittenMagnitude = 1.79769313486231e+308;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<std::int32_t> parseWholeNumber(std::string_view text) {
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (const char c : text)
        if (!isDigit(c)) return std::nullopt;
    // Leading zeros must go before the length check, so "000000000007" is read as 7; one digit
    // stays, so "000" is 0.
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    // Ten digits already reach past int32; more could overflow the int64 accumulator.
    if (text.size() > 10) return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : text)
        magnitude = magnitude * 10 + (c - '0');
    // The sign is applied in 64 bits because 2147483648 fits int32 only once negated.
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string formatNumber(double value) {
    // Negative zero compares equal to 0 and leaves here too; NaN would slip past both clamps
    // below.
    if (std::isnan(value) || value == 0) return "0";
    if (value > kLargestWrittenMagnitude) value = kLargestWrittenMagnitude;
    if (value < -kLargestWrittenMagnitude) value = -kLargestWrittenMagnitude;
    // Room for "-1.23456789012345e-308" and then some.
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    // to_chars writes no terminator, so the length comes from result.ptr.
    return std::string(buffer, result.ptr);
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimBlanks(text);
    std::string digits(text);
    for (char& c : digits)
        if (c == ',') c = '.';
    // from_chars takes '-' but no '+'; a '+' is skipped here, and then no '-' may follow.
    const bool plus = !digits.empty() && digits.front() == '+';
    const bool minus = !digits.empty() && digits.front() == '-';
    const std::size_t start = plus ? 1 : 0;
    // The first character after a sign: for "-2" start is 0 and first is 1, while "+-2" stops at
    // the '-' and is refused.
    const std::size_t first = minus ? 1 : start;
    // Refuses "nan", "inf" and "infinity", which from_chars would take.
    if (first >= digits.size() || !(isDigit(digits[first]) || digits[first] == '.'))
        return std::nullopt;
    double value = 0;
    const char* begin = digits.data() + start;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    // Leftover characters refuse the text: "1,234.5" became "1.234.5", and reading ends at the
    // second point.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

std::int32_t wrappingAdd(std::int32_t a, std::int32_t b) {
    // Unsigned arithmetic wraps by definition, and C++20 defines the conversion back.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t wrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

} // namespace plaintext
