// The roster menu: delete, clone and send, through the menu's buttons.
#include "tests/unit/app_fixture.h"

namespace {

// The tests write the roster and character files first, start the app, then work the menu by
// button position. Results are read from three places: the roster in memory, the buttons on screen
// and the files on disk.
class RosterMenu : public AppFixture {
  protected:
    void openMenuOf(const std::string& button) {
        // The roster button's second press, as a long press on its card.
        ui::input::longPress(*app.dispatcher, widget(button, ui::Kind::Button, 0));
    }
    // The values are the positions of the buttons in the panel, passed on as they are, so the
    // order must follow the layout.
    enum Button { kOpen, kClone, kSend, kDelete, kClose };
    void pressMenu(Button b) { press("canvasMenuPersonaje", b); }
    // The question asked before a deletion: Cancel is button 0, Delete button 1.
    enum Answer { kCancel, kConfirm };
    void answer(Answer a) { press("canvasConfirmar", a); }
    // Makes the folder first, since a stream does not create one. Binary mode keeps the line ends
    // as given, which matters when the copies are compared byte for byte.
    void writePlayState(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir / "play");
        std::ofstream(dir / "play" / (name + ".data"), std::ios::binary) << text;
    }
};

TEST_F(RosterMenu, OpensFromTheRosterButtonWithTheCharactersName) {
    // Neither name has a character file: the menu needs just the roster to open.
    writeFile("personajes.data", "Ann\nBo\n");
    start();
    openMenuOf("Per1");
    EXPECT_TRUE(node("canvasMenuPersonaje").shown);
    EXPECT_EQ(labelText("canvasMenuPersonaje", 0), "Bo");
    EXPECT_EQ(gm().session().nombreArchivo, "Bo");
    pressMenu(kClose);
    EXPECT_FALSE(node("canvasMenuPersonaje").shown);
}

TEST_F(RosterMenu, ClonesAppendAFreshNumberedNameAndCopyTheFileLineForLine) {
    // "Ann1x" begins like the first clone's name but must not count as taking it, as names are
    // compared whole.
    writeFile("personajes.data", "Ann\nAnn1x\n");
    // One line ends in CR LF and the others in LF, so a copy that made the line ends uniform would
    // fail the comparison with Ann2.data.
    writeFile("Ann.data", "0\n1\nold\r\nkept\n");
    const std::string marks = "play-state 1\n[monitors]\nphysical 0 3\nstun\nmatrix\n";
    writePlayState("Ann", marks);
    start();
    openMenuOf("Per0");
    pressMenu(kClone);
    // The clone is named and the menu of its source closes.
    EXPECT_EQ(labelText("canvasMensaje", 0), "Successfully completed");
    EXPECT_EQ(labelText("canvasMensaje", 1), "New character: Ann1");
    EXPECT_FALSE(node("canvasMenuPersonaje").shown);
    // Cloning does not move the session on to the new character; the source stays the chosen one.
    EXPECT_EQ(gm().session().nombreArchivo, "Ann");
    // The first clone closed the menu, so it has to be opened again. Ann1 is now taken and the
    // next free number is 2.
    openMenuOf("Per0");
    pressMenu(kClone);
    EXPECT_EQ(labelText("canvasMensaje", 0), "Successfully completed");
    EXPECT_EQ(labelText("canvasMensaje", 1), "New character: Ann2");
    // A later message of its own shows no detail of the clone's.
    call("mostrarMensaje", "This option is temporarily unavailable");
    EXPECT_EQ(labelText("canvasMensaje", 1), "");
    EXPECT_EQ(gm().shell().roster(), (std::vector<std::string>{"Ann", "Ann1x", "Ann1", "Ann2"}));
    EXPECT_EQ(readFile("personajes.data"), "Ann\nAnn1x\nAnn1\nAnn2\n");
    EXPECT_EQ(readFile("Ann2.data"), readFile("Ann.data"));
    EXPECT_EQ(labelText("Per3", 0), "Ann2");
    // Each clone has the marks of its source.
    EXPECT_EQ(readFile("play/Ann1.data"), marks);
    EXPECT_EQ(readFile("play/Ann2.data"), marks);
    // Cloning a clone appends to its name.
    call("abrirMenuPersonaje", "Ann1");
    pressMenu(kClone);
    // The digit in the name is not counted up: "Ann1" with a 1 added is "Ann11", even though Ann2
    // exists.
    EXPECT_EQ(gm().shell().roster().back(), "Ann11");
}

