#pragma once

// Number reading and writing for the whole app. Everything here ignores the locale: files
// written on a phone set to a decimal-comma language must read the same everywhere.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plaintext {

// An optional '+' or '-' then decimal digits (leading zeros fine), with blanks (space, tab)
// allowed before and after. Anything else, including a value outside int32, is nullopt.
std::optional<std::int32_t> parseWholeNumber(std::string_view text);

// Up to 15 significant digits with "." as separator and no trailing zeros, as "%.15g" would
// write in the C locale: 5 → "5", 3.5 → "3.5", 1e20 → "1e+20", 1e-05 → "1e-05".
// Negative zero is written "0", since a sheet showing "-0" only confuses.
// Non-finite values have no written form: NaN is written "0" and ±infinity, like any value
// beyond ±1.79769313486231e+308, as that largest 15-digit magnitude, so that every text this
// writes is read back by parseNumber (DBL_MAX rounded to 15 digits would overflow).
std::string formatNumber(double value);

// Reads what formatNumber writes, plus "," as decimal separator (files saved under
// decimal-comma locales), with blanks allowed around. "nan", "inf", hexadecimal and values
// that overflow or underflow a double are nullopt.
std::optional<double> parseNumber(std::string_view text);

// Two's-complement wrapping arithmetic for 32-bit budgets: never undefined behaviour,
// INT32_MAX + 1 is INT32_MIN.
std::int32_t wrappingAdd(std::int32_t a, std::int32_t b);
std::int32_t wrappingSubtract(std::int32_t a, std::int32_t b);

} // namespace plaintext
