// Characters in and out of the phone: export through the save dialog, import through the open
// dialog, and the backup kept before a session's first save, restored from the roster menu.
#include "tests/unit/app_fixture.h"

#include <functional>
#include <map>
#include <random>

#include <sys/stat.h>

#include "storage/character_file.h"
#include "storage/character_import.h"
#include "storage/roster_file.h"
#include "text/lines.h"

namespace {

// Every file under a directory with its bytes, to tell that a refusal changed nothing.
std::map<std::string, std::string> snapshot(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        files[std::filesystem::relative(entry.path(), root).string()] = s.str();
    }
    return files;
}

// A character file as the app writes it, with a name in its personal data.
std::string characterText(const std::string& realName) {
    storage::CharacterFile file;
    file.personajeLista = {realName, "31",           "Elf", "None", "1200", "0",
                           "",       "Scout: quiet", "",    "",     ""};
    file.listaSkills = {{"Stealth", "4", "9", "false", "false"}};
    return storage::formatCharacterFile(file);
}

class CharacterTransfer : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        outside = dir.parent_path() / (dir.filename().string() + "-outside");
        std::filesystem::remove_all(outside);
        std::filesystem::create_directories(outside);
    }
    void TearDown() override {
        std::filesystem::remove_all(outside);
        AppFixture::TearDown();
    }
    void openMenuOf(const std::string& button) {
        ui::input::longPress(*app.dispatcher, widget(button, ui::Kind::Button, 0));
    }
    // The roster menu's buttons after the ones it always had.
    enum MenuButton { kOpen, kClone, kSend, kDelete, kClose, kExport, kRestore };
    void pressMenu(MenuButton b) { press("canvasMenuPersonaje", b); }
    void pick(const std::filesystem::path& path) { app.platform.scriptedFileDialogs.queue(path); }
    void importPicked(const std::filesystem::path& path) {
        pick(path);
        press("canvasMenuPrincipal", 3);
    }
    void writeOutside(const std::string& name, const std::string& content) {
        std::ofstream(outside / name, std::ios::binary) << content;
    }
    std::string readPath(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string message() { return labelText("canvasMensaje", 0); }

    std::filesystem::path outside;
};

TEST_F(CharacterTransfer, ExportWritesTheCharactersFileByteForByteWhereThePlayerChose) {
    writeFile("personajes.data", "Ann\n");
    // An older version, a carriage return and no last line feed: kept exactly as they are.
    const std::string original = "0\r\n2\nAnn Vey\n\n21\n" + std::string(42, '1') + "\n9";
    writeFile("Ann.data", original);
    start();
    openMenuOf("Per0");
    pick(outside / "Ann-export.data");
    pressMenu(kExport);
    EXPECT_EQ(readPath(outside / "Ann-export.data"), original);
    EXPECT_EQ(message(), "Exported as Ann-export.data");
    EXPECT_EQ(readFile("Ann.data"), original);
    EXPECT_TRUE(node("canvasMenuPersonaje").shown);
}

TEST_F(CharacterTransfer, ExportCancelledOrIntoTheAppsOwnFolderWritesNothing) {
    writeFile("personajes.data", "Ann\nBo\n");
    writeFile("Ann.data", characterText("Ann Vey"));
    writeFile("Bo.data", characterText("Bo Ren"));
    start();
    const auto before = snapshot(dir);
    openMenuOf("Per0");
    pressMenu(kExport); // no pick: the dialog is cancelled
    EXPECT_FALSE(node("canvasMensaje").shown);
    // Replacing Bo's file, or the roster, through an export would lose a character.
    for (const auto& target : {dir / "Bo.data", dir / "personajes.data", dir / "sub" / "x.data"}) {
        pick(target);
        pressMenu(kExport);
        EXPECT_EQ(message(), "Cannot export into the app's own folder: choose another place");
    }
    EXPECT_EQ(snapshot(dir), before);
}