// Ann is in the roster but has no file to copy. The clone then stops before a name is added, a
// file appears or a success message is shown.
TEST_F(RosterMenu, CloningAnUnreadableCharacterChangesNothing) {
    writeFile("personajes.data", "Ann\n");
    start();
    openMenuOf("Per0");
    pressMenu(kClone);
    EXPECT_EQ(gm().shell().roster(), (std::vector<std::string>{"Ann"}));
    EXPECT_FALSE(std::filesystem::exists(dir / "Ann1.data"));
    EXPECT_FALSE(node("canvasMensaje").shown);
}

TEST_F(RosterMenu, DeletingRemovesTheFileAndTheNameAndRebuildsTheButtons) {
    writeFile("personajes.data", "Ann\nBo\nCy\n");
    for (const char* f : {"Ann.data", "Bo.data", "Cy.data"})
        writeFile(f, "1\n0\n");
    writePlayState("Bo", "play-state 1\n[monitors]\nstun 1\n");
    start();
    openMenuOf("Per1");
    // Delete asks first; Cancel changes nothing and leaves the menu as it was.
    pressMenu(kDelete);
    EXPECT_TRUE(node("canvasConfirmar").shown);
    EXPECT_EQ(labelText("canvasConfirmar", 0), "Delete Bo? Its file is removed.");
    answer(kCancel);
    EXPECT_FALSE(node("canvasConfirmar").shown);
    EXPECT_TRUE(std::filesystem::exists(dir / "Bo.data"));
    EXPECT_EQ(readFile("personajes.data"), "Ann\nBo\nCy\n");
    EXPECT_TRUE(node("canvasMenuPersonaje").shown);
    EXPECT_FALSE(node("canvasMensaje").shown);
    // Pressed without reopening the menu, which works because Cancel left it open.
    pressMenu(kDelete);
    answer(kConfirm);
    EXPECT_FALSE(node("canvasConfirmar").shown);
    EXPECT_FALSE(std::filesystem::exists(dir / "Bo.data"));
    // The marks go with the character, so a later Bo cannot inherit them.
    EXPECT_FALSE(std::filesystem::exists(dir / "play" / "Bo.data"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Ann.data"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Cy.data"));
    EXPECT_EQ(readFile("personajes.data"), "Ann\nCy\n");
    EXPECT_EQ(rosterLabels(), (std::vector<std::string>{"Ann", "Cy"}));
    EXPECT_FALSE(node("canvasMenuPersonaje").shown);
    EXPECT_EQ(labelText("canvasMensaje", 0), "Successfully completed");
    // A character whose file is already gone still leaves the roster.
    openMenuOf("Per1");
    // Removed while the menu is already open, so the deletion itself meets the missing file.
    std::filesystem::remove(dir / "Cy.data");
    pressMenu(kDelete);
    answer(kConfirm);
    EXPECT_EQ(gm().shell().roster(), (std::vector<std::string>{"Ann"}));
}

// The data directory is one level below the test's own, so "../victim" with ".data" added would
// lead to a real file outside it. That file shows whether the name was ever followed.
TEST_F(RosterMenu, ANameThatIsNotAPlainFileNameNeverReachesOutsideTheDataDirectory) {
    const auto data = dir / "data";
    std::filesystem::create_directories(data);
    std::ofstream(dir / "victim.data") << "keep me\n";
    std::ofstream(data / "personajes.data") << "../victim\n";
    start(data);
    openMenuOf("Per0");
    pressMenu(kClone);
    // The clone is refused and the roster keeps its single entry. The menu is still open for the
    // deletion.
    EXPECT_EQ(gm().shell().roster().size(), 1u);
    pressMenu(kDelete);
    answer(kConfirm);
    EXPECT_TRUE(std::filesystem::exists(dir / "victim.data"));
    // Deleting still drops the name from the roster, so an entry that can never be opened does not
    // stay for good.
    EXPECT_TRUE(gm().shell().roster().empty());
}

TEST_F(RosterMenu, SendOnlySaysItIsUnavailable) {
    writeFile("personajes.data", "Ann\n");
    start();
    openMenuOf("Per0");
    pressMenu(kSend);
    EXPECT_EQ(labelText("canvasMensaje", 0), "This option is temporarily unavailable");
    EXPECT_TRUE(node("canvasMenuPersonaje").shown);
    EXPECT_EQ(readFile("personajes.data"), "Ann\n");
}

} // namespace
