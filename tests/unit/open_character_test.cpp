// Opening a stored character onto the sheet, and leaving the sheet.
#include "tests/unit/app_fixture.h"

#include "storage/character_file.h"

#include <sys/stat.h>

namespace {

// A small character file written by hand, line by line, as the file layout gives it.
std::string handWritten(const std::string& version = "1") {
    // Only the version line varies. The count stays 11, so a version "0" file holds the same 11
    // general entries, and any further ones must come from the loading code.
    std::string t = version + "\n11\n";
    for (int i = 0; i < 11; ++i)
        t += "g" + std::to_string(i) + "\n";
    t += "21\n";
    // Each row is two lines, a base value and a second value. Row 3 gets "4.5" as its second, so a
    // test can tell the two apart and see that a fraction survives loading and saving.
    for (int r = 0; r < 21; ++r)
        t += std::to_string(r) + "\n" + (r == 3 ? "4.5" : std::to_string(r)) + "\n";
    // Three pairs with no count line before them. The third starts with 3, which the first test
    // reads back as iniciativas[2][0].
    t += "1\n6\n2\n6\n3\n6\n";
    t += "1\nVest\n9\n\n";                  // armor
    t += "0\n0\n0\n0\n";                    // augmentations, contacts, qualities, other gear
    t += "1\nPistols\n4\n8\nFalse\nTrue\n"; // skills
    t += "0\n0\n0\n";                       // spells, melee, ranged
    t += "6\nBike\n\n\n\n\n\n";             // vehicle: one line per field of the vehicle section
    t += "0\n";                             // quick rolls
    t += "6\nm0\nm1\nm2\nm3\nm4\nm5\n";     // matrix
    return t;
}

class OpenCharacter : public AppFixture {
  protected:
    // The roster has to be on disk before a test calls start(). Its line order numbers the
    // buttons: Ann is Per0 and Bo is Per1.
    void SetUp() override {
        AppFixture::SetUp();
        writeFile("personajes.data", "Ann\nBo\n");
    }
    // Both canvases are checked, since a sheet shown while the main menu is still up would not
    // count as having left the menu.
    bool onSheet() { return node("canvasPersonaje").shown && !node("canvasMenuPrincipal").shown; }
};

TEST_F(OpenCharacter, ARosterButtonOpensTheCharacterOnItsPersonalDataSection) {
    writeFile("Ann.data", handWritten());
    start();
    press("Per0", 0);
    EXPECT_TRUE(onSheet());
    EXPECT_TRUE(node("canvasPersonajePerDesCon").shown);
    EXPECT_TRUE(node("canvasPersonajePerData").shown);
    EXPECT_FALSE(node("canvasPersonajeAtrCon").shown);
    EXPECT_FALSE(node("canvasPersonajeDescrip").shown);
    EXPECT_EQ(gm().session().nombreArchivo, "Ann");
    EXPECT_EQ(gm().session().character.personajeLista.size(), 11u);
    EXPECT_EQ(gm().session().character.listaSkills,
              (storage::CharacterFile::Records{{"Pistols", "4", "8", "False", "True"}}));
    EXPECT_EQ(gm().session().character.iniciativas[2][0], 3);
    // Attribute rows take three labels each and the base value of row 0 is label 5, so row 3 has
    // its base at 5 + 3 * 3 = 14 and its second value at 15.
    EXPECT_EQ(labelText("canvasPersonajeAtributos", 14), "3");
    EXPECT_EQ(labelText("canvasPersonajeAtributos", 15), "4.5");
    EXPECT_EQ(labelText("canvasPersonajeAtributos", 49), "3D6");
    EXPECT_EQ(app.platform.log.count("Personaje 1"), 1);
    // The numbers in these log lines match the counts in handWritten(): 21 attribute rows, one
    // skill and six matrix lines.
    EXPECT_EQ(app.platform.log.count("Ati 21"), 1);
    EXPECT_EQ(app.platform.log.count("Skill 1"), 1);
    EXPECT_EQ(app.platform.log.count("Mat6"), 1);
    EXPECT_TRUE(timedSaveRuns());
}

TEST_F(OpenCharacter, LeavingTheSheetWritesTheHandWrittenFileBackByteForByte) {
    writeFile("Ann.data", handWritten());
    start();
    press("Per0", 0);
    app.platform.scheduler.advance(10);
    // With the file gone, the bytes compared below can only come from the save made on leaving.
    // Otherwise the untouched original would pass the test even if nothing was written.
    std::filesystem::remove(dir / "Ann.data");
    call("atrasPersonaje");
    EXPECT_EQ(readFile("Ann.data"), handWritten());
    EXPECT_TRUE(node("canvasMenuPrincipal").shown);
    EXPECT_FALSE(node("canvasPersonaje").shown);
    EXPECT_EQ(rosterLabels(), (std::vector<std::string>{"Ann", "Bo"}));
    EXPECT_FALSE(timedSaveRuns());
}

TEST_F(OpenCharacter, AnOlderFileOpensWithTwoMoreEmptyGeneralEntriesAndSavesAsCurrent) {
    writeFile("Ann.data", handWritten("0"));
    start();
    press("Per0", 0);
    // The 11 entries of the file plus two added on opening make 13. Index 10 is still the last one
    // read, and index 12 is the last one added.
    ASSERT_EQ(gm().session().character.personajeLista.size(), 13u);
    EXPECT_EQ(gm().session().character.personajeLista[10], "g10");
    EXPECT_EQ(gm().session().character.personajeLista[12], "");
    EXPECT_EQ(app.platform.log.count("g10"), 1);
    call("atrasPersonaje");
    // Five characters cover the first two lines: version 1, then the new count 13.
    EXPECT_EQ(readFile("Ann.data").substr(0, 5), "1\n13\n");
}

TEST_F(OpenCharacter, AFileThatCannotBeOpenedSaysWhyAndIsNeverWritten) {
    // A sibling of the test directory, not a child, so the link to it really leaves the app's
    // folder. It has to be removed separately at the end.
    const std::filesystem::path outside = dir.string() + "-outside";
    std::filesystem::create_directories(outside);
    // The link's target is a valid character, so its contents cannot be the reason for the
    // refusal.
    std::ofstream(outside / "Dee.data") << handWritten();
    writeFile("personajes.data", "Ann\nBo\nCy\nDee\nFay\n../Eve\n");
    writeFile("Bo.data", "1\nnot a count\n");
    // Opening a FIFO for reading normally blocks until a writer appears, so code that simply
    // opened this file would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((dir / "Cy.data").c_str(), 0644), 0);
    std::filesystem::create_symlink(outside / "Dee.data", dir / "Dee.data");
    // Blank lines only, one more than the limit.
    writeFile("Fay.data", std::string(storage::kCharacterFileMaxLines + 1, '\n'));
    start();
    const std::pair<const char*, const char*> cases[] = {
        {"Per0", "Its file is missing."},
        {"Per1", "Its file is damaged."},
        {"Per2", "Its file is not a plain file."},
        {"Per3", "Its file is a link to a file outside the app's folder."},
        {"Per4", "Its file has too many lines."},
        {"Per5", "Its name cannot be a file's name."},
    };
    for (const auto& [button, why] : cases) {
        press(button, 0);
        EXPECT_FALSE(onSheet()) << button;
        EXPECT_TRUE(node("canvasMenuPrincipal").shown);
        EXPECT_TRUE(node("canvasMensaje").shown) << button;
        EXPECT_EQ(labelText("canvasMensaje", 0), "This character cannot be opened") << button;
        EXPECT_EQ(labelText("canvasMensaje", 1), why) << button;
        // No backup: nothing more to offer.
        EXPECT_FALSE(node("canvasMenuPersonaje").shown) << button;
        // Closing the message makes the next pass prove that its own press showed one.
        press("canvasMensaje", 0);
    }
    // Both a long wait and quitting give a save its chance to run. After six refused opens,
    // neither may create Ann's file or alter Bo's damaged one.
    app.platform.scheduler.advance(600);
    call("salir");
    EXPECT_FALSE(std::filesystem::exists(dir / "Ann.data"));
    EXPECT_EQ(readFile("Bo.data"), "1\nnot a count\n");
    EXPECT_EQ(app.platform.log.count("Guardando"), 0);
    std::filesystem::remove_all(outside);
}

TEST_F(OpenCharacter, ACharacterThatCannotBeOpenedOffersAWholeBackupOnItsMenu) {
    // Bo has a damaged file and a damaged backup, while Ann has no file but a good backup, so the
    // two differ in whether a restore is offered.
    writeFile("Bo.data", "1\nnot a count\n");
    std::filesystem::create_directories(dir / "backup");
    writeFile("backup/Ann.data", handWritten());
    writeFile("backup/Bo.data", "not a character either\n");
    start();
    press("Per0", 0);
    EXPECT_EQ(labelText("canvasMensaje", 0), "This character cannot be opened");
    EXPECT_EQ(labelText("canvasMensaje", 1),
              "Its file is missing. A backup is kept: tap Restore backup.");
    // Beneath the message, the menu of that character with its Restore backup.
    EXPECT_TRUE(node("canvasMenuPersonaje").shown);
    EXPECT_EQ(labelText("canvasMenuPersonaje", 0), "Ann");
    press("canvasMensaje", 0);
    EXPECT_EQ(widget("canvasMenuPersonaje", ui::Kind::Button, 6).text, "Restore backup");
    press("canvasMenuPersonaje", 6);
    press("canvasConfirmarCopia", 1);
    EXPECT_EQ(labelText("canvasMensaje", 0), "Backup restored");
    press("canvasMensaje", 0);
    // Restoring only puts the file back. The character is then opened by the first button of the
    // same menu.
    press("canvasMenuPersonaje", 0);
    EXPECT_TRUE(onSheet());
    call("atrasPersonaje");
    // A backup that is no character is not offered.
    press("Per1", 0);
    EXPECT_EQ(labelText("canvasMensaje", 1), "Its file is damaged.");
    EXPECT_FALSE(node("canvasMenuPersonaje").shown);
}

TEST_F(OpenCharacter, TheRosterMenuOpensOnlyWhenTheFileReads) {
    writeFile("Bo.data", handWritten());
    start();
    // Ann has no file here, so the menu must stay up behind the message. Bo's file reads, so his
    // menu gives way to the sheet.
    call("abrirMenuPersonaje", "Ann");
    press("canvasMenuPersonaje", 0);
    EXPECT_TRUE(node("canvasMenuPersonaje").shown);
    EXPECT_FALSE(onSheet());
    EXPECT_EQ(labelText("canvasMensaje", 1), "Its file is missing.");
    press("canvasMensaje", 0);
    call("abrirMenuPersonaje", "Bo");
    press("canvasMenuPersonaje", 0);
    EXPECT_FALSE(node("canvasMenuPersonaje").shown);
    EXPECT_TRUE(onSheet());
}

TEST_F(OpenCharacter, OpeningOneCharacterAfterAnotherKeepsNothingOfTheFirst) {
    writeFile("Ann.data", handWritten());
    storage::CharacterFile bo;
    // Bo has the same 11 general entries and six matrix lines as Ann but no skills or armor, so
    // anything found in those lists would be left over from her.
    bo.personajeLista = std::vector<std::string>(11, "b");
    bo.listaMatrix = std::vector<std::string>(6);
    ASSERT_TRUE(storage::writeCharacterFile(dir / "Bo.data", bo).ok);
    start();
    press("Per0", 0);
    call("atrasPersonaje");
    press("Per1", 0);
    EXPECT_TRUE(gm().session().character.listaSkills.empty());
    EXPECT_TRUE(gm().session().character.listaArmor.empty());
    // This label showed 4.5 for Ann's row 3.
    EXPECT_EQ(labelText("canvasPersonajeAtributos", 15), "0");
    // A second running task would mean that Ann's timed save outlived her sheet.
    EXPECT_EQ(app.platform.scheduler.runningCount(), 1u);
    app.platform.scheduler.advance(60);
    // Her file must keep its own bytes while Bo is open, which would fail if a save wrote his data
    // under her name.
    EXPECT_EQ(readFile("Ann.data"), handWritten());
}

} // namespace
