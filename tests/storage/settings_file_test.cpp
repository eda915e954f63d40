#include "storage/settings_file.h"
#include "storage/whole_file.h"

#include "tests/storage/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace storage {
namespace {

std::optional<Settings> readFrom(const std::string& text) {
    test_support::TempDir dir;
    std::ofstream(dir / "info.data", std::ios::binary) << text;
    return readSettings(dir / "info.data");
}

TEST(ReadSettings, ReadsEachLineByItsOwnRule) {
    const struct {
        const char* text;
        Settings expected;
    } cases[] = {
        {"x\n\n2\n", {0, 1}},      // empty background line: defaults, font line not read
        {"x\n1\n2\n", {1, 2}},     //
        {"x\n", {0, 0}},           // both lines missing
        {"\n", {0, 0}},            // an empty first line is still a first line
        {"x\nabc\nzz\n", {0, 1}},  // garbled lines read as their defaults
        {"x\nabc\n2\n", {0, 2}},   //
        {"x\n5", {5, 0}},          // values outside 0/1 are kept
        {"x\n-3\n77\n", {-3, 77}}, //
        {"x\r\n1\r\n2\r\n", {1, 2}},
        {"x\r1\r2", {1, 2}},
        {"x\n 1 \n\t2\n", {1, 2}},
        {"x\n1\n\n", {1, 1}}, // an empty font line is garbled, not missing
        {"x\n2147483648\n2\n", {0, 2}},
    };
    for (const auto& c : cases) {
        const std::optional<Settings> settings = readFrom(c.text);
        ASSERT_TRUE(settings) << c.text;
        EXPECT_EQ(*settings, c.expected) << c.text;
    }
}

TEST(ReadSettings, MissingOrEmptyFileAsksForDefaults) {
    test_support::TempDir dir;
    EXPECT_EQ(readSettings(dir / "info.data"), std::nullopt);
    EXPECT_EQ(readFrom(""), std::nullopt);
}

TEST(WriteSettings, WritesThreeLinesThatReadBack) {
    test_support::TempDir dir;
    const auto path = dir / "info.data";
    ASSERT_TRUE(writeSettings(path, {1, 0}).ok);
    EXPECT_EQ(readWholeFile(path), "pocketsheet settings\n1\n0\n");
    for (const Settings s : {Settings{0, 1}, Settings{7, -2}, Settings{INT32_MIN, INT32_MAX}}) {
        ASSERT_TRUE(writeSettings(path, s).ok);
        EXPECT_EQ(readSettings(path), s);
    }
}

} // namespace
} // namespace storage
