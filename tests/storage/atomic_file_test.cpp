/*
 * Runs the atomic writer, the write-if-changed variant, the whole-file reader and the clean-up of
 * leftover temporaries against real temporary directories. A typical test prepares files with a
 * plain stream, makes one call, then checks the result, the bytes on disk and the directory
 * listing, since a stray temporary would show only in the listing. Failures are provoked with
 * impossible targets or a file size limit rather than with permissions. Where equal bytes cannot
 * show whether a file was rewritten, its inode number decides.
 */
#include "storage/atomic_file.h"
#include "storage/whole_file.h"

#include "tests/storage/file_size_limit.h"
#include "tests/storage/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace storage {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using namespace std::string_literals;

// Hidden names are included, so a temporary left behind shows up here. Directory iteration has no
// defined order; sorting is what lets the callers compare against a fixed sequence.
std::vector<std::string> namesIn(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Replaces whatever the file held, writing straight into it and so keeping its mode and inode. The
// stream is a temporary, closed at the end of the statement, so the bytes can be read back by the
// next one. Binary mode keeps line ends as given.
void putFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(WriteFileAtomically, WritesThenReplacesLeavingNoTemporary) {
    test_support::TempDir dir;
    const auto target = dir / "sheet.data";
    ASSERT_TRUE(writeFileAtomically(target, "first version, longer than the second\n").ok);
    // Shorter than the first version, so writing over the old bytes without truncating would leave
    // a tail. The `s` suffix keeps the zero byte, where a plain C string would end.
    const std::string second = "second\0\xff\n"s;
    const WriteResult result = writeFileAtomically(target, second);
    EXPECT_TRUE(result.ok);
    EXPECT_THAT(result.error, IsEmpty());
    EXPECT_EQ(readWholeFile(target), second);
    EXPECT_THAT(namesIn(dir.path()), ElementsAre("sheet.data"));
}

TEST(WriteFileAtomically, TakesANameAtTheFileSystemLimit) {
    // The temporary adds a prefix and a suffix to the name; it must still fit in 255 bytes.
    test_support::TempDir dir;
    std::string name;
    // Stops at 125 letters: at 248 bytes another letter and ".data" still make 255, at 250 they
    // would make 257. The finished name is then 250 + 5 = 255 bytes, exactly the limit.
    while (name.size() + 2 + 5 <= 255)
        name += "ñ"; // two bytes each, so a careless cut would split one
    name += ".data";
    ASSERT_LE(name.size(), 255u);
    const WriteResult result = writeFileAtomically(dir / name, "x\n");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_THAT(namesIn(dir.path()), ElementsAre(name));
}

// One failing target: `targetName` is relative to the temporary directory, and `expectedReason` is
// the system's error text, looked for anywhere in the message so that the wording around it stays
// free.
struct UnwritableCase {
    const char* name;
    std::string targetName;
    std::string expectedReason;
};

// Each of these fails whatever the user's rights (tests may run as root, where a read-only
// directory does not stop writes).
TEST(WriteFileAtomically, ReportsWhyItCannotWrite) {
    const UnwritableCase cases[] = {
        {"parent is a regular file", "plain.txt/sheet.data", "Not a directory"},
        {"parent does not exist", "missing/sheet.data", "No such file or directory"},
        {"target is a directory", "folder", "Is a directory"},
    };
    for (const UnwritableCase& c : cases) {
        // A new directory for each case, so that damage done by one cannot hide or cause a failure
        // in the next.
        test_support::TempDir dir;
        putFile(dir / "plain.txt", "keep me");
        std::filesystem::create_directory(dir / "folder");
        putFile(dir / "folder" / "inside", "keep me too");

        const WriteResult result = writeFileAtomically(dir / c.targetName, "new bytes\n");

        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_THAT(result.error, HasSubstr(c.expectedReason)) << c.name;
        // The refused write must leave no temporary and create no parent directory; the two reads
        // below show that the file and the folder in its way were not touched either.
        EXPECT_THAT(namesIn(dir.path()), ElementsAre("folder", "plain.txt")) << c.name;
        EXPECT_EQ(readWholeFile(dir / "plain.txt"), "keep me") << c.name;
        EXPECT_EQ(readWholeFile(dir / "folder" / "inside"), "keep me too") << c.name;
    }
}

TEST(WriteFileAtomically, FailedWriteLeavesTheOldFileByteForByte) {
    test_support::TempDir dir;
    const auto target = dir / "sheet.data";
    // A carriage return, a two-byte letter and a zero byte are in here so that any text conversion
    // or C-string handling of the old content would show.
    const std::string old = "1\n2\nold\xc3\xa9\r\n\0tail"s;
    putFile(target, old);

    // Declared outside the block so that the limit object is gone before the checks run. The 64
    // KiB written are far above the limit of 16, so the failure comes from writing the data, not
    // from opening the target.
    WriteResult result;
    {
        ::test_support::FileSizeLimit limit(16);
        result = writeFileAtomically(target, std::string(64 * 1024, 'n'));
    }

    EXPECT_FALSE(result.ok);
    EXPECT_THAT(result.error, HasSubstr("File too large"));
    EXPECT_EQ(readWholeFile(target), old);
    EXPECT_THAT(namesIn(dir.path()), ElementsAre("sheet.data"));
}

TEST(ReadWholeFile, SaysWhyItCannotRead) {
    test_support::TempDir dir;
    std::string error;
    EXPECT_EQ(readWholeFile(dir / "absent", error), std::nullopt);
    EXPECT_THAT(error, HasSubstr("No such file or directory"));
    // On Linux a directory can be opened for reading and only the read itself fails, so the reason
    // has to be reported from that step too. The same string is reused: the second reason must
    // replace the first.
    EXPECT_EQ(readWholeFile(dir.path(), error), std::nullopt);
    EXPECT_THAT(error, HasSubstr("Is a directory"));
}

TEST(ReadWholeFile, ReadsEveryByteOfALargeFile) {
    test_support::TempDir dir;
    std::string bytes;
    // As 7 is odd, the values run through all 256 bytes before repeating, so zero bytes, line
    // breaks and 0xff all occur many times. An early stop at any of them would shorten the result.
    for (int i = 0; i < 300'000; ++i)
        bytes += static_cast<char>(i * 7);
    putFile(dir / "big", bytes);
    EXPECT_EQ(readWholeFile(dir / "big"), bytes);
}

TEST(WriteFileAtomically, ARewriteKeepsThePermissionsOfTheFileItReplaces) {
    test_support::TempDir dir;
    const auto target = dir / "sheet.data";
    // The file is reused from round to round. Each mode keeps reading and writing for the owner,
    // which lets `putFile` open it again, and the explicit chmod makes the old mode independent of
    // the umask.
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0604}}) {
        putFile(target, "old\n");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        ASSERT_TRUE(writeFileAtomically(target, "new\n").ok);
        struct stat info {};
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        // The mask drops the file type bits from `st_mode` but keeps the special bits, so an
        // unexpected setuid or sticky bit would fail too.
        EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(readWholeFile(target), "new\n");
    }
    // A new file takes the ordinary mode: 0666 less the umask.
    const mode_t mask = ::umask(022);
    // The umask is set to 022 around this write so that the expected mode does not depend on the
    // environment: 0666 without 022 is 0644.
    ASSERT_TRUE(writeFileAtomically(dir / "fresh.data", "x\n").ok);
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat((dir / "fresh.data").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t{0644});
}

