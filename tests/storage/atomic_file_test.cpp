#include "storage/atomic_file.h"
#include "storage/whole_file.h"

#include "tests/storage/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>

namespace storage {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using namespace std::string_literals;

std::vector<std::string> namesIn(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void putFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(WriteFileAtomically, WritesThenReplacesLeavingNoTemporary) {
    test_support::TempDir dir;
    const auto target = dir / "sheet.data";
    ASSERT_TRUE(writeFileAtomically(target, "first version, longer than the second\n").ok);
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
    while (name.size() + 2 + 5 <= 255)
        name += "ñ"; // two bytes each, so a careless cut would split one
    name += ".data";
    ASSERT_LE(name.size(), 255u);
    const WriteResult result = writeFileAtomically(dir / name, "x\n");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_THAT(namesIn(dir.path()), ElementsAre(name));
}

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
        test_support::TempDir dir;
        putFile(dir / "plain.txt", "keep me");
        std::filesystem::create_directory(dir / "folder");
        putFile(dir / "folder" / "inside", "keep me too");

        const WriteResult result = writeFileAtomically(dir / c.targetName, "new bytes\n");

        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_THAT(result.error, HasSubstr(c.expectedReason)) << c.name;
        EXPECT_THAT(namesIn(dir.path()), ElementsAre("folder", "plain.txt")) << c.name;
        EXPECT_EQ(readWholeFile(dir / "plain.txt"), "keep me") << c.name;
        EXPECT_EQ(readWholeFile(dir / "folder" / "inside"), "keep me too") << c.name;
    }
}

// Makes writes to regular files past `bytes` fail with EFBIG for as long as it lives. This
// stops a write half way even for root, the case a non-atomic save would get wrong.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit previous_{};
    void (*previousHandler_)(int);
};

TEST(WriteFileAtomically, FailedWriteLeavesTheOldFileByteForByte) {
    test_support::TempDir dir;
    const auto target = dir / "sheet.data";
    const std::string old = "1\n2\nold\xc3\xa9\r\n\0tail"s;
    putFile(target, old);

    WriteResult result;
    {
        FileSizeLimit limit(16);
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
    EXPECT_EQ(readWholeFile(dir.path(), error), std::nullopt);
    EXPECT_THAT(error, HasSubstr("Is a directory"));
}

TEST(ReadWholeFile, ReadsEveryByteOfALargeFile) {
    test_support::TempDir dir;
    std::string bytes;
    for (int i = 0; i < 300'000; ++i)
        bytes += static_cast<char>(i * 7);
    putFile(dir / "big", bytes);
    EXPECT_EQ(readWholeFile(dir / "big"), bytes);
}

} // namespace
} // namespace storage
