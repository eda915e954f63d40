/*
 * Turns a read status into a sentence ending without a full stop, which callers join to their own
 * subject and punctuation.
 */
#include "Scripts/shell/refusal_texts.h"

namespace shell {

std::string whyNotRead(storage::ReadStatus status, std::string_view error,
                       std::string_view tooManyLines) {
    using storage::ReadStatus;
    switch (status) {
    case ReadStatus::Missing:
        return "is missing";
    case ReadStatus::NotRegularFile:
        return "is not a plain file";
    case ReadStatus::LinkOutside:
        return "is a link to a file outside the app's folder";
    case ReadStatus::TooLarge:
        return "is too large";
    case ReadStatus::TooManyLines:
        return std::string(tooManyLines);
    case ReadStatus::Damaged:
        return "is damaged";
    case ReadStatus::Ok:
    case ReadStatus::CannotRead:
        break;
    }
    // The last ": " counts, so "a: b: Permission denied" gives "cannot be read (Permission
    // denied)"; with no separator, or nothing after it, the brackets are dropped rather than left
    // empty.
    const std::size_t colon = error.rfind(": ");
    if (colon == std::string_view::npos || colon + 2 == error.size()) return "cannot be read";
    return "cannot be read (" + std::string(error.substr(colon + 2)) + ")";
}

std::string capitalised(std::string text) {
    // Only a to z change, so empty text and names starting with an accented letter come back as
    // they were.
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    return text;
}

} // namespace shell
