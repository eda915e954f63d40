/*
 * Turns the roster's text into names and back, and lets one read of the file start early on
 * another thread. The prefetch and the normal read share a single slot guarded by a mutex:
 * prefetchRosterFile fills it, readRosterFile takes from it when the path matches, and
 * endRosterPrefetch empties it. Both reads go through readNow, so the size and name limits hold
 * whichever thread does the work.
 */
#include "storage/roster_file.h"

#include "storage/whole_file.h"
#include "text/lines.h"

#include <cerrno>
#include <future>
#include <mutex>

namespace storage {

using plaintext::asSingleLine;
using plaintext::countLines;

namespace {
// The names, their vector sized once for the lines the text has (a roster of thousands would
// otherwise be moved a dozen times as it grows).
std::vector<std::string> namesOf(std::string_view text, std::size_t lines) {
    std::vector<std::string> names;
    names.reserve(lines);
    plaintext::LineScanner scanner(text);
    while (const auto line = scanner.next())
        names.emplace_back(*line);
    return names;
}
} // namespace

std::vector<std::string> parseRoster(std::string_view text) {
    return namesOf(text, countLines(text));
}

std::string formatRoster(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += asSingleLine(name);
        text += '\n';
    }
    return text;
}

namespace {
RosterRead readNow(const std::filesystem::path& path);

struct Prefetch {
    std::mutex lock;
    std::filesystem::path path;
    // Valid only while a started read is untaken: moving it out under the lock empties the slot,
    // so one prefetch serves at most one reader.
    std::future<RosterRead> read;
};
Prefetch& prefetch() {
    static Prefetch one;
    return one;
}
} // namespace

void prefetchRosterFile(const std::filesystem::path& path) {
    Prefetch& p = prefetch();
    const std::lock_guard<std::mutex> held(p.lock);
    p.path = path;
    // The lambda holds its own copy of the path, since the thread can outlive this call and the
    // caller's reference. Assigning over an untaken read first waits for that read to finish, with
    // the lock held.
    p.read = std::async(std::launch::async, [path] { return readNow(path); });
}

void endRosterPrefetch() {
    // Declared outside the locked block so that it is destroyed after the lock is released: the
    // destructor of a future from std::async waits for its thread.
    std::future<RosterRead> dropped;
    {
        Prefetch& p = prefetch();
        const std::lock_guard<std::mutex> held(p.lock);
        dropped = std::move(p.read);
    }
}

RosterRead readRosterFile(const std::filesystem::path& path) {
    std::future<RosterRead> early;
    {
        Prefetch& p = prefetch();
        const std::lock_guard<std::mutex> held(p.lock);
        // Paths are compared as written, so "a/../b" does not match a prefetch of "b"; the slot
        // then stays filled and the file is read directly.
        if (p.read.valid() && p.path == path) early = std::move(p.read);
    }
    if (early.valid())
        if (RosterRead read = early.get(); read.names) return read;
    return readNow(path);
}

namespace {
RosterRead readNow(const std::filesystem::path& path) {
    BoundedRead read = readBounded(path, kRosterFileMaxBytes, Links::WithinTheirDirectory);
    if (read.status != ReadStatus::Ok) return {std::nullopt, read.status, std::move(read.error)};
    // Counted before any name is built, so a text of 10,001 lines is refused without making its
    // strings, while 10,000 pass. The count then sizes the vector in namesOf.
    const std::size_t lines = countLines(read.bytes);
    if (lines > kRosterMaxNames)
        return {std::nullopt, ReadStatus::TooManyLines,
                "cannot read " + path.string() + ": more than " + std::to_string(kRosterMaxNames) +
                    " names"};
    return {namesOf(read.bytes, lines), ReadStatus::Ok, {}};
}
} // namespace

std::optional<std::vector<std::string>> readRoster(const std::filesystem::path& path,
                                                   std::string& error) {
    RosterRead read = readRosterFile(path);
    error = std::move(read.error);
    return std::move(read.names);
}

std::optional<std::vector<std::string>> readRoster(const std::filesystem::path& path) {
    std::string ignored;
    return readRoster(path, ignored);
}

WriteResult writeRoster(const std::filesystem::path& path, const std::vector<std::string>& names) {
    if (names.size() > kRosterMaxNames)
        return {false,
                "cannot write " + path.string() + ": more than " + std::to_string(kRosterMaxNames) +
                    " names",
                EFBIG};
    return writeFileAtomically(path, formatRoster(names));
}

} // namespace storage
