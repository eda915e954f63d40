/*
 * Turns the play state into text and back, and moves that text to and from disk. Reading goes from
 * readPlayStateFile to parsePlayState, which splits each line into words and hands those under
 * [monitors] to readMonitorLine; the first bad line ends the parse and its reason travels up
 * through `error`. Writing goes through formatPlayState. Both directions pass positions through
 * ascendingOnce, so a list read and a list written have the same form.
 */
#include "storage/play_state_file.h"

#include <algorithm>
#include <system_error>

#include "storage/whole_file.h"
#include "text/lines.h"
#include "text/numbers.h"

namespace storage {

using plaintext::LineScanner;
using plaintext::parseWholeNumber;

namespace {

constexpr std::string_view kHeader = "play-state 1";
constexpr std::string_view kMonitorsSection = "[monitors]";
// Indexed like PlayState::marks, so the order must follow MonitorId: "stun" at index 1 is
// MonitorId::Stun.
constexpr std::array<std::string_view, kMonitorCount> kMonitorNames = {"physical", "stun",
                                                                       "matrix"};

// The words of a line, split at blanks and tabs.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        // With no blank after the word find_first_of gives npos, and min turns that into the
        // line's end. In "stun  12" the words span 0 to 4 and 6 to 8.
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

std::vector<int> ascendingOnce(std::vector<int> positions) {
    std::sort(positions.begin(), positions.end());
    // unique drops only equal neighbours, so the sort has to come first: {4, 0, 4} becomes {0, 4,
    // 4}, then {0, 4}.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

// One line of the monitors section: a monitor's name, then its marked boxes.
bool readMonitorLine(const std::vector<std::string_view>& words, PlayState& state,
                     std::array<bool, kMonitorCount>& seen, std::string& error) {
    const auto name = std::find(kMonitorNames.begin(), kMonitorNames.end(), words[0]);
    if (name == kMonitorNames.end()) {
        error = "unknown monitor \"" + std::string(words[0]) + "\"";
        return false;
    }
    const auto m = static_cast<std::size_t>(name - kMonitorNames.begin());
    if (seen[m]) {
        error = "monitor " + std::string(words[0]) + " given twice";
        return false;
    }
    // `seen` lasts for the whole parse, so a monitor repeated under a second [monitors] line is
    // refused too.
    seen[m] = true;
    std::vector<int> positions;
    for (std::size_t w = 1; w < words.size(); ++w) {
        const auto box = parseWholeNumber(words[w]);
        if (!box || *box < 0 || *box > kMaxMarkedBox) {
            error = "box \"" + std::string(words[w]) + "\" of " + std::string(words[0]);
            return false;
        }
        positions.push_back(*box);
    }
    state.marks[m] = ascendingOnce(std::move(positions));
    return true;
}

} // namespace

std::string formatPlayState(const PlayState& state) {
    std::string text = std::string(kHeader) + "\n" + std::string(kMonitorsSection) + "\n";
    for (std::size_t m = 0; m < kMonitorCount; ++m) {
        text += kMonitorNames[m];
        // Positions are not range-checked here: the caller keeps them from 0 to kMaxMarkedBox if
        // the text is to parse again.
        for (const int box : ascendingOnce(state.marks[m]))
            text += " " + std::to_string(box);
        text += "\n";
    }
    return text;
}

std::optional<PlayState> parsePlayState(std::string_view text, std::string& error) {
    LineScanner lines(text);
    const auto header = lines.next();
    // Compared word by word, so extra blanks or tabs in the header do not matter, but a further
    // word does.
    if (!header || wordsOf(*header) != wordsOf(kHeader)) {
        error = "not a play state of version 1";
        return std::nullopt;
    }
    PlayState state;
    std::array<bool, kMonitorCount> seen{};
    enum class Section { None, Monitors, Unknown } section = Section::None;
    while (const auto line = lines.next()) {
        const auto words = wordsOf(*line);
        if (words.empty()) continue;
        const std::string_view first = words[0];
        // Tested before the current section is, since a bracketed line is also what ends an
        // unknown section. A name with a blank in it, as in "[roll history]", makes two words and
        // is refused even there.
        if (first.front() == '[') {
            if (words.size() != 1 || first.back() != ']') {
                error = "malformed section line " + std::to_string(lines.linesTaken());
                return std::nullopt;
            }
            section = first == kMonitorsSection ? Section::Monitors : Section::Unknown;
            continue;
        }
        if (section == Section::Unknown) continue;
        if (section == Section::None) {
            error = "line " + std::to_string(lines.linesTaken()) + " is outside any section";
            return std::nullopt;
        }
        if (!readMonitorLine(words, state, seen, error)) {
            error = "line " + std::to_string(lines.linesTaken()) + ": " + error;
            return std::nullopt;
        }
    }
    // The caller's string may still hold an earlier message; after a success it must be empty.
    error.clear();
    return state;
}

PlayStateRead readPlayStateFile(const std::filesystem::path& path) {
    PlayStateRead result;
    std::error_code ec;
    // A dangling link counts as a file that is there and cannot be read, not as none.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return result;
    // Set before the read, so that a file that cannot be read or parsed is told apart from no
    // file.
    result.found = true;
    // Bounded, and only a regular file: a FIFO or a huge file never blocks or fills memory.
    result.bytes = readWholeFile(path, result.error, kPlayStateMaxBytes);
    if (!result.bytes) return result;
    if (auto state = parsePlayState(*result.bytes, result.error)) result.state = std::move(*state);
    return result;
}

WriteResult writePlayStateFile(const std::filesystem::path& path, const PlayState& state) {
    return writeFileAtomicallyInFolder(path, formatPlayState(state));
}

} // namespace storage
