// The skill-case generator: 88 five-line blocks, their case numbers at the boundaries of the
// counter groups, the file written whole at start-up and again the same, and a failed write
// that changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "Scripts/creation/skill_case_generator.h"
#include "app/app_context.h"

namespace {

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class SkillCaseFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("pocketsheet-cases-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    ui::DebugLog log;
};

TEST(SkillCaseLines, EightyEightBlocksWithTheCaseNumbersOfTheirCounterGroups) {
    const auto lines = generadorCodigo::lines();
    ASSERT_EQ(lines.size(), 440u);
    EXPECT_EQ(
        std::vector<std::string>(lines.begin(), lines.begin() + 5),
        (std::vector<std::string>{"case 9:", "puntSkill[0]++;", "puntosKarma2 -= puntSkill[0] * 5;",
                                  "textos[x].text = puntSkill[0].ToString();", "break;"}));
    // Counter p: 9 + 5p for 0 to 69, 369 + 7(p - 70) for 70 to 83, 475 + 6(p - 84) after.
    const struct {
        int counter, caseNumber;
    } boundaries[] = {{0, 9},    {1, 14},   {68, 349}, {69, 354}, {70, 369}, {71, 376},
                      {82, 453}, {83, 460}, {84, 475}, {85, 481}, {86, 487}, {87, 493}};
    for (const auto& b : boundaries) {
        const std::size_t first = static_cast<std::size_t>(b.counter) * 5;
        const std::string p = std::to_string(b.counter);
        EXPECT_EQ(lines[first], "case " + std::to_string(b.caseNumber) + ":") << b.counter;
        EXPECT_EQ(lines[first + 1], "puntSkill[" + p + "]++;");
        EXPECT_EQ(lines[first + 2], "puntosKarma2 -= puntSkill[" + p + "] * 5;");
        EXPECT_EQ(lines[first + 3], "textos[x].text = puntSkill[" + p + "].ToString();");
        EXPECT_EQ(lines[first + 4], "break;");
    }
}

TEST_F(SkillCaseFile, StartWritesTheLinesOverAnyOldFileAndASecondRunLeavesTheSameFile) {
    std::ofstream(dir / "data.txt") << "an older text\nthat is longer than one line\n";
    ASSERT_TRUE(generadorCodigo(dir, log).start());
    std::string expected;
    for (const auto& line : generadorCodigo::lines())
        expected += line + "\n";
    EXPECT_EQ(readAll(dir / "data.txt"), expected);
    ASSERT_TRUE(generadorCodigo(dir, log).start());
    EXPECT_EQ(readAll(dir / "data.txt"), expected);
    // Nothing but the file is left in the directory: no temporary survives.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(SkillCaseFile, AFailedWriteIsLoggedAndLeavesWhatWasThere) {
    std::string logged;
    log.setSink([&logged](std::string_view line) { logged = line; });
    // A directory where the file would go cannot be replaced by it.
    std::filesystem::create_directories(dir / "data.txt" / "kept");
    EXPECT_FALSE(generadorCodigo(dir, log).start());
    EXPECT_EQ(logged.rfind("Could not write data.txt: ", 0), 0u) << logged;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data.txt" / "kept"));
    // A data directory that cannot exist: it lies under a plain file.
    std::ofstream(dir / "plain") << "x";
    logged.clear();
    EXPECT_FALSE(generadorCodigo(dir / "plain" / "data", log).start());
    EXPECT_FALSE(logged.empty());
    EXPECT_EQ(readAll(dir / "plain"), "x");
}

TEST_F(SkillCaseFile, TheAppWritesTheFileOnceAtStartUp) {
    AppContext app;
    ui::Device device;
    ASSERT_EQ(buildApp(app, dir, device), "");
    EXPECT_FALSE(std::filesystem::exists(dir / "data.txt"));
    startApp(app);
    EXPECT_EQ(readAll(dir / "data.txt").size(), [] {
        std::size_t size = 0;
        for (const auto& line : generadorCodigo::lines())
            size += line.size() + 1;
        return size;
    }());
    // The controller started too: its first run wrote the roster and settings files.
    EXPECT_TRUE(std::filesystem::exists(dir / "personajes.data"));
    EXPECT_TRUE(std::filesystem::exists(dir / "info.data"));
}

} // namespace
