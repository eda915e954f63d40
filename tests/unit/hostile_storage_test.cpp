// The app on storage that turns against it: saves that fail are told on the sheet until one
// succeeds, files that are not plain files never stop start-up or get copied, and start-up
// clears what interrupted saves left.
#include "tests/storage/file_size_limit.h"
#include "tests/unit/app_fixture.h"

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "storage/character_file.h"
#include "storage/roster_file.h"

namespace {

// Runs the app against a data directory whose files are blocked, oversized, or replaced by
// directories, FIFOs, devices or links, and checks both what the player is told and what stays on
// disk. Each test lays out the directory before start-up, because that is when the roster is read
// and leftovers are cleared. It then drives the app by presses and handler calls, and can swap a
// file in between to make a later save or clone fail. The helpers write valid characters, collect
// log lines and list the directory. The roster and settings test builds a new app for each run
// instead of using the fixture's, since it checks start-up itself.
class HostileStorage : public AppFixture {
  protected:
    // Fills the eleven personal entries and six matrix entries that these tests give a character,
    // with `firstEntry` in slot 0 so that a test can tell files apart. The ASSERT leaves this
    // helper alone, not the test that called it.
    void writeCharacter(const std::string& name, const std::string& firstEntry) {
        storage::CharacterFile c;
        c.personajeLista = std::vector<std::string>(11, "");
        c.personajeLista[0] = firstEntry;
        c.listaMatrix = std::vector<std::string>(6);
        ASSERT_TRUE(storage::writeCharacterFile(dir / (name + ".data"), c).ok);
    }
    // Collects lines from this call on, so a test that cares about one action calls it after
    // start() to keep start-up's own lines out.
    void logInto(std::vector<std::string>& lines) {
        app.platform.log.setSink([&lines](std::string_view l) { lines.emplace_back(l); });
    }
    // rfind with position 0 looks at the start of the line and nowhere else. Callers pass the text
    // up to the colon, so the reason that follows it may vary.
    static bool anyStartsWith(const std::vector<std::string>& lines, const std::string& prefix) {
        for (const std::string& line : lines)
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }
    ui::Node& notice() { return node("sheetSaveNotice"); }
    // Directory iteration has no fixed order, hence the sort before a caller compares. Dot files
    // and subdirectories are listed too.
    std::vector<std::string> namesInDir() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// How a save is made to fail, and the line the player then reads.
struct SaveFailure {
    const char* name;
    std::function<void(const std::filesystem::path& file)> before; // makes saves fail
    std::function<void(const std::filesystem::path& file)> after;  // lets them succeed again
    const char* line;
};

TEST_F(HostileStorage, AFailedSaveIsToldOnTheSheetUntilTheNextTimedSaveSucceeds) {
    // Declared before the table because two of its lambdas share it by reference: one creates the
    // limit, the other destroys it, and the limit lasts as long as the object does.
    std::unique_ptr<test_support::FileSizeLimit> limit;
    const SaveFailure failures[] = {
        {"storage full",
         [&](const auto&) { limit = std::make_unique<test_support::FileSizeLimit>(16); },
         [&](const auto&) { limit.reset(); }, "Not saved: the storage is full"},
        {"a directory in the way",
         [](const auto& file) {
             // The character's file gives way to a directory of the same name. The child inside
             // keeps it from being removed as an empty directory would be, so a save can neither
             // replace it nor clear it away.
             std::filesystem::remove(file);
             std::filesystem::create_directories(file / "blocked");
         },
         [](const auto& file) { std::filesystem::remove_all(file); },
         "Not saved: the file could not be written"},
    };
    writeFile("personajes.data", "Ann\n");
    writeCharacter("Ann", "before");
    start();
    press("Per0", 0);
    ASSERT_TRUE(node("canvasPersonaje").shown);
    EXPECT_FALSE(notice().shown);
    for (const SaveFailure& f : failures) {
        // Taken before the edit, so it is what the disk must still hold after the failed saves.
        // The edit's text carries the case's name, so text saved in the first round cannot pass
        // for the second round's.
        const std::string saved = readFile("Ann.data");
        const std::string edit = std::string("edited during ") + f.name;
        editPersonalData(0, edit);
        f.before(dir / "Ann.data");
        app.platform.scheduler.advance(60);
        EXPECT_TRUE(notice().shown) << f.name;
        EXPECT_EQ(notice().text, f.line) << f.name;
        // The line stays through every save that fails, and the sheet goes on working.
        app.platform.scheduler.advance(60);
        EXPECT_TRUE(notice().shown) << f.name;
        press("sheetTabBar", 1); // the stats tab
        EXPECT_TRUE(node("canvasPersonajeAtrCon").shown) << f.name;
        press("sheetTabBar", 0);
        f.after(dir / "Ann.data");
        // True in the storage-full round alone. In the other round the directory has just been
        // removed and no file stands there until the next save, so there is nothing to compare.
        if (std::filesystem::is_regular_file(dir / "Ann.data")) {
            EXPECT_EQ(readFile("Ann.data"), saved) << f.name; // the last good save, whole
        }
        app.platform.scheduler.advance(60);
        EXPECT_FALSE(notice().shown) << f.name;
        // The edit was typed once, before the failures. Finding it now shows that failed saves
        // kept it in memory for the next attempt.
        EXPECT_NE(readFile("Ann.data").find(edit), std::string::npos) << f.name;
    }
    // The notice sits on the top bar beside the back button, clear of the tab bar.
    const ui::Node& back = widget("sheetTopBar", ui::Kind::Button, 0);
    EXPECT_GE(notice().traits().rect.x, back.traits().rect.x + back.traits().rect.w);
    EXPECT_LE(notice().traits().rect.x + notice().traits().rect.w, 540);
    EXPECT_EQ(notice().parent, &node("sheetTopBar"));
}

TEST_F(HostileStorage, AFailedSaveOnLeavingTheSheetIsToldOnTheMainMenu) {
    writeFile("personajes.data", "Ann\nBo\n");
    writeCharacter("Ann", "a");
    writeCharacter("Bo", "b");
    start();
    press("Per0", 0);
    // Blocked after the character has been opened, so that opening succeeds and the save on
    // leaving is the one that fails. The sheet and its notice are gone by then, which is why the
    // message appears over the main menu.
    std::filesystem::remove(dir / "Ann.data");
    std::filesystem::create_directories(dir / "Ann.data" / "blocked");
    call("atrasPersonaje");
    EXPECT_TRUE(node("canvasMenuPrincipal").shown);
    EXPECT_TRUE(node("canvasMensaje").shown);
    EXPECT_EQ(labelText("canvasMensaje", 0), "Not saved: the file could not be written");
    // Another character opened has no failed save of its own.
    call("cerrarMensaje");
    press("Per1", 0);
    EXPECT_EQ(gm().session().nombreArchivo, "Bo");
    EXPECT_FALSE(notice().shown);
    // A leaving save that succeeds says nothing.
    call("atrasPersonaje");
    EXPECT_FALSE(node("canvasMensaje").shown);
}

// What stands where the roster or the settings file should be, and what start-up must leave.
struct RefusedStartupFile {
    const char* name;
    const char* file;
    std::function<void(const std::filesystem::path&)> make;
    // Settings cases leave this out: their refusal is checked in the log and by the defaults in
    // use, not by a reason on the menu.
    const char* why = ""; // for a roster: the reason the main menu gives, after "its file "
};

// Extends an empty file to 2^40 bytes without writing data, so on a file system with sparse files
// it takes almost no space. The shift is done in off_t because 1 << 40 would overflow an int.
void makeSparse(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{1} << 40), 0);
    ::close(fd);
}

