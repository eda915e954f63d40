// Start-up: the roster and settings files, created, read and applied.
#include "tests/unit/app_fixture.h"

#include "tests/storage/file_size_limit.h"
#include "text/lines.h"

#include <sys/stat.h>

namespace {

using Startup = AppFixture;

TEST_F(Startup, FirstRunWritesAnEmptyRosterAndDefaultSettingsAndAppliesNothing) {
    start();
    EXPECT_EQ(readFile("personajes.data"), "");
    const auto settings = plaintext::splitLines(readFile("info.data"));
    ASSERT_EQ(settings.size(), 3u);
    EXPECT_EQ(settings[1], "0");
    EXPECT_EQ(settings[2], "1");
    EXPECT_TRUE(gm().shell().roster().empty());
    EXPECT_TRUE(node("canvasMenuPrincipal").shown);
    EXPECT_FALSE(node("canvasMensaje").shown);
    EXPECT_TRUE(ui::sameColour(node("imageFondo").traits().colour, ui::kWhite));
    EXPECT_EQ(widget("canvasMenuPrincipal", ui::Kind::Label, 0).font, "");
    EXPECT_EQ(device.frameRate(), 60);
    EXPECT_TRUE(device.screenKeptOn());
    EXPECT_EQ(gm().session().character.puntosAtributos.size(), 21u);
}

TEST_F(Startup, RosterLinesBecomeButtonsInFileOrderEmptyLinesIncluded) {
    writeFile("personajes.data", "Ann\n\nBo\r\nCy");
    start();
    EXPECT_EQ(gm().shell().roster(), (std::vector<std::string>{"Ann", "", "Bo", "Cy"}));
    EXPECT_EQ(rosterLabels(), (std::vector<std::string>{"Ann", "", "Bo", "Cy"}));
    EXPECT_EQ(node("Per3").tag, "Character");
    EXPECT_EQ(node("Per3").parent, &node("padrePersonajes"));
}

TEST_F(Startup, ALongRosterMakesItsButtonsOnlyAsTheyAreReached) {
    std::string names;
    for (int i = 0; i < 500; ++i)
        names += "Name " + std::to_string(i) + "\n";
    writeFile("personajes.data", names);
    start();
    // Found among the menu's children, not by its name: a list looked up by name is made whole.
    const ui::Node& roster = *childNamed(node("canvasMenuPrincipal"), "padrePersonajes");
    EXPECT_TRUE(roster.children.empty());
    EXPECT_EQ(roster.height, 50000); // room for every name, made or not
    EXPECT_EQ(labelText("Per420", 0), "Name 420");
    EXPECT_EQ(roster.children.size(), 421u);
    EXPECT_FALSE(app.tree.exists("Per500"));
    // A rewritten roster starts over from the list as it is then.
    gm().shell().removeFromRoster(gm().shell().roster().front());
    call("reescribirPersonajes");
    EXPECT_TRUE(roster.children.empty());
    EXPECT_EQ(roster.height, 49900);
    EXPECT_EQ(labelText("Per0", 0), "Name 1");
    EXPECT_FALSE(app.tree.exists("Per499"));
}

TEST_F(Startup, HostileRosterFilesStartTheApp) {
    std::string binary;
    for (int i = 0; i < 256; ++i)
        binary += static_cast<char>(i);
    std::string many;
    for (int i = 0; i < 10000; ++i)
        many += "Character " + std::to_string(i) + "\n";
    for (const std::string& content : {binary, many, std::string(1 << 20, 'x')}) {
        AppContext fresh;
        ui::Device dev;
        writeFile("personajes.data", content);
        ASSERT_EQ(buildApp(fresh, dir, dev), "");
        fresh.controller->start();
        EXPECT_EQ(fresh.controller->shell().roster(), plaintext::splitLines(content));
        EXPECT_EQ(fresh.tree.find("padrePersonajes")->children.size(),
                  fresh.controller->shell().roster().size());
    }
}

struct SettingsCase {
    const char* file;
    int background;
    int font;
    bool applied;
};

class StartupSettings : public AppFixture, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(StartupSettings, AreReadAndAppliedAsTheirLinesSay) {
    const SettingsCase c = GetParam();
    writeFile("info.data", c.file);
    start();
    // The settings show the choices read; a colour the app does not know ticks neither.
    EXPECT_EQ(chosenSetting(app, "cambiarFondo"), c.background <= 1 ? c.background : -1);
    EXPECT_EQ(chosenSetting(app, "cambiarTextoFuente"), c.font);
    const auto lines = plaintext::splitLines(readFile("info.data"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], std::to_string(c.background));
    EXPECT_EQ(lines[2], std::to_string(c.font));
    const std::string font = !c.applied    ? ""
                             : c.font == 0 ? "fuente1"
                             : c.font == 2 ? "fuente3"
                                           : "fuente2";
    EXPECT_EQ(widget("canvasMenuPrincipal", ui::Kind::Label, 0).font, font);
    // Only 1 paints black; 0 and values the app does not know leave white.
    EXPECT_TRUE(ui::sameColour(node("imageFondo").traits().colour,
                               c.background == 1 ? ui::kBlack : ui::kWhite));
    EXPECT_TRUE(node("canvasMenuPrincipal").shown);
    EXPECT_FALSE(node("canvasCrearPersonaje2").shown);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartupSettings,
    ::testing::Values(SettingsCase{"x\n\n2\n", 0, 1, true},      // empty second line
                      SettingsCase{"x\n1\n2\n", 1, 2, true},     //
                      SettingsCase{"x\n", 0, 0, true},           // missing lines read as 0
                      SettingsCase{"", 0, 1, false},             // no first line: a first run
                      SettingsCase{"x\nabc\nzz\n", 0, 1, true},  // not whole numbers
                      SettingsCase{"x\n5\n1\n", 5, 1, true},     // unknown colour kept
                      SettingsCase{"x\r\n1\r\n0", 1, 0, true})); // CRLF, no final line feed

TEST_F(Startup, AnUnwritableDataDirectoryStillStartsOnTheMainMenuInMemory) {
    writeFile("not-a-directory", "x");
    std::vector<std::string> logged;
    app.platform.log.setSink([&](std::string_view line) { logged.emplace_back(line); });
    start(dir / "not-a-directory" / "data");
    EXPECT_TRUE(node("canvasMenuPrincipal").shown);
    EXPECT_GE(logged.size(), 2u);
    press("canvasMenuPrincipal", 1); // settings
    press("canvasAjustes", 1);       // black: applied though it cannot be written
    EXPECT_TRUE(ui::sameColour(node("imageFondo").traits().colour, ui::kBlack));
    bool saidWhy = false;
    for (const auto& line : logged)
        saidWhy |= line.rfind("Could not write info.data: ", 0) == 0;
    EXPECT_TRUE(saidWhy);
}

} // namespace