TEST(WriteFileAtomically, LeftoversOfEarlierRunsNeverBlockASave) {
    // Earlier versions named temporaries by process id and counter: a leftover of a run whose
    // process id this one got again must not make its saves fail.
    test_support::TempDir dir;
    const std::string pid = std::to_string(::getpid());
    // Occupies counters 0 to 63 for the current process id. With as many saves below, a writer
    // that still took names from such a counter would meet an existing file each time.
    for (int counter = 0; counter < 64; ++counter)
        putFile(dir / (".sheet.data.tmp-" + pid + "-" + std::to_string(counter)), "stale");
    for (int save = 0; save < 64; ++save) {
        const std::string content = "version " + std::to_string(save) + "\n";
        const WriteResult result = writeFileAtomically(dir / "sheet.data", content);
        ASSERT_TRUE(result.ok) << result.error;
        ASSERT_EQ(readWholeFile(dir / "sheet.data"), content);
    }
    // 64 leftovers plus the sheet itself: saving neither removes old temporaries nor adds any of
    // its own.
    EXPECT_EQ(namesIn(dir.path()).size(), 65u); // the leftovers are start-up's to remove
}

TEST(WriteFileAtomically, ClassifiesFailuresForThePlayer) {
    // A full disk, an exhausted quota and a file over the size limit count as one failure, as do
    // the two permission errors. An errno without a class of its own, such as EIO, falls to
    // `Other`, while 0 means nothing failed.
    const std::pair<int, WriteFailure> cases[] = {
        {0, WriteFailure::None},
        {ENOSPC, WriteFailure::StorageFull},
        {EDQUOT, WriteFailure::StorageFull},
        {EFBIG, WriteFailure::StorageFull},
        {EROFS, WriteFailure::ReadOnly},
        {EACCES, WriteFailure::NoPermission},
        {EPERM, WriteFailure::NoPermission},
        {EISDIR, WriteFailure::Other},
        {EIO, WriteFailure::Other},
    };
    for (const auto& [errorNumber, expected] : cases)
        EXPECT_EQ(classifyWriteFailure(errorNumber), expected) << std::strerror(errorNumber);
    // A real failure carries its errno.
    test_support::TempDir dir;
    EXPECT_EQ(writeFileAtomically(dir / "missing" / "x.data", "x").errorNumber, ENOENT);
}

