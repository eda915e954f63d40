// Files that are not what they claim to be: every reader refuses them at once, says why, and
// allocates nothing for them. Each read runs in a child process, which a hang guard (an alarm)
// kills if the read blocks, so a reader that waits on a FIFO or reads a device without end
// fails the test instead of stopping the suite; the child reports how much its memory grew.

#include "storage/character_file.h"
#include "storage/roster_file.h"
#include "storage/settings_file.h"
#include "storage/whole_file.h"

#include "tests/storage/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace storage {
namespace {

using ::testing::HasSubstr;

// What a read gave, as seen from outside the child that made it.
struct Outcome {
    bool finished = false; // the child exited on its own (it did not hang or crash)
    bool read = false;     // the reader returned content rather than a refusal
    std::string error;
    long grownKilobytes = 0; // how far the child's peak memory rose during the read
};

// One reader: returns whether it read, and the reason when it did not.
using Reader = std::function<bool(const std::filesystem::path&, std::string&)>;

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

#if defined(__SANITIZE_ADDRESS__)
#define POCKETSHEET_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POCKETSHEET_TEST_ASAN 1
#endif
#endif

// A second guard, so that a reader gone wrong (one reading a device without end) cannot take
// the machine's memory before the alarm: the child may map at most 512 MB more than it has.
// AddressSanitizer reserves terabytes of address space up front, so its builds go without.
void capAddressSpace() {
#ifndef POCKETSHEET_TEST_ASAN
    std::ifstream statm("/proc/self/statm");
    unsigned long pages = 0;
    if (!(statm >> pages)) return;
    const rlim_t current = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    const rlimit cap{current + (rlim_t{512} << 20), current + (rlim_t{512} << 20)};
    setrlimit(RLIMIT_AS, &cap);
#endif
}

Outcome readInChild(const Reader& reader, const std::filesystem::path& path) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // A guard against a hang, not a measure of speed: ten seconds is far beyond any read.
        alarm(10);
        capAddressSpace();
        const long before = peakKilobytes();
        std::string error;
        const bool read = reader(path, error);
        const std::string report = std::string(read ? "1" : "0") + " " +
                                   std::to_string(peakKilobytes() - before) + " " + error;
        (void)!write(channel[1], report.data(), report.size());
        _exit(0);
    }
    close(channel[1]);
    std::string report;
    char buffer[512];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Outcome outcome;
    outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0 && report.size() >= 3;
    if (!outcome.finished) return outcome;
    outcome.read = report[0] == '1';
    const std::size_t space = report.find(' ', 2);
    outcome.grownKilobytes = std::stol(report.substr(2, space - 2));
    outcome.error = space == std::string::npos ? "" : report.substr(space + 1);
    return outcome;
}

const Reader kCharacterReader = [](const std::filesystem::path& p, std::string& error) {
    const ReadResult result = readCharacterFile(p);
    error = result.error;
    return result.file.has_value();
};
const Reader kRosterReader = [](const std::filesystem::path& p, std::string& error) {
    return readRoster(p, error).has_value();
};
const Reader kSettingsReader = [](const std::filesystem::path& p, std::string& error) {
    const SettingsRead result = readSettingsFile(p);
    error = result.error;
    return result.error.empty();
};

struct ReaderCase {
    const char* kind;
    Reader reader;
    std::size_t limit;
};
const ReaderCase kReaders[] = {
    {"character", kCharacterReader, kCharacterFileMaxBytes},
    {"roster", kRosterReader, kRosterFileMaxBytes},
    {"settings", kSettingsReader, kSettingsFileMaxBytes},
};

// A data directory holding "x.data" as each case makes it, beside a directory outside it.
class Files {
  public:
    Files() {
        std::filesystem::create_directories(data());
        std::filesystem::create_directories(outside());
        std::ofstream(outside() / "real.data") << "1\n2\nAnn\nBo\n";
        std::ofstream(data() / "other.data") << "1\n2\nAnn\nBo\n";
    }
    std::filesystem::path data() const { return root_ / "data"; }
    std::filesystem::path outside() const { return root_ / "outside"; }
    std::filesystem::path target() const { return data() / "x.data"; }

  private:
    test_support::TempDir root_;
};

struct RefusalCase {
    const char* name;
    std::function<bool(const Files&, std::size_t limit)> make; // false: cannot be made here
    const char* reason;
};