TEST_F(HostileStorage, ARefusedRosterOrSettingsFileStartsOnDefaultsAndIsLeftAsItIs) {
    // A sibling of the data directory, not a child, so it counts as outside and survives the
    // remove_all(dir) before each run.
    const std::filesystem::path outside = dir.string() + "-outside";
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "roster.data") << "Ann\nBo\n";
    // Several of these would hang a careless reader instead of giving an error: opening a FIFO for
    // reading waits for a writer, and /dev/zero never ends. The app has to judge the file's kind
    // before reading its contents.
    const RefusedStartupFile cases[] = {
        {"roster FIFO", "personajes.data", [](const auto& p) { ::mkfifo(p.c_str(), 0644); },
         "is not a plain file"},
        {"roster link to an endless device", "personajes.data",
         [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "is a link to a file outside the app's folder"},
        {"roster link out of the data directory", "personajes.data",
         [&](const auto& p) { std::filesystem::create_symlink(outside / "roster.data", p); },
         "is a link to a file outside the app's folder"},
        {"roster link to nothing", "personajes.data",
         [&](const auto& p) { std::filesystem::create_symlink(outside / "unmounted.data", p); },
         "is missing"},
        {"roster of a terabyte", "personajes.data", makeSparse, "is too large"},
        {"roster of a million names", "personajes.data",
         [](const auto& p) {
             // About 13.9 million bytes: 8 per line for "Runner " and the newline, plus 5,888,890
             // digits. The expected reason is the number of names, so this size must stay within
             // what the roster reader accepts, unlike the terabyte case.
             std::ofstream out(p);
             for (int i = 0; i < 1'000'000; ++i)
                 out << "Runner " << i << '\n';
         },
         "lists too many names"},
        {"roster directory", "personajes.data",
         [](const auto& p) { std::filesystem::create_directory(p); }, "is not a plain file"},
        {"settings FIFO", "info.data", [](const auto& p) { ::mkfifo(p.c_str(), 0644); }},
        {"settings link to an endless device", "info.data",
         [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"settings far too long", "info.data",
         [](const auto& p) { std::ofstream(p) << "x\n1\n2\n"
                                              << std::string(8192, ' '); }},
    };
    for (const RefusedStartupFile& c : cases) {
        const bool roster = std::string(c.file) == "personajes.data";
        // A roster's refusal is told whether or not the settings are applied at start-up (their
        // refit hides every overlay); this settings file holds the defaults.
        for (const bool withSettings : {false, true}) {
            // Seven roster cases run twice and three settings cases once, 17 runs in all. A
            // settings case needs its own info.data, which the second pass would overwrite.
            if (withSettings && !roster) continue;
            const std::string run = std::string(c.name) + (withSettings ? ", with settings" : "");
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            c.make(dir / c.file);
            if (withSettings) writeFile("info.data", "x\n0\n1\n");
            // symlink_status describes the link itself, while is_regular_file and file_size follow
            // it. The link to the outside roster therefore has type symlink and size 7. FIFOs,
            // devices, directories and dangling links get size 0, which avoids calling file_size
            // where it could throw and skips the size check below.
            const auto typeBefore = std::filesystem::symlink_status(dir / c.file).type();
            const auto sizeBefore = std::filesystem::is_regular_file(dir / c.file)
                                        ? std::filesystem::file_size(dir / c.file)
                                        : 0;
            AppContext fresh;
            ui::Device dev;
            std::vector<std::string> logged;
            fresh.platform.log.setSink([&logged](std::string_view l) { logged.emplace_back(l); });
            ASSERT_EQ(buildApp(fresh, dir, dev), "");
            fresh.controller->start();

            EXPECT_TRUE(fresh.tree.find("canvasMenuPrincipal")->shown) << run;
            EXPECT_TRUE(fresh.controller->shell().roster().empty()) << run;
            EXPECT_TRUE(anyStartsWith(logged, std::string("Could not read ") + c.file + ": "))
                << run;
            const ui::Node& hint = *fresh.tree.find("rosterEmptyHint");
            if (roster) {
                // The player is told at once, and the main menu keeps saying it, never that
                // there are no characters; what would rewrite the roster leaves it as it is.
                ui::Node& message = *fresh.tree.find("canvasMensaje");
                EXPECT_TRUE(message.shown) << run;
                EXPECT_EQ(ui::Tree::widget(message, ui::Kind::Label, 0)->text,
                          "Your character list could not be read")
                    << run;
                EXPECT_EQ(ui::Tree::widget(message, ui::Kind::Label, 1)->text,
                          std::string("Its file ") + c.why)
                    << run;
                // The same reason appears in two forms. For the dangling link the message's second
                // label reads "Its file is missing", and the menu hint ends in ": its file is
                // missing." with a full stop.
                const std::string said =
                    std::string("Your character list could not be read: its file ") + c.why + ".";
                EXPECT_TRUE(hint.shown) << run;
                EXPECT_EQ(hint.text, said) << run;
                fresh.controller->shell().cerrarMensaje();
                fresh.controller->shell().addToRoster("Newcomer");
                fresh.controller->shell().reescribirPersonajes();
                fresh.controller->shell().removeFromRoster("Newcomer");
                EXPECT_TRUE(hint.shown) << run;
                EXPECT_EQ(hint.text, said) << run;
            } else {
                // These cases have no personajes.data at all. That is an ordinary empty roster
                // with the usual hint, unlike a link that leads nowhere, which is refused.
                EXPECT_EQ(hint.text.rfind("No characters yet", 0), 0u) << run;
            }
            // The settings show the defaults.
            EXPECT_EQ(chosenSetting(fresh, "cambiarFondo"), 0) << run;
            // The overlong settings file begins with the values 1 and 2, while the defaults are 0
            // and 1. A start that used its readable first lines would show here.
            EXPECT_EQ(chosenSetting(fresh, "cambiarTextoFuente"), 1) << run;
            // Checked after the roster calls above, so it catches a rewrite by them as well as one
            // during start-up: a FIFO or link replaced by a saved roster would have become a
            // regular file.
            EXPECT_EQ(std::filesystem::symlink_status(dir / c.file).type(), typeBefore) << run;
            if (sizeBefore > 0) {
                EXPECT_EQ(std::filesystem::file_size(dir / c.file), sizeBefore) << run;
            }
        }
    }
    // readFile works from the data directory, hence the "../". Comparing the text also catches a
    // write through the link that left the size unchanged.
    EXPECT_EQ(readFile("../" + outside.filename().string() + "/roster.data"), "Ann\nBo\n");
    std::filesystem::remove_all(outside);
}

TEST_F(HostileStorage, StartUpRemovesWhatInterruptedSavesLeftAndNothingElse) {
    writeFile("personajes.data", "Ann\n");
    writeCharacter("Ann", "a");
    // Covers a character, the roster, the settings and data.txt, with both suffix shapes: sixteen
    // hex digits, or two numbers joined by a dash. The names kept below fail on one half or the
    // other; ".mydata.txt.tmp-0123456789abcdef" has a valid suffix but not a base name that the
    // app cleans up.
    const std::vector<std::string> leftovers = {
        ".Ann.data.tmp-00ff00ff00ff00ff", ".personajes.data.tmp-123-4",
        ".info.data.tmp-abcdefabcdefabcd", ".data.txt.tmp-0123456789abcdef"};
    for (const std::string& name : leftovers)
        writeFile(name, "half written");
    // Named much like a temporary of the app's, but none.
    const std::vector<std::string> kept = {".hidden",
                                           ".Ann.data.tmp-notmine",
                                           "notes.txt",
                                           "data.txt",
                                           ".mydata.txt.tmp-0123456789abcdef",
                                           ".data.txt.tmp-mine"};
    for (const std::string& name : kept)
        writeFile(name, "the player's");
    std::filesystem::create_directories(dir / "play");
    writeFile("play/.Ann.play.tmp-0123456789abcdef", "half a play state");
    writeFile("play/.Ann.history.tmp-0123456789abcdef", "half a history");
    writeFile("play/.Ann.history.tmp-mine", "the player's");
    writeFile("play/Ann.play", "play-state 1\n");
    std::vector<std::string> logged;
    logInto(logged);
    start();
    // The play folder is counted apart from the data directory: two here and four there. The file
    // ending in "tmp-mine" is in neither count.
    EXPECT_EQ(app.platform.log.count("Removed 2 temporary files of interrupted saves of marks"), 1);
    std::vector<std::filesystem::path> play(std::filesystem::directory_iterator(dir / "play"),
                                            std::filesystem::directory_iterator());
    std::sort(play.begin(), play.end());
    EXPECT_EQ(play, (std::vector<std::filesystem::path>{dir / "play" / ".Ann.history.tmp-mine",
                                                        dir / "play" / "Ann.play"}));
    std::vector<std::string> expected = kept;
    // This test never writes info.data; start-up creates it when there is none. The list is sorted
    // again because namesInDir returns its names sorted.
    expected.insert(expected.end(), {"Ann.data", "info.data", "personajes.data", "play"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesInDir(), expected);
    EXPECT_EQ(app.platform.log.count("Removed 4 temporary files of interrupted saves"), 1);
    EXPECT_EQ(readFile(".hidden"), "the player's");
}

TEST_F(HostileStorage, CloningCopiesOnlyARegularFileOfTheDataDirectory) {
    const std::filesystem::path outside = dir.string() + "-outside";
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "secret.data") << "1\n0\n";
    const std::function<void(const std::filesystem::path&)> sources[] = {
        [&](const auto& p) { std::filesystem::create_symlink(outside / "secret.data", p); },
        [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
        [](const auto& p) { ::mkfifo(p.c_str(), 0644); },
        [](const auto& p) { std::filesystem::create_directory(p); },
    };
    writeFile("personajes.data", "Ann\n");
    start();
    std::vector<std::string> logged;
    logInto(logged);
    for (const auto& make : sources) {
        std::filesystem::remove_all(dir / "Ann.data");
        make(dir / "Ann.data");
        call("abrirMenuPersonaje", "Ann");
        call("clonarPersonaje");
        // Looks at the name without following it, so a clone made as a link would be noticed even
        // if its target did not exist.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / "Ann1.data")));
        EXPECT_EQ(gm().shell().roster(), std::vector<std::string>{"Ann"});
        EXPECT_EQ(readFile("personajes.data"), "Ann\n");
        EXPECT_FALSE(node("canvasMensaje").shown);
    }
    EXPECT_TRUE(anyStartsWith(logged, "Could not clone Ann.data: "));
    // A full roster takes no clone: its file could never be listed.
    std::filesystem::remove_all(dir / "Ann.data");
    writeCharacter("Ann", "a");
    // Repeated names are accepted, so one name fills the roster to its limit. Ann stays in it and
    // has a valid file again, which leaves the full roster as the sole reason to refuse the clone.
    for (std::size_t n = gm().shell().roster().size(); n < storage::kRosterMaxNames; ++n)
        gm().shell().addToRoster("Runner");
    call("abrirMenuPersonaje", "Ann");
    call("clonarPersonaje");
    EXPECT_EQ(gm().shell().roster().size(), storage::kRosterMaxNames);
    EXPECT_FALSE(std::filesystem::exists(dir / "Ann1.data"));
    EXPECT_EQ(app.platform.log.count("Could not clone Ann: the roster is full"), 1);
    // Makes room again, since the clone below would otherwise be refused for the full roster and
    // not show how links are treated.
    while (gm().shell().roster().size() > 1)
        gm().shell().removeFromRoster("Runner");
    // A link to another character of the directory is a regular file of it: it clones.
    std::filesystem::remove_all(dir / "Ann.data");
    writeCharacter("Bo", "b");
    // A relative target is resolved from the link's own folder, so this one stays inside the data
    // directory, unlike the first two sources above.
    std::filesystem::create_symlink("Bo.data", dir / "Ann.data");
    // No menu is opened again: the choice of Ann made before the refused clone still holds. The
    // copy has Bo's contents under the name Ann1.
    call("clonarPersonaje");
    EXPECT_EQ(readFile("Ann1.data"), readFile("Bo.data"));
    std::filesystem::remove_all(outside);
}

TEST_F(HostileStorage, ARewriteKeepsTheCharacterFilesPermissions) {
    writeFile("personajes.data", "Ann\n");
    writeCharacter("Ann", "a");
    // Set before the app runs, to a mode narrower than a newly created file usually gets. A save
    // that puts a new file in place of the old one has to carry the mode over.
    ASSERT_EQ(::chmod((dir / "Ann.data").c_str(), 0600), 0);
    start();
    press("Per0", 0);
    call("atrasPersonaje");
    struct stat info {};
    ASSERT_EQ(::stat((dir / "Ann.data").c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also holds: 0100600 for this regular file
    // becomes 0600. Leaving the sheet saves even without an edit, so the file has been rewritten
    // by now.
    EXPECT_EQ(info.st_mode & 07777, mode_t{0600});
}

TEST_F(HostileStorage, OpeningACharacterThatIsNoPlainFileOpensNothing) {
    writeFile("personajes.data", "Ann\n");
    ::mkfifo((dir / "Ann.data").c_str(), 0644);
    start();
    std::vector<std::string> logged;
    logInto(logged);
    press("Per0", 0);
    EXPECT_FALSE(node("canvasPersonaje").shown);
    EXPECT_TRUE(node("canvasMenuPrincipal").shown);
    EXPECT_TRUE(anyStartsWith(logged, "Could not open Ann.data: "));
    // Still a FIFO, so neither the refused opening nor a later save put a regular file in its
    // place.
    EXPECT_EQ(std::filesystem::symlink_status(dir / "Ann.data").type(),
              std::filesystem::file_type::fifo);
}

} // namespace
