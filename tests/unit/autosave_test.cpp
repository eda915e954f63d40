// The timed save on the virtual clock, and saving before the app quits.
#include "tests/unit/app_fixture.h"

namespace {

// Checks when the open character is written to disk, by moving the scheduler's clock by hand
// instead of waiting. Two signs are read: the log, for how often the timed save ran, and the
// character's file, for whether anything was written. The last two tests cover quitting, with and
// without a character open.
class Autosave : public AppFixture {
  protected:
    // Opens Ann, whose file is then taken away: only a save brings it back.
    void openAnn() {
        start();
        storage::CharacterFile ann = blankCharacter();
        ann.personajeLista[0] = "first";
        openCharacter("Ann", ann);
        std::filesystem::remove(dir / "Ann.data");
    }
    // Counts timed runs, not files written: the save on leaving adds nothing to it, while a timed
    // save that fails still does.
    int saves() { return app.platform.log.count("Guardando"); }
};

TEST_F(Autosave, SavesEverySixtySecondsOnceMoreOnLeavingAndNeverAfter) {
    openAnn();
    app.platform.scheduler.advance(59);
    EXPECT_EQ(saves(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "Ann.data"));
    // The clock passes 60 and 120, hence two saves; the next would be due at 180.
    app.platform.scheduler.advance(66); // 125 seconds in all
    EXPECT_EQ(saves(), 2);
    editPersonalData(0, "edited");
    call("atrasPersonaje");
    EXPECT_NE(readFile("Ann.data").find("edited"), std::string::npos);
    std::filesystem::remove(dir / "Ann.data");
    app.platform.scheduler.advance(600);
    EXPECT_EQ(saves(), 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "Ann.data"));
    call("atrasPersonaje"); // nothing runs: nothing is saved
    EXPECT_FALSE(std::filesystem::exists(dir / "Ann.data"));
}

TEST_F(Autosave, AtMostOneRunsAndItSavesTheLastOpenedCharacter) {
    openAnn();
    app.platform.scheduler.advance(30);
    openCharacter("Bo", blankCharacter());
    std::filesystem::remove(dir / "Bo.data");
    EXPECT_EQ(app.platform.scheduler.runningCount(), 1u);
    // Ann's own timer would have fired at 60, inside this step, so zero saves shows that opening
    // Bo restarted the wait.
    app.platform.scheduler.advance(45); // 75 seconds since Ann, 45 since Bo
    EXPECT_EQ(saves(), 0);
    app.platform.scheduler.advance(15);
    EXPECT_EQ(saves(), 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "Bo.data"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Ann.data"));
}

TEST_F(Autosave, AFailedSaveKeepsTheTimedSaveRunning) {
    openAnn();
    // A directory that isn't empty can't be replaced by a file, so the save at 60 fails.
    std::filesystem::create_directories(dir / "Ann.data" / "blocked");
    app.platform.scheduler.advance(60);
    EXPECT_EQ(saves(), 1);
    std::filesystem::remove_all(dir / "Ann.data");
    app.platform.scheduler.advance(60);
    EXPECT_TRUE(std::filesystem::exists(dir / "Ann.data"));
}

TEST_F(Autosave, QuittingWithACharacterOpenSavesItFirst) {
    openAnn();
    editPersonalData(0, "unsaved edit");
    press("canvasMenuPrincipal", 2);
    EXPECT_TRUE(device.quitRequested());
    EXPECT_NE(readFile("Ann.data").find("unsaved edit"), std::string::npos);
}

TEST_F(Autosave, QuittingFromTheMainMenuWritesNoCharacter) {
    start();
    // Only the name is set and no character is opened, so a name alone must not trigger a save.
    gm().session().nombreArchivo = "Ann";
    call("salir");
    EXPECT_FALSE(std::filesystem::exists(dir / "Ann.data"));
}

} // namespace