TEST_F(CharacterTransfer, ExportToAPlaceThatCannotBeWrittenSaysSo) {
    writeFile("personajes.data", "Ann\n");
    writeFile("Ann.data", characterText("Ann Vey"));
    start();
    openMenuOf("Per0");
    pick(outside / "no-such-folder" / "Ann.data");
    pressMenu(kExport);
    EXPECT_EQ(message(), "Cannot export: the file could not be written there");
}

TEST_F(CharacterTransfer, TheSendButtonKeepsItsMessage) {
    writeFile("personajes.data", "Ann\n");
    start();
    openMenuOf("Per0");
    pressMenu(kSend);
    EXPECT_EQ(message(), "This option is temporarily unavailable");
}

TEST_F(CharacterTransfer, ImportAddsTheFileUnderItsOwnNameOrTheFirstFreeNumberedOne) {
    writeFile("personajes.data", "Ann\nCat (2)\n");
    writeFile("Ann.data", characterText("Ann Vey"));
    // A leftover file with no roster entry is taken too: nothing may be overwritten.
    writeFile("Cat.data", "left behind\n");
    // So is one whose marks are still in the play folder.
    std::filesystem::create_directories(dir / "play");
    writeFile("play/Gus.data", "play-state 1\n");
    start();
    struct Case {
        std::string file, expectedName;
    } cases[] = {
        {"Dax.data", "Dax"},              // a free name
        {"Ann.data", "Ann (2)"},          // taken by the roster
        {"Cat.data", "Cat (3)"},          // a stray file, then a roster entry
        {"Gus.data", "Gus (2)"},          // marks left over in the play folder
        {"Ann.data", "Ann (3)"},          // the numbered one is now taken too
        {"Eve", "Eve"},                   // a file without the extension
        {"Fen\\Gil.data", "Fen Gil (2)"}, // no valid name: cleaned, then numbered
        {"\n.data", "Imported (2)"},      // nothing usable is left of the name
    };
    std::vector<std::string> roster = {"Ann", "Cat (2)"};
    for (const auto& c : cases) {
        const std::string content = characterText("from " + c.expectedName);
        writeOutside(c.file, content);
        importPicked(outside / c.file);
        EXPECT_EQ(message(), "Imported as " + c.expectedName) << c.file;
        EXPECT_EQ(readFile(c.expectedName + ".data"), content) << c.file;
        roster.push_back(c.expectedName);
    }
    EXPECT_EQ(gm().shell().roster(), roster);
    EXPECT_EQ(readFile("personajes.data"), plaintext::joinLines(roster));
    EXPECT_EQ(rosterLabels(), roster);
    EXPECT_EQ(readFile("Cat.data"), "left behind\n");
    EXPECT_EQ(readFile("Ann.data"), characterText("Ann Vey"));
    // The imported character opens onto the sheet.
    ui::input::press(*app.dispatcher, widget("Per2", ui::Kind::Button, 0));
    EXPECT_TRUE(node("canvasPersonaje").shown);
    EXPECT_EQ(widget("canvasPersonajePerData", ui::Kind::Input, 0).text, "from Dax");
}

