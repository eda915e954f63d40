#include "storage/whole_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

std::string describe(const char* what, const std::filesystem::path& path, int errorNumber) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errorNumber);
}

} // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::string ignored;
    return readWholeFile(path, ignored);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = describe("cannot open", path, errno);
        return std::nullopt;
    }
    std::string content;
    // The size is only a hint for the first allocation; reading goes on until end of file
    // whatever it said, so a file that grows or shrinks meanwhile is still read whole.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            error = describe("cannot read", path, errno);
            ::close(fd);
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    error.clear();
    return content;
}

} // namespace storage
