#include "storage/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

std::string describe(const char* what, const std::filesystem::path& path, std::string_view why) {
    return std::string(what) + " " + path.string() + ": " + std::string(why);
}

std::string describeErrno(const char* what, const std::filesystem::path& path, int errorNumber) {
    return describe(what, path, std::strerror(errorNumber));
}

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting for one (it is
// refused by fstat right after). O_NOFOLLOW: a link is not followed here (ELOOP). O_NOATIME:
// reading a file does not make the next save commit its access time too (a file the app does
// not own refuses it, and is opened without).
int openNoFollow(const std::filesystem::path& path) {
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY;
    const int fd = ::open(path.c_str(), flags | O_NOATIME);
    return fd >= 0 || errno != EPERM ? fd : ::open(path.c_str(), flags);
}

// O_NOCTTY: a terminal picked by mistake never becomes the app's.
int openFollowing(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
}

bool isWithin(const std::filesystem::path& path, const std::filesystem::path& directory) {
    auto p = path.begin();
    for (auto d = directory.begin(); d != directory.end(); ++d, ++p)
        if (p == path.end() || *p != *d) return false;
    return p != path.end();
}

// A link at `path`: the regular file it leads to, opened, when that file lies inside the
// link's own directory; otherwise -1 with `status` and `error` set.
int openLinkTarget(const std::filesystem::path& path, ReadStatus& status, std::string& error) {
    status = ReadStatus::CannotRead;
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::canonical(path, ec);
    if (ec) {
        // A link to nothing: the file it stands for is missing.
        if (ec == std::errc::no_such_file_or_directory) status = ReadStatus::Missing;
        error = describe("cannot open", path, ec.message());
        return -1;
    }
    const std::filesystem::path parent = path.parent_path().empty() ? "." : path.parent_path();
    const std::filesystem::path directory = std::filesystem::canonical(parent, ec);
    if (ec || !isWithin(target, directory)) {
        if (!ec) status = ReadStatus::LinkOutside;
        error = describe("cannot read", path, "a link to a file outside its directory");
        return -1;
    }
    // canonical resolved every link, so the target itself is none (unless swapped meanwhile,
    // which O_NOFOLLOW refuses).
    const int fd = openNoFollow(target);
    if (fd < 0) error = describeErrno("cannot open", path, errno);
    return fd;
}

const char* kindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "not a regular file (a FIFO)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "not a regular file (a device)";
    if (S_ISSOCK(mode)) return "not a regular file (a socket)";
    return "not a regular file";
}

} // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::string ignored;
    return readWholeFile(path, ignored, maxBytes);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::string& error,
                                         std::size_t maxBytes) {
    BoundedRead read = readBounded(path, maxBytes, Links::WithinTheirDirectory);
    error = std::move(read.error);
    if (read.status != ReadStatus::Ok) return std::nullopt;
    return std::move(read.bytes);
}

BoundedRead readBounded(const std::filesystem::path& path, std::size_t maxBytes, Links links) {
    auto fail = [](ReadStatus status, std::string why) {
        return BoundedRead{status, {}, std::move(why)};
    };
    Descriptor file{links == Links::Anywhere ? openFollowing(path) : openNoFollow(path)};
    if (file.fd < 0) {
        const int errorNumber = errno;
        // ENXIO: a socket or a device without a driver behind it.
        if (errorNumber == ENXIO)
            return fail(ReadStatus::NotRegularFile, describeErrno("cannot open", path, ENXIO));
        if (errorNumber == ENOENT)
            return fail(ReadStatus::Missing, describeErrno("cannot open", path, errorNumber));
        if (errorNumber != ELOOP || links == Links::Anywhere)
            return fail(ReadStatus::CannotRead, describeErrno("cannot open", path, errorNumber));
        std::string error;
        ReadStatus status = ReadStatus::CannotRead;
        file.fd = openLinkTarget(path, status, error);
        if (file.fd < 0) return fail(status, std::move(error));
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return fail(ReadStatus::CannotRead, describeErrno("cannot read", path, errno));
    if (S_ISDIR(info.st_mode))
        return fail(ReadStatus::NotRegularFile, describeErrno("cannot read", path, EISDIR));
    if (!S_ISREG(info.st_mode))
        return fail(ReadStatus::NotRegularFile,
                    describe("cannot read", path, kindOf(info.st_mode)));
    const std::string tooLong = "longer than " + std::to_string(maxBytes) + " bytes";
    // A sparse file may claim a terabyte it does not hold: refused before any allocation.
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return fail(ReadStatus::TooLarge, describe("cannot read", path, tooLong));
    // Read straight into the content, sized once by what the size says (already bounded, so a
    // sparse file claiming a terabyte was refused above) and one byte more, so that a file that
    // grew meanwhile shows; it grows further only with what is actually read, and a file that
    // passes the limit is cut off.
    BoundedRead read{ReadStatus::Ok, {}, {}};
    std::string& bytes = read.bytes;
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have > maxBytes)
                return fail(ReadStatus::TooLarge, describe("cannot read", path, tooLong));
            bytes.resize(std::min(std::max<std::size_t>(2 * have, 64 * 1024), maxBytes + 1));
        }
        const ssize_t got = ::read(file.fd, bytes.data() + have, bytes.size() - have);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(ReadStatus::CannotRead, describeErrno("cannot read", path, errno));
        }
        have += static_cast<std::size_t>(got);
    }
    if (have > maxBytes) return fail(ReadStatus::TooLarge, describe("cannot read", path, tooLong));
    bytes.resize(have);
    return read;
}

} // namespace storage
