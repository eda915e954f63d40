#pragma once

// The draft of a character being made ("creation.txt" in the data directory): what the wizard
// holds, kept so that quitting, a kill or the phone closing the app loses nothing. One field a
// line, in the order written:
//   line 1: kDraftFirstLine;
//   then "<key>\t<value>" per field, the value escaped so that it holds no tab and no line
//   break ("\\" for a backslash, "\t", "\n" and "\r" for the characters they name).
// A list is one value: its count, then each item escaped again, all joined by tabs, so lists of
// lists nest without limit. A reader takes the fields by key; what it does not know it skips.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/atomic_file.h"
#include "storage/whole_file.h"

namespace storage {

inline constexpr std::string_view kDraftFileName = "creation.txt";
inline constexpr std::string_view kDraftFirstLine = "pocketsheet draft 1";
// A draft holds one character's wizard: a few dozen KB. Anything far larger is damage.
inline constexpr std::size_t kDraftFileMaxBytes = std::size_t{16} << 20;

// One field of a draft, in the order it is written.
struct DraftField {
    std::string key; // no tab, no line break
    std::string value;
};

// A list as one value, and back: nothing when `value` is not the encoding of a list.
std::string encodeDraftList(const std::vector<std::string>& items);
std::optional<std::vector<std::string>> decodeDraftList(std::string_view value);

std::string formatDraft(const std::vector<DraftField>& fields);

struct DraftRead {
    ReadStatus status = ReadStatus::Ok;
    std::map<std::string, std::string, std::less<>> fields; // when status is Ok
    std::string error;                                      // why not, when it is not
};
// Damaged: no first line as written above, a line without its tab, a value badly escaped or a
// key given twice.
DraftRead parseDraft(std::string_view text);
// As parseDraft, on the file (refused as readWholeFile refuses, or longer than
// kDraftFileMaxBytes).
DraftRead readDraftFile(const std::filesystem::path& path);
WriteResult writeDraftFile(const std::filesystem::path& path,
                           const std::vector<DraftField>& fields);

} // namespace storage