namespace {

TEST_F(Startup, AnUnwritableDataDirectoryIsSaidOnTheMainMenuInOneLine) {
    // A data directory under a plain file can be neither created nor written, even by root.
    writeFile("blocker", "x");
    start(dir / "blocker" / "data");
    const ui::Node& notice = node("storageNotice");
    EXPECT_TRUE(notice.shown);
    EXPECT_EQ(notice.text, "Nothing can be saved: Not a directory (" +
                               (dir / "blocker" / "data").string() + ")");
    EXPECT_EQ(notice.text.find('\n'), std::string::npos);
    EXPECT_TRUE(ui::Tree::onScreen(notice));
}

TEST_F(Startup, AWritableDataDirectoryShowsNoNotice) {
    start();
    EXPECT_FALSE(node("storageNotice").shown);
}

} // namespace

namespace {

// A file's identity on disk: an atomic rewrite gives it a new inode, even with the same bytes.
ino_t inodeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(Startup, ALaterStartRewritesNoFileThatAlreadyHoldsItsBytes) {
    {
        AppContext first;
        ui::Device firstDevice;
        ASSERT_EQ(buildApp(first, dir, firstDevice), "");
        startApp(first);
    }
    const ino_t settings = inodeOf(dir / "info.data");
    const ino_t listing = inodeOf(dir / "data.txt");
    const std::string listingBytes = readFile("data.txt");
    ASSERT_NE(listing, 0u);
    ASSERT_EQ(buildApp(app, dir, device), "");
    startApp(app);
    EXPECT_EQ(inodeOf(dir / "info.data"), settings);
    EXPECT_EQ(inodeOf(dir / "data.txt"), listing);
    EXPECT_EQ(readFile("info.data"), "pocketsheet settings\n0\n1\n");
    EXPECT_EQ(readFile("data.txt"), listingBytes);
    EXPECT_FALSE(node("storageNotice").shown);
    // A choice that changes the bytes writes them.
    press("canvasMenuPrincipal", 1);
    press("canvasAjustes", 1); // black
    EXPECT_NE(inodeOf(dir / "info.data"), settings);
    EXPECT_EQ(readFile("info.data"), "pocketsheet settings\n1\n1\n");
}

TEST_F(Startup, AStorageThatCannotTakeAWriteIsSaidThoughTheSettingsAreUnchanged) {
    writeFile("info.data", "pocketsheet settings\n0\n1\n");
    {
        // Past one byte every write to a file fails, as on a full storage: the settings file
        // holds its bytes already, so only a write that is still tried finds it out.
        test_support::FileSizeLimit full(1);
        start();
    }
    const ui::Node& notice = node("storageNotice");
    EXPECT_TRUE(notice.shown);
    EXPECT_EQ(notice.text.rfind("Nothing can be saved: File too large", 0), 0u) << notice.text;
    EXPECT_EQ(readFile("info.data"), "pocketsheet settings\n0\n1\n");
}

} // namespace
