// Printing from the app: the roster menu's character, the sheet as it stands, the whole roster,
// the options kept between runs, and what the player is told when a print cannot be made.
#include "tests/print/pdf_tools.h"
#include "tests/unit/app_fixture.h"

#include <gtest/gtest.h>

#include "storage/character_file.h"
#include "storage/play_state_file.h"

namespace {

using print::test_support::containsPhrase;
using print::test_support::pdfInfo;
using print::test_support::pdfText;

// Drives the app by its buttons and reads back the PDF and the message box. File dialogs are
// answered from a queue, so pick() has to come before the press that opens the dialog. The first
// label of canvasMensaje is the headline, the second the detail.
class Printing : public AppFixture {
  protected:
    // Writes only NAME.data; the roster is a separate file, personajes.data, which the tests write
    // themselves. Both must be there before start() for the character to be listed and readable.
    void writeCharacter(const std::string& name, const std::string& realName) {
        storage::CharacterFile c;
        c.personajeLista = {realName, "31",          "Dwarf", "None", "1200", "0",
                            "",       "Lamplighter", "",      "",     ""};
        c.listaSkills = {{"Lockpicking", "3", "7", "False", "False"}};
        c.puntosAtributos[0] = {5, 5}; // Body 5: a physical monitor of 11 boxes
        ASSERT_TRUE(storage::writeCharacterFile(dir / (name + ".data"), c).ok);
    }
    void pick(const std::filesystem::path& path) { app.platform.scriptedFileDialogs.queue(path); }
    std::string message() { return labelText("canvasMensaje", 0); }
    std::string detail() { return labelText("canvasMensaje", 1); }
};

TEST_F(Printing, TheRosterMenusCharacterPrintsAsItsFilesHoldItWithItsMarks) {
    writeFile("personajes.data", "Ann\n");
    writeCharacter("Ann", "Ann Vey");
    std::filesystem::create_directories(dir / "play");
    storage::PlayState marks;
    // The marks live in a file of their own under play, apart from the character. Three marked
    // boxes with Body 5 give the "3 of 11 marked" looked for below, which shows that both files
    // reached the paper.
    marks.of(storage::MonitorId::Physical) = {0, 1, 2};
    ASSERT_TRUE(storage::writePlayStateFile(dir / "play" / "Ann.data", marks).ok);
    start();
    call("abrirMenuPersonaje", "Ann");
    pick(dir / "Ann.pdf");
    press("canvasMenuPersonaje", 7);
    EXPECT_EQ(message(), "Printed Ann");
    EXPECT_EQ(detail(), "Ann.pdf");
    const std::string text = pdfText(dir / "Ann.pdf");
    EXPECT_TRUE(containsPhrase(text, "Ann Vey")) << text;
    EXPECT_TRUE(containsPhrase(text, "Lockpicking 3 7")) << text;
    EXPECT_TRUE(containsPhrase(text, "3 of 11 marked")) << text;
}

TEST_F(Printing, TheSheetPrintsWhatItShowsNowSavedOrNot) {
    writeFile("personajes.data", "Ann\n");
    writeCharacter("Ann", "Ann Vey");
    start();
    call("abrirFicheros", "Ann");
    // An edit not saved yet is on the paper: the sheet prints as it stands.
    ASSERT_TRUE(app.dispatcher->relay(node("Skill0"), "modificarSkill"));
    // Only the skill's name is typed over, and the ratings 3 and 7 stay. "Knot tying 3 7" can come
    // only from the open sheet, since Ann.data was written with "Lockpicking".
    ui::input::type(app.tree, widget("canvasPersonajeSkillMod", ui::Kind::Input, 0), "Knot tying");
    press("canvasPersonajeSkillMod", 0);
    pick(dir / "sheet.pdf");
    press("sheetTopBar", 2);
    EXPECT_EQ(message(), "Printed Ann");
    EXPECT_TRUE(containsPhrase(pdfText(dir / "sheet.pdf"), "Knot tying 3 7"));
}

TEST_F(Printing, PrintAllPutsTheTickedCharactersInOneFileAndNamesThoseItCannotRead) {
    writeFile("personajes.data", "Ann\nBo\nCy\nDee\n");
    writeCharacter("Ann", "Ann Vey");
    writeCharacter("Cy", "Cy Moor");
    writeCharacter("Dee", "Dee Sorrel");
    // Bo is on the roster, but the second line of the file is no number, so it cannot be read.
    // With Dee unticked, two of the four characters are left to print, and only Bo is named in the
    // message: leaving out Dee was a choice.
    writeFile("Bo.data", "1\nnot a count\n");
    start();
    press("canvasMenuPrincipal", 4);
    ASSERT_TRUE(node("canvasImprimirVarios").shown);
    // Every character is ticked at first; Dee is unticked.
    EXPECT_TRUE(widget("Imprimir0", ui::Kind::Toggle, 0).on);
    EXPECT_EQ(labelText("Imprimir3", 0), "Dee");
    ui::input::switchToggle(app.tree, *app.dispatcher, widget("Imprimir3", ui::Kind::Toggle, 0),
                            false);
    pick(dir / "all.pdf");
    press("canvasImprimirVarios", 1);
    EXPECT_FALSE(node("canvasImprimirVarios").shown);
    EXPECT_EQ(message(), "Printed 2 characters");
    EXPECT_EQ(detail(), "all.pdf · not printed, their files cannot be read: Bo");
    EXPECT_TRUE(containsPhrase(pdfText(dir / "all.pdf", 1), "Ann Vey"));
    const std::string text = pdfText(dir / "all.pdf");
    EXPECT_TRUE(containsPhrase(text, "Cy Moor"));
    // containsPhrase compares whole words, so the attribute "Body" on the sheets does not count as
    // Bo.
    EXPECT_FALSE(containsPhrase(text, "Bo"));
    EXPECT_FALSE(containsPhrase(text, "Dee Sorrel"));
    // Called by name with the list closed, Print all takes every character; Cancel closes the
    // list and prints nothing.
    call("cerrarMensaje");
    pick(dir / "every.pdf");
    call("exportarPdfTodos");
    EXPECT_TRUE(containsPhrase(pdfText(dir / "every.pdf"), "Dee Sorrel"));
    press("canvasMenuPrincipal", 4);
    press("canvasImprimirVarios", 0);
    EXPECT_FALSE(node("canvasImprimirVarios").shown);
    // Closing takes the rows out of the tree and does not merely hide them.
    EXPECT_FALSE(app.tree.exists("Imprimir0"));
    // The phone's Back key closes the list as Cancel does, and goes no further: the main menu
    // stays and the app does not quit.
    call("cerrarMensaje");
    press("canvasMenuPrincipal", 4);
    ui::input::back(*app.dispatcher);
    EXPECT_FALSE(node("canvasImprimirVarios").shown);
    EXPECT_FALSE(app.tree.exists("Imprimir0"));
    EXPECT_TRUE(node("canvasMenuPrincipal").shown);
    EXPECT_FALSE(device.quitRequested());
}

TEST_F(Printing, ACancelledOrUnwritableTargetWritesNothingAndSaysWhy) {
    writeFile("personajes.data", "Ann\n");
    writeCharacter("Ann", "Ann Vey");
    start();
    call("abrirMenuPersonaje", "Ann");
    // With nothing queued the dialog counts as cancelled, which is no error: no message box may
    // open.
    press("canvasMenuPersonaje", 7); // no answer queued: the dialog was cancelled
    EXPECT_FALSE(node("canvasMensaje").shown);
    pick(dir / "no such folder" / "Ann.pdf");
    press("canvasMenuPersonaje", 7);
    EXPECT_EQ(message(), "Cannot print: the file could not be written");
    EXPECT_FALSE(detail().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "no such folder"));
    // A character whose file is gone says so and asks nothing.
    std::filesystem::remove(dir / "Ann.data");
    call("cerrarMensaje");
    press("canvasMenuPersonaje", 7);
    EXPECT_EQ(message(), "Cannot print Ann");
    EXPECT_EQ(detail(), "Its file cannot be read.");
    EXPECT_EQ(app.platform.scriptedFileDialogs.queued(), 0u);
}

