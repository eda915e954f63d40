/*
 * Pins down how numbers pass between text and value: whole numbers within 32 bits, doubles written
 * with fifteen significant digits and read with a point or a comma, and additions that wrap.
 * Refused text gives nullopt, never a nearby value. Writing and reading are also checked together,
 * since a written text must survive being read and written again.
 */
#include "text/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace plaintext {
namespace {

TEST(ParseWholeNumber, TakesOnlySignedDecimalDigitsWithinInt32) {
    // Blanks and tabs may surround the number, but not a line feed, and none may stand between
    // sign and digits. The negative end reaches one further than the positive, so a range check on
    // the magnitude alone would refuse "-2147483648".
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {" 42 ", 42},
        {"\t-17\t", -17},
        {"+7", 7},
        {"-0", 0},
        {"007", 7},
        {"0000000000002147483647", INT32_MAX}, // leading zeros do not count toward the length
        {"2147483647", INT32_MAX},
        {"2147483648", std::nullopt},
        {"-2147483648", INT32_MIN},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"18446744073709551621", std::nullopt}, // 2^64 + 5: a wrapping accumulator would say 5
        {"", std::nullopt},
        {" ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"- 3", std::nullopt},
        {"1 2", std::nullopt},
        {"1.0", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
        {"\xd9\xa3", std::nullopt}, // ARABIC-INDIC DIGIT THREE
        {"3\n", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(FormatNumber, WritesGeneralFormatWithFifteenDigits) {
    // Fifteen digits hide the binary error of 0.1 + 0.2. A sixteen-digit whole number goes to
    // exponent form with its last digit rounded. The largest double would round up to
    // 1.79769313486232e+308, which no double can hold, so its text ends in 231 instead; infinities
    // take the same text.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {5, "5"},
        {-5, "-5"},
        {3.5, "3.5"},
        {-2.25, "-2.25"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1.23456789012346e+15"},
        {1e20, "1e+20"},
        {1e-5, "1e-05"},
        {0.0001, "0.0001"},
        {0.0, "0"},
        {-0.0, "0"},
        {DBL_MAX, "1.79769313486231e+308"},
        {std::numeric_limits<double>::infinity(), "1.79769313486231e+308"},
        {-std::numeric_limits<double>::infinity(), "-1.79769313486231e+308"},
        {std::nan(""), "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value), c.text) << c.text;
}

TEST(FormatNumber, EveryTextItWritesReadsBackToTheSameText) {
    const double values[] = {DBL_MAX,
                             -DBL_MAX,
                             1.797693134862315e308,
                             DBL_MIN,
                             std::numeric_limits<double>::denorm_min(),
                             2.2250738585072e-310,
                             123456.789012345,
                             -0.000123456789012345,
                             std::numeric_limits<double>::infinity()};
    for (const double value : values) {
        const std::string text = formatNumber(value);
        const std::optional<double> back = parseNumber(text);
        // The optional must hold a value before it is dereferenced below.
        ASSERT_TRUE(back) << text;
        // Texts are compared, not values, because fifteen digits need not restore the same double.
        EXPECT_EQ(formatNumber(*back), text);
    }
}

TEST(ParseNumber, ReadsPointOrCommaAndRefusesTheRest) {
    // A comma is a decimal mark and never groups digits, so a second mark of either kind is
    // refused. "1e999" is refused rather than read as infinity.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"3.5", 3.5},
        {"3,5", 3.5},
        {" 4 ", 4},
        {"\t-2,25\t", -2.25},
        {"+1.5", 1.5},
        {"1e+20", 1e20},
        {"1e-05", 1e-5},
        {"0.333333333333333", 0.333333333333333},
        {".5", 0.5},
        {"-0", 0},
        {"1.79769313486231e+308", 1.79769313486231e+308},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"nan", std::nullopt},
        {"-nan", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"+-1", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1.2,3", std::nullopt},
        {"0x10", std::nullopt},
        {"3.5x", std::nullopt},
        {"1e", std::nullopt},
        {"1e999", std::nullopt},
        {"3 5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(WrappingArithmetic, WrapsAtTheInt32Ends) {
    EXPECT_EQ(wrappingAdd(2, 3), 5);
    EXPECT_EQ(wrappingAdd(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(wrappingAdd(INT32_MIN, -1), INT32_MAX);
    // The true sum is -2^32, which is 0 modulo 2^32.
    EXPECT_EQ(wrappingAdd(INT32_MIN, INT32_MIN), 0);
    EXPECT_EQ(wrappingSubtract(INT32_MIN, 1), INT32_MAX);
    // The true result 2^31 is one above INT32_MAX and wraps to INT32_MIN.
    EXPECT_EQ(wrappingSubtract(0, INT32_MIN), INT32_MIN);
    EXPECT_EQ(wrappingSubtract(-3, 4), -7);
}

} // namespace
} // namespace plaintext
