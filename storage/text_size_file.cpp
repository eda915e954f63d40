/*
 * Keeps the chosen text size within the offered list in both directions: parsing and formatting
 * pass the number through the same check, so a size outside the list neither reaches a caller from
 * a file nor gets written to one.
 */
#include "storage/text_size_file.h"

#include <algorithm>
#include <optional>

#include "text/lines.h"
#include "text/numbers.h"

namespace storage {

namespace {
std::int32_t offeredOr100(std::int32_t percent) {
    // Only exact matches count, with no rounding to the nearest: 150 stays 150, but 149 and 110
    // both become 100.
    return std::find(kTextSizes.begin(), kTextSizes.end(), percent) != kTextSizes.end()
               ? percent
               : kTextSizes.front();
}
} // namespace

std::int32_t parseTextSize(std::string_view text) {
    plaintext::LineScanner lines(text);
    if (!lines.next()) return kTextSizes.front();
    const std::optional<std::string_view> size = lines.next();
    if (!size) return kTextSizes.front();
    return offeredOr100(plaintext::parseWholeNumber(*size).value_or(kTextSizes.front()));
}

std::string formatTextSize(std::int32_t percent) {
    return std::string(kTextSizeFirstLine) + "\n" + std::to_string(offeredOr100(percent)) + "\n";
}

TextSizeRead readTextSize(const std::filesystem::path& path) {
    BoundedRead read = readBounded(path, kSettingsFileMaxBytes, Links::WithinTheirDirectory);
    TextSizeRead out;
    out.status = read.status;
    out.error = std::move(read.error);
    // On a failed read percent keeps its initial 100, so callers can use it without looking at
    // status.
    if (read.status == ReadStatus::Ok) out.percent = parseTextSize(read.bytes);
    return out;
}

WriteResult writeTextSize(const std::filesystem::path& path, std::int32_t percent) {
    return writeFileAtomically(path, formatTextSize(percent));
}

} // namespace storage