TEST_F(Printing, ThePaperAndTheRollsAreSettingsKeptBetweenRuns) {
    writeFile("personajes.data", "Ann\n");
    writeCharacter("Ann", "Ann Vey");
    writeFile("printing.txt", "paper A4\nrolls 0\n");
    start();
    EXPECT_EQ(node("printPaperChoice").text, "Paper: A4");
    // Button 6 switches the paper and button 7 the rolls. Each is pressed once, which takes A4 to
    // Letter and Off to On.
    press("canvasAjustes", 6);
    press("canvasAjustes", 7);
    EXPECT_EQ(node("printPaperChoice").text, "Paper: Letter");
    EXPECT_EQ(node("printRollsChoice").text, "Last rolls: On");
    // Read while the app is still running: the choices are written when they are made, not on
    // leaving.
    EXPECT_EQ(readFile("printing.txt"), "paper Letter\nrolls 1\n");
    call("abrirMenuPersonaje", "Ann");
    pick(dir / "letter.pdf");
    press("canvasMenuPersonaje", 7);
    // The setting must reach the print as well as the label: 612 by 792 points is Letter.
    EXPECT_EQ(pdfInfo(dir / "letter.pdf").width, 612);
    EXPECT_EQ(pdfInfo(dir / "letter.pdf").height, 792);

    // A second app on the same folder plays the next run. It shares no memory with the first, so
    // the paper and the rolls can reach it only through printing.txt.
    AppContext again;
    ui::Device device2;
    ASSERT_EQ(buildApp(again, dir, device2), "");
    again.controller->start();
    EXPECT_EQ(again.tree.find("printPaperChoice")->text, "Paper: Letter");
    EXPECT_EQ(again.controller->printing().settings().includeRolls, true);
}

TEST_F(Printing, AnUnreadableOptionsFileMeansTheDefaultsAndIsNotTrusted) {
    // A folder in the file's place cannot be read as options. The app must still start, with the
    // rolls off, and leave the folder where it is.
    std::filesystem::create_directory(dir / "printing.txt");
    start();
    EXPECT_EQ(node("printRollsChoice").text, "Last rolls: Off");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "printing.txt"));
}

} // namespace
