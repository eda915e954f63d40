#pragma once
// What the player reads when one of the app's files cannot be used: the reason a reader gave,
// in plain words, as the end of a sentence about the file ("Its file is too large").

#include <string>
#include <string_view>

#include "storage/whole_file.h"

namespace shell {

// Why a file was not read: "is missing", "is not a plain file", "is too large", "is damaged"...
// `error` is the reader's own reason; its last part (the system's words, "Permission denied")
// is kept where nothing plainer can be said. `tooManyLines` is said of a file with more lines
// than it may have, in the words of what its lines are.
std::string whyNotRead(storage::ReadStatus status, std::string_view error,
                       std::string_view tooManyLines = "has too many lines");

// `text` with its first letter in upper case, to start a line with.
std::string capitalised(std::string text);

} // namespace shell
