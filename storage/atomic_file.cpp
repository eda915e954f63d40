#include "storage/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

// Long enough to recognise the file a leftover temporary belonged to, short enough that
// "." + name + ".tmp-<pid>-<counter>" fits the usual 255-byte limit on a name.
constexpr std::size_t kMaxNameBytesInTemporary = 160;

std::string failure(const char* what, const std::filesystem::path& path, int errorNumber) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errorNumber);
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

std::filesystem::path temporaryPathFor(const std::filesystem::path& target) {
    // The counter keeps two saves of one file from the same process (two threads) apart;
    // the pid keeps two processes apart.
    static std::atomic<std::uint64_t> counter{0};
    const std::uint64_t serial = counter.fetch_add(1, std::memory_order_relaxed);
    // Appended piece by piece: "." + std::string&& trips a false -Wrestrict in g++ 12 at -O3.
    std::string name = ".";
    name += shortenedName(target.filename().string());
    name += ".tmp-";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(serial);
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

} // namespace

WriteResult writeFileAtomically(const std::filesystem::path& target, std::string_view content) {
    const std::filesystem::path temporary = temporaryPathFor(target);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return {false, failure("cannot create", temporary, errno)};

    auto abandon = [&](const char* what, int errorNumber) {
        ::unlink(temporary.c_str());
        return WriteResult{false, failure(what, temporary, errorNumber)};
    };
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
        return {false, "cannot rename " + temporary.string() + " to " + target.string() + ": " +
                           std::strerror(errorNumber)};
    }
    if (const int errorNumber = syncDirectory(target.parent_path()); errorNumber != 0)
        return {false, failure("saved but cannot sync the directory of", target, errorNumber)};
    return {true, {}};
}

} // namespace storage
