/*
 * Sizes one buffer from fstat, fills it, then cuts it at newlines with memchr, copying no line's
 * text.
 */
#include "bench/common/plain_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace bench {

std::optional<PlainLines> readAndSplit(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    PlainLines out;
    bool ok = ::fstat(fd, &info) == 0;
    if (ok) out.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    // One read may return fewer bytes than asked, so reading resumes at got until the buffer is
    // full.
    while (ok && got < out.bytes.size()) {
        const ssize_t n = ::read(fd, out.bytes.data() + got, out.bytes.size() - got);
        if (n <= 0) {
            // Zero means the file ended before its reported size: the buffer is trimmed and kept.
            // A negative result fails the call.
            ok = n == 0;
            out.bytes.resize(got);
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    const char* p = out.bytes.data();
    const char* end = p + out.bytes.size();
    while (p < end) {
        const char* nl =
            static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        const char* lineEnd = nl ? nl : end;
        out.lines.emplace_back(p, static_cast<std::size_t>(lineEnd - p));
        // "a\n\nb" gives "a", "" and "b", while a trailing newline adds no empty line.
        p = nl ? nl + 1 : end;
    }
    return out;
}

} // namespace bench