TEST_F(CharacterTransfer, ImportRefusesWhatIsNoCharacterFileSayingWhyAndChangesNothing) {
    writeFile("personajes.data", "Ann\n");
    writeFile("Ann.data", characterText("Ann Vey"));
    start();
    const std::string valid = characterText("Bo Ren");
    writeOutside("binary.data", std::string("1\n0\0\x01\x02", 7));
    writeOutside("latin1.data", "1\n1\nJos\xe9\n");
    writeOutside("notes.data", "Shopping list\nmilk\n");
    writeOutside("short.data", valid.substr(0, valid.size() / 2));
    writeOutside("version7.data", "7" + valid.substr(1));
    writeOutside("trailing.data", valid + "extra line\n");
    writeOutside("empty.data", "");
    // More lines than a character file may have to be opened, well under the size cap.
    writeOutside("lines.data", std::string(storage::kCharacterFileMaxLines + 1, '\n'));
    std::filesystem::create_directories(outside / "folder.data");
    ASSERT_EQ(::mkfifo((outside / "pipe.data").c_str(), 0600), 0);
    {
        // One byte over the cap, sparse so the test writes almost nothing.
        std::ofstream huge(outside / "huge.data", std::ios::binary);
        huge.seekp(static_cast<std::streamoff>(storage::kImportMaxBytes));
        huge.put('\n');
    }
    const std::pair<const char*, const char*> cases[] = {
        {"binary.data", "Cannot import: not text"},
        {"latin1.data", "Cannot import: not text"},
        {"notes.data", "Cannot import: not a character file"},
        {"short.data", "Cannot import: not a character file"},
        {"version7.data", "Cannot import: not a character file"},
        {"trailing.data", "Cannot import: not a character file"},
        {"empty.data", "Cannot import: not a character file"},
        {"folder.data", "Cannot import: not a character file"},
        {"pipe.data", "Cannot import: not a character file"}, // refused at once, never waited on
        {"huge.data", "Cannot import: too large"},
        {"lines.data", "Cannot import: too large"},
        {"missing.data", "Cannot import: the file cannot be read"},
    };
    const auto before = snapshot(dir);
    for (const auto& [file, why] : cases) {
        importPicked(outside / file);
        EXPECT_EQ(message(), why) << file;
        press("canvasMensaje", 0);
    }
    EXPECT_EQ(snapshot(dir), before);
    EXPECT_EQ(gm().shell().roster(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(rosterLabels(), std::vector<std::string>{"Ann"});
    // A cancelled dialog imports nothing and says nothing.
    press("canvasMenuPrincipal", 3);
    EXPECT_FALSE(node("canvasMensaje").shown);
    EXPECT_EQ(snapshot(dir), before);
}

TEST_F(CharacterTransfer, AFullRosterTakesNoImport) {
    writeFile("personajes.data", "Ann\n");
    writeFile("Ann.data", characterText("Ann Vey"));
    start();
    writeOutside("Bo.data", characterText("Bo Ren"));
    // As if the roster had been filled; the file on disk stays as it was.
    for (std::size_t n = gm().shell().roster().size(); n < storage::kRosterMaxNames; ++n)
        gm().shell().addToRoster("Ann");
    const auto before = snapshot(dir);
    importPicked(outside / "Bo.data");
    EXPECT_EQ(message(), "Cannot import: the roster is full");
    EXPECT_EQ(gm().shell().roster().size(), storage::kRosterMaxNames);
    EXPECT_EQ(snapshot(dir), before);
    // The pick was never asked for: it still waits for the next dialog.
    EXPECT_EQ(app.platform.scriptedFileDialogs.queued(), 1u);
}

TEST_F(CharacterTransfer, WhileTheRosterCannotBeReadNoCharacterJoinsOrLeavesIt) {
    std::string tooMany;
    for (std::size_t i = 0; i <= storage::kRosterMaxNames; ++i)
        tooMany += "Runner " + std::to_string(i) + "\n";
    writeFile("personajes.data", tooMany);
    writeFile("Ann.data", characterText("Ann Vey"));
    writeOutside("Zed.data", characterText("Zed Orr"));
    start();
    press("canvasMensaje", 0); // start-up's word on the roster
    const struct {
        const char* action;
        std::function<void()> run;
        const char* message;
    } cases[] = {
        {"import", [&] { importPicked(outside / "Zed.data"); },
         "Cannot import: your character list could not be read"},
        {"create", [&] { press("canvasMenuPrincipal", 0); },
         "Cannot create a character: your character list could not be read"},
        {"clone",
         [&] {
             call("abrirMenuPersonaje", "Ann");
             pressMenu(kClone);
         },
         "Cannot clone: your character list could not be read"},
        {"delete",
         [&] {
             call("abrirMenuPersonaje", "Ann");
             pressMenu(kDelete);
         },
         "Cannot delete: your character list could not be read"},
    };
    const auto before = snapshot(dir);
    for (const auto& c : cases) {
        c.run();
        EXPECT_TRUE(node("canvasMensaje").shown) << c.action;
        EXPECT_EQ(message(), c.message) << c.action;
        EXPECT_EQ(labelText("canvasMensaje", 1),
                  "Its file lists too many names. Nothing was changed.")
            << c.action;
        EXPECT_FALSE(node("canvasCrearPersonaje").shown) << c.action;
        EXPECT_FALSE(node("canvasConfirmar").shown) << c.action;
        EXPECT_EQ(snapshot(dir), before) << c.action;
        EXPECT_TRUE(gm().shell().roster().empty()) << c.action;
        press("canvasMensaje", 0);
        call("cerrarMenuPersonaje");
    }
    // The import's dialog was never opened: its pick still waits.
    EXPECT_EQ(app.platform.scriptedFileDialogs.queued(), 1u);
}

class Backups : public CharacterTransfer {
  protected:
    void openSheet(const std::string& button) {
        ui::input::press(*app.dispatcher, widget(button, ui::Kind::Button, 0));
        ASSERT_TRUE(node("canvasPersonaje").shown);
    }
    void editRealName(const std::string& text) {
        press("canvasPersonajePerData", 0); // unlock
        ui::input::type(app.tree, widget("canvasPersonajePerData", ui::Kind::Input, 0), text);
        press("canvasPersonajePerData", 0); // keep
    }
    void leaveSheet() { call("atrasPersonaje"); }
    std::string backup(const std::string& name) { return readFile("backup/" + name + ".data"); }
};

TEST_F(Backups, TheFirstSaveOfARunKeepsThePreviousFileAndLaterSavesDoNotReplaceIt) {
    writeFile("personajes.data", "Ann\n");
    const std::string yesterday = characterText("Ann Vey");
    writeFile("Ann.data", yesterday);
    start();
    EXPECT_FALSE(std::filesystem::exists(dir / "backup"));
    openSheet("Per0");
    editRealName("Ann Mistake");
    app.platform.scheduler.advance(60); // the timed save
    EXPECT_EQ(backup("Ann"), yesterday);
    const std::string firstSave = readFile("Ann.data");
    EXPECT_NE(firstSave, yesterday);
    editRealName("Ann Worse");
    app.platform.scheduler.advance(60);
    leaveSheet();
    EXPECT_EQ(backup("Ann"), yesterday);
    EXPECT_NE(readFile("Ann.data"), firstSave);
}

TEST_F(Backups, RestoreAsksFirstThenSwapsTheFileAndItsBackup) {
    writeFile("personajes.data", "Ann\nBo\n");
    const std::string yesterday = characterText("Ann Vey");
    writeFile("Ann.data", yesterday);
    writeFile("Bo.data", characterText("Bo Ren"));
    start();
    // No backup yet: nothing to ask about.
    openMenuOf("Per0");
    pressMenu(kRestore);
    EXPECT_EQ(message(), "There is no backup of Ann yet");
    press("canvasMensaje", 0);
    pressMenu(kClose);

    openSheet("Per0");
    editRealName("Ann Mistake");
    leaveSheet();
    const std::string mistaken = readFile("Ann.data");
    const auto bo = readFile("Bo.data");

    openMenuOf("Per0");
    pressMenu(kRestore);
    ASSERT_TRUE(node("canvasConfirmarCopia").shown);
    EXPECT_EQ(labelText("canvasConfirmarCopia", 1).rfind("Replace Ann with the copy kept on ", 0),
              0u)
        << labelText("canvasConfirmarCopia", 1);
    press("canvasConfirmarCopia", 0); // cancel
    EXPECT_FALSE(node("canvasConfirmarCopia").shown);
    EXPECT_EQ(readFile("Ann.data"), mistaken);
    call("confirmarRestaurarCopia"); // without the question nothing is restored
    EXPECT_EQ(readFile("Ann.data"), mistaken);

    pressMenu(kRestore);
    press("canvasConfirmarCopia", 1);
    EXPECT_EQ(message(), "Backup restored");
    EXPECT_EQ(readFile("Ann.data"), yesterday);
    EXPECT_EQ(backup("Ann"), mistaken);
    EXPECT_EQ(readFile("Bo.data"), bo);
    // Restoring again undoes the restore.
    pressMenu(kRestore);
    press("canvasConfirmarCopia", 1);
    EXPECT_EQ(readFile("Ann.data"), mistaken);
    EXPECT_EQ(backup("Ann"), yesterday);
    // The restored version opens on the sheet; saving it keeps the backup as it is.
    pressMenu(kRestore);
    press("canvasConfirmarCopia", 1);
    press("canvasMensaje", 0);
    pressMenu(kClose);
    openSheet("Per0");
    EXPECT_EQ(widget("canvasPersonajePerData", ui::Kind::Input, 0).text, "Ann Vey");
    leaveSheet();
    EXPECT_EQ(backup("Ann"), mistaken);
}

TEST_F(Backups, RestoreTakesBackOnlyAWholeCharacterFileAndChangesNothingOtherwise) {
    std::mt19937 random(7);
    std::string noise(64 * 1024, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    const std::string older = characterText("Ann Old");
    const std::pair<std::string, const char*> refused[] = {
        {noise, "Cannot restore: the backup is not a character file"},
        {older.substr(0, older.size() / 2), "Cannot restore: the backup is not a character file"},
        {std::string(storage::kCharacterFileMaxLines + 1, '\n'),
         "Cannot restore: the backup is too large"},
    };
    writeFile("personajes.data", "Ann\n");
    const std::string today = characterText("Ann Vey");
    writeFile("Ann.data", today);
    std::filesystem::create_directories(dir / "backup");
    start();
    openMenuOf("Per0");
    for (const auto& [bytes, why] : refused) {
        writeFile("backup/Ann.data", bytes);
        const auto before = snapshot(dir);
        // Refused before the question is asked...
        pressMenu(kRestore);
        EXPECT_FALSE(node("canvasConfirmarCopia").shown) << why;
        EXPECT_EQ(message(), why);
        EXPECT_EQ(labelText("canvasMensaje", 1), "Nothing was changed.");
        press("canvasMensaje", 0);
        EXPECT_EQ(snapshot(dir), before) << why;
        // ...and when the backup turned bad while it was shown.
        writeFile("backup/Ann.data", older);
        pressMenu(kRestore);
        ASSERT_TRUE(node("canvasConfirmarCopia").shown) << why;
        writeFile("backup/Ann.data", bytes);
        press("canvasConfirmarCopia", 1);
        EXPECT_EQ(message(), why);
        press("canvasMensaje", 0);
        EXPECT_EQ(snapshot(dir), before) << why;
    }
    // A whole one is restored as ever.
    writeFile("backup/Ann.data", older);
    pressMenu(kRestore);
    press("canvasConfirmarCopia", 1);
    EXPECT_EQ(message(), "Backup restored");
    EXPECT_EQ(readFile("Ann.data"), older);
    EXPECT_EQ(backup("Ann"), today);
}

TEST_F(Backups, CloneCopiesTheBackupAndDeleteRemovesIt) {
    writeFile("personajes.data", "Ann\n");
    writeFile("Ann.data", characterText("Ann Vey"));
    std::filesystem::create_directories(dir / "backup");
    writeFile("backup/Ann.data", "an older Ann\n");
    start();
    openMenuOf("Per0");
    pressMenu(kClone);
    EXPECT_EQ(backup("Ann1"), "an older Ann\n");
    press("canvasMensaje", 0);
    openMenuOf("Per0");
    pressMenu(kDelete);
    press("canvasConfirmar", 1); // the deletion's question, answered Delete
    EXPECT_FALSE(std::filesystem::exists(dir / "backup" / "Ann.data"));
    EXPECT_EQ(backup("Ann1"), "an older Ann\n");
}

} // namespace
