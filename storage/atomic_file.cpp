#include "storage/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace storage {

namespace {

// Long enough to recognise the file a leftover temporary belonged to, short enough that
// "." + name + ".tmp-" + 16 digits fits the usual 255-byte limit on a name.
constexpr std::size_t kMaxNameBytesInTemporary = 160;
// A cut at a character boundary takes off at most three bytes more.
constexpr std::size_t kMinShortenedNameBytes = kMaxNameBytesInTemporary - 3;
constexpr std::string_view kTemporaryMark = ".tmp-";
// The files this writer is used for, by the ending of their names: characters, the roster and
// the settings, backups and marks (".data"); roll histories (".history"); ledgers (".ledger");
// marks of earlier versions (".play"). The skill-case listing, the printing options and the
// character being made are known by their whole names. A new kind of file written through
// writeFileAtomically joins one of these two lists, so that the next start clears what a kill
// leaves of it.
constexpr std::string_view kAppFileSuffixes[] = {".data", ".history", ".play", ".ledger"};
constexpr std::string_view kAppFileNames[] = {"data.txt", "printing.txt", "creation.txt"};
constexpr std::size_t kTemporaryDigits = 16;
// Names drawn before giving up on finding a free one: each collides with a chance of one in
// 2^64 unless something is deliberately filling the directory.
constexpr int kNameAttempts = 16;

WriteResult failure(const char* what, const std::filesystem::path& path, int errorNumber) {
    return {false, std::string(what) + " " + path.string() + ": " + std::strerror(errorNumber),
            errorNumber};
}

// Cuts at a UTF-8 character boundary, so the temporary's name stays valid UTF-8 on file
// systems that insist on it.
std::string shortenedName(std::string name) {
    if (name.size() <= kMaxNameBytesInTemporary) return name;
    std::size_t cut = kMaxNameBytesInTemporary;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    name.resize(cut);
    return name;
}

// 64 bits that differ for every call: a generator seeded from the system's entropy, mixed
// with the process id and a counter, so a child forked from this process, or a later run
// that gets this one's process id, draws other names.
std::uint64_t uniqueBits() {
    static std::mutex mutex;
    static std::mt19937_64 generator{std::random_device{}()};
    static std::atomic<std::uint64_t> counter{0};
    std::uint64_t bits;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        bits = generator();
    }
    bits ^= static_cast<std::uint64_t>(::getpid()) << 40;
    bits ^= counter.fetch_add(1, std::memory_order_relaxed) * 0x9E3779B97F4A7C15ull;
    // splitmix64's finaliser spreads the mixed-in pid and counter over every bit.
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ull;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBull;
    return bits ^ (bits >> 31);
}

std::filesystem::path temporaryPathFor(const std::filesystem::path& target) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::uint64_t bits = uniqueBits();
    std::string digits(kTemporaryDigits, '0');
    for (char& d : digits) {
        d = kHex[bits & 0xF];
        bits >>= 4;
    }
    // Appended piece by piece: "." + std::string&& trips a false -Wrestrict in g++ 12 at -O3.
    std::string name = ".";
    name += shortenedName(target.filename().string());
    name += kTemporaryMark;
    name += digits;
    return target.parent_path() / name;
}

bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Returns 0 on success, else the errno of the failure.
int syncDirectory(const std::filesystem::path& directory) {
    const std::filesystem::path path = directory.empty() ? std::filesystem::path(".") : directory;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int result = 0;
    if (::fsync(fd) != 0 && errno != EINVAL) result = errno;
    ::close(fd);
    return result;
}

bool allOf(std::string_view text, bool (*accept)(char)) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!accept(c)) return false;
    return true;
}
bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLowerHexDigit(char c) {
    return isDecimalDigit(c) || (c >= 'a' && c <= 'f');
}

// Creates a temporary of a fresh name beside `target` (never one that is already there, nor
// through a link), and gives its descriptor, or -1 with errno set.
int createTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temporary) {
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temporary = temporaryPathFor(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    return fd;
}

} // namespace

WriteFailure classifyWriteFailure(int errorNumber) {
    switch (errorNumber) {
    case 0:
        return WriteFailure::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteFailure::StorageFull;
    case EROFS:
        return WriteFailure::ReadOnly;
    case EACCES:
    case EPERM:
        return WriteFailure::NoPermission;
    default:
        return WriteFailure::Other;
    }
}