void sparse(const std::filesystem::path& path, off_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

const RefusalCase kRefusals[] = {
    {"FIFO with no writer",
     [](const Files& f, std::size_t) { return ::mkfifo(f.target().c_str(), 0644) == 0; },
     "not a regular file (a FIFO)"},
    {"character device in the directory",
     [](const Files& f, std::size_t) {
         // Making a device node takes privileges a test run may lack; the link case below
         // covers devices everywhere.
         return ::mknod(f.target().c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0;
     },
     "not a regular file (a device)"},
    {"link to an endless device",
     [](const Files& f, std::size_t) {
         std::filesystem::create_symlink("/dev/zero", f.target());
         return true;
     },
     "a link to a file outside its directory"},
    {"link to a regular file outside the directory",
     [](const Files& f, std::size_t) {
         std::filesystem::create_symlink(f.outside() / "real.data", f.target());
         return true;
     },
     "a link to a file outside its directory"},
    {"link to a link inside that leads out",
     [](const Files& f, std::size_t) {
         std::filesystem::create_symlink("/dev/zero", f.data() / "hop.data");
         std::filesystem::create_symlink("hop.data", f.target());
         return true;
     },
     "a link to a file outside its directory"},
    {"relative link climbing out",
     [](const Files& f, std::size_t) {
         std::filesystem::create_symlink("../outside/real.data", f.target());
         return true;
     },
     "a link to a file outside its directory"},
    {"directory",
     [](const Files& f, std::size_t) { return std::filesystem::create_directory(f.target()); },
     "Is a directory"},
    {"sparse file of a terabyte",
     [](const Files& f, std::size_t) {
         sparse(f.target(), off_t{1} << 40);
         return true;
     },
     "longer than"},
    {"sparse file one byte over its kind's limit",
     [](const Files& f, std::size_t limit) {
         sparse(f.target(), static_cast<off_t>(limit) + 1);
         return true;
     },
     "longer than"},
    {"dangling link",
     [](const Files& f, std::size_t) {
         std::filesystem::create_symlink(f.data() / "gone.data", f.target());
         return true;
     },
     "No such file or directory"},
};

TEST(RefusedFiles, EveryReaderRefusesAtOnceWithItsReasonAndBoundedMemory) {
    for (const ReaderCase& reader : kReaders) {
        for (const RefusalCase& c : kRefusals) {
            Files files;
            if (!c.make(files, reader.limit)) {
                std::cout << "[ skipped ] " << c.name << ": cannot be made here\n";
                continue;
            }
            const Outcome outcome = readInChild(reader.reader, files.target());
            EXPECT_TRUE(outcome.finished) << reader.kind << ", " << c.name << ": hung or crashed";
            if (!outcome.finished) continue;
            EXPECT_FALSE(outcome.read) << reader.kind << ", " << c.name;
            EXPECT_THAT(outcome.error, HasSubstr(c.reason)) << reader.kind << ", " << c.name;
            // Nothing is allocated for a refused file: the peak stays within a few MB.
            EXPECT_LT(outcome.grownKilobytes, 8 * 1024) << reader.kind << ", " << c.name;
        }
    }
}

// The refusals are about the file, not about links or sizes as such: a link to a file of the
// same directory reads, and so does a file of exactly the limit.
TEST(RefusedFiles, ALinkWithinTheDirectoryAndAFileAtTheLimitRead) {
    for (const ReaderCase& reader : kReaders) {
        Files files;
        std::filesystem::create_symlink("other.data", files.target());
        EXPECT_TRUE(readInChild(reader.reader, files.target()).read) << reader.kind;
    }
    Files files;
    std::string settings = "reserved\n1\n2\n";
    settings.resize(kSettingsFileMaxBytes, ' ');
    std::ofstream(files.target(), std::ios::binary) << settings;
    const SettingsRead read = readSettingsFile(files.target());
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.settings, (Settings{1, 2}));
    std::ofstream(files.target(), std::ios::binary | std::ios::app) << "x";
    EXPECT_THAT(readSettingsFile(files.target()).error, HasSubstr("longer than 4096 bytes"));
}

// A character file of nothing but line feeds would make a string per line, a roster of them a
// button per line: past their line limits they are refused before any is made, and garbage
// reads or is refused without growing memory beyond the text.
TEST(RefusedFiles, TooManyLinesAndGarbageStayBounded) {
    Files files;
    {
        std::ofstream out(files.target(), std::ios::binary);
        const std::string lines(kCharacterFileMaxLines + 1, '\n');
        out << lines;
    }
    const Outcome lines = readInChild(kCharacterReader, files.target());
    ASSERT_TRUE(lines.finished);
    EXPECT_FALSE(lines.read);
    EXPECT_THAT(lines.error,
                HasSubstr("more than " + std::to_string(kCharacterFileMaxLines) + " lines"));
    // The text itself (half a MB) is read; a string per line would be 16 MB more.
    EXPECT_LT(lines.grownKilobytes, 8 * 1024);

    // The roster: a name per line, each a button on the main menu. Ten thousand read; one more
    // is refused before any name is made.
    std::string names;
    for (std::size_t i = 0; i < kRosterMaxNames; ++i)
        names += "Runner " + std::to_string(i) + "\n";
    std::ofstream(files.target(), std::ios::binary | std::ios::trunc) << names;
    std::string error;
    EXPECT_EQ(readRoster(files.target(), error).value_or(std::vector<std::string>()).size(),
              kRosterMaxNames);
    std::ofstream(files.target(), std::ios::binary | std::ios::app) << "One too many";
    EXPECT_EQ(readRoster(files.target(), error), std::nullopt);
    EXPECT_THAT(error, HasSubstr("more than 10000 names"));
    std::ofstream(files.target(), std::ios::binary | std::ios::trunc) << std::string(1 << 20, '\n');
    const Outcome emptyNames = readInChild(kRosterReader, files.target());
    ASSERT_TRUE(emptyNames.finished);
    EXPECT_FALSE(emptyNames.read);
    EXPECT_LT(emptyNames.grownKilobytes, 8 * 1024);

    std::string garbage(4 << 20, '\0');
    std::uint32_t state = 12345;
    for (char& c : garbage) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    std::ofstream(files.target(), std::ios::binary | std::ios::trunc) << garbage;
    for (const ReaderCase& reader : kReaders) {
        const Outcome outcome = readInChild(reader.reader, files.target());
        ASSERT_TRUE(outcome.finished) << reader.kind;
        // Garbage within the limit reads as something or is refused; never more memory than a
        // few times its 4 MB.
        EXPECT_LT(outcome.grownKilobytes, 48 * 1024) << reader.kind;
    }
}

} // namespace
} // namespace storage