TEST(LeftoverTemporaries, OnlyTheWritersOwnNamesMatch) {
    // Has no ".data" ending, yet its temporary must match, while the short ".notes.txt" is
    // refused: for a shortened name the ending can no longer be asked for.
    const std::string longName(158, 'n');
    // A match needs a leading dot, one of the app's file names, ".tmp-" and then a tag: either
    // exactly 16 lower-case hex digits or two non-empty runs of decimal digits joined by a dash.
    // Thus "4711-0" passes, while "12-" and "-12" each lack a number.
    const std::pair<std::string, bool> cases[] = {
        {".Ann.data.tmp-0123456789abcdef", true},
        {".personajes.data.tmp-ffffffffffffffff", true},
        {".info.data.tmp-0000000000000000", true},
        {".Ann.play.tmp-0123456789abcdef", true},         // a play state's
        {".Ann.history.tmp-0123456789abcdef", true},      // a roll history's
        {".data.txt.tmp-0123456789abcdef", true},         // the skill-case listing's
        {".data.txt.tmp-4711-0", true},                   //
        {".Ann.data.tmp-4711-0", true},                   // an earlier version's pid and counter
        {".Ann.data.tmp-4711-12345", true},               //
        {"." + longName + ".tmp-0123456789abcdef", true}, // a long name, shortened
        {".Ann.data.tmp-0123456789ABCDEF", false},        // upper case
        {".Ann.data.tmp-0123456789abcde", false},         // 15 digits
        {".Ann.data.tmp-0123456789abcdef0", false},       // 17 digits
        {".Ann.data.tmp-12-", false},
        {".Ann.data.tmp--12", false},
        {".Ann.data.tmp-12x-3", false},
        {"Ann.data.tmp-0123456789abcdef", false},   // not hidden
        {".notes.txt.tmp-0123456789abcdef", false}, // not one of the app's files
        {"..data.tmp-0123456789abcdef", false},     // no name before ".data"
        {".Ann.plays.tmp-0123456789abcdef", false},
        {".Ann.historyx.tmp-0123456789abcdef", false},
        {"..history.tmp-0123456789abcdef", false},   // no name before ".history"
        {".mydata.txt.tmp-0123456789abcdef", false}, // only data.txt itself is the app's
        {".data.txt.bak.tmp-0123456789abcdef", false},
        {".data.txt.tmp-mine", false},
        {".Ann.data", false},
        {".Ann.data.tmp-", false},
        {".hidden", false},
        {"Ann.data", false},
        {"personajes.data", false},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(isLeftoverTemporaryName(name), expected) << name;
}

TEST(LeftoverTemporaries, RemovesOnlyRegularFilesOfThoseNames) {
    test_support::TempDir dir;
    // A second directory, so that the link made below points out of the one being cleaned;
    // following it would destroy a file that the clean-up was never given.
    test_support::TempDir elsewhere;
    putFile(elsewhere / "precious.data", "keep");
    // Both tag forms are present, the hex one and the older pair of numbers, so dropping support
    // for either changes the count of 3 below.
    const char* leftovers[] = {".Ann.data.tmp-0123456789abcdef", ".Ann.data.tmp-77-3",
                               ".personajes.data.tmp-fedcba9876543210"};
    for (const char* name : leftovers)
        putFile(dir / name, "half a sheet");
    const char* kept[] = {"Ann.data", "personajes.data", ".hidden",
                          ".notes.txt.tmp-0123456789abcdef"};
    for (const char* name : kept)
        putFile(dir / name, "keep");
    // Named like temporaries but not regular files: a link (to a file elsewhere) and a directory.
    std::filesystem::create_symlink(elsewhere / "precious.data",
                                    dir / ".Bo.data.tmp-0123456789abcdef");
    std::filesystem::create_directory(dir / ".Cy.data.tmp-0123456789abcdef");

    const LeftoverCleanup cleanup = removeLeftoverTemporaries(dir.path());

    EXPECT_EQ(cleanup.removed, 3u);
    // Passing over the link and the directory is not an error; they are left in place and reported
    // nowhere.
    EXPECT_EQ(cleanup.error, "");
    EXPECT_THAT(namesIn(dir.path()),
                ElementsAre(".Bo.data.tmp-0123456789abcdef", ".Cy.data.tmp-0123456789abcdef",
                            ".hidden", ".notes.txt.tmp-0123456789abcdef", "Ann.data",
                            "personajes.data"));
    EXPECT_EQ(readWholeFile(elsewhere / "precious.data"), "keep");
    // A directory that does not exist counts as having nothing to remove and does not throw.
    EXPECT_EQ(removeLeftoverTemporaries(dir / "missing").removed, 0u);
}

} // namespace
} // namespace storage