WriteResult writeFileAtomically(const std::filesystem::path& target, std::string_view content) {
    std::filesystem::path temporary;
    const int fd = createTemporaryBeside(target, temporary);
    if (fd < 0) return failure("cannot create", temporary, errno);

    auto abandon = [&](const char* what, int errorNumber) {
        ::unlink(temporary.c_str());
        return failure(what, temporary, errorNumber);
    };
    // The file replaced keeps its permissions (a private 0600 sheet stays private). A link
    // standing at the target is replaced by the rename itself, so only a regular file counts.
    // File systems without permissions refuse fchmod; the save goes on regardless, since
    // keeping the player's data matters more than its mode.
    struct stat old {};
    if (::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        (void)::fchmod(fd, old.st_mode & 07777);
    if (!writeAll(fd, content)) {
        const int errorNumber = errno;
        ::close(fd);
        return abandon("cannot write", errorNumber);
    }
    if (::fsync(fd) != 0) {
        const int errorNumber = errno;
        ::close(fd);
        return abandon("cannot sync", errorNumber);
    }
    // close() can report a delayed write error (network file systems); treat it as one.
    if (::close(fd) != 0) return abandon("cannot close", errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int errorNumber = errno;
        ::unlink(temporary.c_str());
        return {false,
                "cannot rename " + temporary.string() + " to " + target.string() + ": " +
                    std::strerror(errorNumber),
                errorNumber};
    }
    if (const int errorNumber = syncDirectory(target.parent_path()); errorNumber != 0)
        return failure("saved but cannot sync the directory of", target, errorNumber);
    return {true, {}, 0};
}

namespace {

// Whether path is a regular file (not a link) holding exactly content.
bool holdsExactly(const std::filesystem::path& path, std::string_view content) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat info {};
    bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                static_cast<std::size_t>(info.st_size) == content.size();
    // One byte more than expected is asked for, so that a file grown since the fstat differs.
    std::string held(same ? content.size() + 1 : 0, '\0');
    std::size_t got = 0;
    while (same) {
        const ssize_t n = ::read(fd, held.data() + got, held.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            same = n == 0;
            break;
        }
        got += static_cast<std::size_t>(n);
        if (got == held.size()) break;
    }
    ::close(fd);
    return same && got == content.size() && std::string_view(held.data(), got) == content;
}

// Makes, writes and removes a temporary beside target, unsynced: what the first steps of an
// atomic write would meet.
WriteResult probeWrite(const std::filesystem::path& target, std::string_view content) {
    std::filesystem::path temporary;
    const int fd = createTemporaryBeside(target, temporary);
    if (fd < 0) return failure("cannot create", temporary, errno);
    const bool written = writeAll(fd, content);
    const int errorNumber = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    if (!written) return failure("cannot write", temporary, errorNumber);
    return {true, {}, 0, true};
}

} // namespace

WriteResult writeFileIfChanged(const std::filesystem::path& target, std::string_view content) {
    if (holdsExactly(target, content)) return probeWrite(target, content);
    return writeFileAtomically(target, content);
}

WriteResult writeFileAtomicallyInFolder(const std::filesystem::path& target,
                                        std::string_view content) {
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec)
        return {false, "cannot make " + target.parent_path().string() + ": " + ec.message(),
                ec.value()};
    return writeFileAtomically(target, content);
}

bool isLeftoverTemporaryName(std::string_view name) {
    if (name.size() < 2 || name.front() != '.') return false;
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark < 2) return false;
    const std::string_view target = name.substr(1, mark - 1);
    const std::string_view suffix = name.substr(mark + kTemporaryMark.size());
    bool appFile =
        target.size() >= kMinShortenedNameBytes && target.size() <= kMaxNameBytesInTemporary;
    for (const std::string_view suffix : kAppFileSuffixes)
        appFile = appFile || (target.size() > suffix.size() && target.ends_with(suffix));
    for (const std::string_view whole : kAppFileNames)
        appFile = appFile || target == whole;
    if (!appFile) return false;
    if (suffix.size() == kTemporaryDigits && allOf(suffix, isLowerHexDigit)) return true;
    // Earlier versions: "<pid>-<counter>".
    const std::size_t dash = suffix.find('-');
    return dash != std::string_view::npos && allOf(suffix.substr(0, dash), isDecimalDigit) &&
           allOf(suffix.substr(dash + 1), isDecimalDigit);
}

LeftoverCleanup removeLeftoverTemporaries(const std::filesystem::path& directory) {
    LeftoverCleanup cleanup;
    std::error_code ec;
    std::filesystem::directory_iterator it(directory, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        if (!isLeftoverTemporaryName(path.filename().string())) continue;
        std::error_code kindError;
        // symlink_status: a link is not followed, and only a regular file is a temporary.
        if (!std::filesystem::is_regular_file(it->symlink_status(kindError)) || kindError) continue;
        if (::unlink(path.c_str()) == 0)
            ++cleanup.removed;
        else if (cleanup.error.empty())
            cleanup.error = "cannot remove " + path.string() + ": " + std::strerror(errno);
    }
    if (ec && cleanup.error.empty())
        cleanup.error = "cannot list " + directory.string() + ": " + ec.message();
    return cleanup;
}

} // namespace storage