namespace storage {
namespace {

// Tells a replaced file from one left alone: renaming a new file over the old one changes the
// inode number, even when the bytes are equal. `lstat` looks at a link itself rather than at its
// target. A path that cannot be examined gives 0.
ino_t inodeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(WriteFileIfChanged, LeavesAFileThatHoldsTheBytesAndRewritesOneThatDiffersInAnyWay) {
    test_support::TempDir dir;
    const auto target = dir / "info.data";
    const std::string held = "settings\n0\n1\n";
    putFile(target, held);
    const ino_t before = inodeOf(target);
    const WriteResult same = writeFileIfChanged(target, held);
    EXPECT_TRUE(same.ok) << same.error;
    EXPECT_TRUE(same.unchanged);
    // The bytes would be equal after a rewrite as well; only the inode shows that none took place.
    EXPECT_EQ(inodeOf(target), before);
    EXPECT_THAT(namesIn(dir.path()), ElementsAre("info.data"));

    // Longer, shorter, as long with one byte changed, the same with a byte added at the end.
    for (const std::string& other :
         {held + "x", held.substr(0, held.size() - 1), "settings\n0\n2\n"s, held + "\n"s, ""s}) {
        // Puts the held bytes back, since the round before replaced them; otherwise each text
        // would be compared with its predecessor.
        putFile(target, held);
        const ino_t old = inodeOf(target);
        const WriteResult written = writeFileIfChanged(target, other);
        EXPECT_TRUE(written.ok) << written.error;
        EXPECT_FALSE(written.unchanged);
        // The old file still exists while its replacement is being written, so the two cannot
        // share an inode number and this comparison is reliable.
        EXPECT_NE(inodeOf(target), old) << other;
        EXPECT_EQ(readWholeFile(target), other);
    }
}

TEST(WriteFileIfChanged, WritesAMissingFileAndReplacesALinkHoldingTheBytes) {
    test_support::TempDir dir;
    // Missing and empty are different: a file that is not there must be created even when the
    // content to write is empty, and not be taken as already holding it.
    EXPECT_TRUE(writeFileIfChanged(dir / "new.data", "").ok);
    EXPECT_EQ(readWholeFile(dir / "new.data"), "");
    putFile(dir / "elsewhere", "x\n");
    std::filesystem::create_symlink(dir / "elsewhere", dir / "link.data");
    const WriteResult written = writeFileIfChanged(dir / "link.data", "x\n");
    EXPECT_TRUE(written.ok) << written.error;
    // Read through the link, the bytes are the same, but the name does not hold a regular file, so
    // it has to be written all the same.
    EXPECT_FALSE(written.unchanged);
    // `symlink_status` examines the name itself. An ordinary `is_regular_file` on the path would
    // follow the link and be true even if it had not been replaced.
    EXPECT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / "link.data")));
}

TEST(WriteFileIfChanged, FailsWhereAWriteWouldThoughTheBytesAreThere) {
    test_support::TempDir dir;
    const auto target = dir / "info.data";
    // Longer than the limit of 16, so writing these bytes again would fail. Finding them already
    // there must not turn that into a success, or the caller would not learn that saving has
    // stopped working.
    const std::string held(4096, 'h');
    putFile(target, held);
    WriteResult result;
    {
        ::test_support::FileSizeLimit limit(16);
        result = writeFileIfChanged(target, held);
    }
    EXPECT_FALSE(result.ok);
    // Goes through `errorNumber`, so the failure has to arrive with an errno that classifies as
    // full storage, not just with a message.
    EXPECT_EQ(classifyWriteFailure(result.errorNumber), WriteFailure::StorageFull);
    EXPECT_EQ(readWholeFile(target), held);
    EXPECT_THAT(namesIn(dir.path()), ElementsAre("info.data"));
}

} // namespace
} // namespace storage
