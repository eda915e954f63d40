// The timed save on the virtual clock, and saving before the app quits.
#include "tests/unit/app_fixture.h"

namespace {

class Autosave : public AppFixture {
  protected:
    void openAnn() {
        start();
        gm().session().nombreArchivo = "Ann";
        gm().session().character.personajeLista = {"first"};
        gm().sheet().iniciarAutoGuardado();
    }
    int saves() { return app.platform.log.count("Guardando"); }
};

TEST_F(Autosave, SavesEverySixtySecondsOnceMoreOnLeavingAndNeverAfter) {
    openAnn();
    app.platform.scheduler.advance(59);
    EXPECT_EQ(saves(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "Ann.data"));
    app.platform.scheduler.advance(66); // 125 seconds in all
    EXPECT_EQ(saves(), 2);
    gm().session().character.personajeLista = {"edited"};
    gm().sheet().detenerAutoGuardado();
    EXPECT_NE(readFile("Ann.data").find("edited"), std::string::npos);
    std::filesystem::remove(dir / "Ann.data");
    app.platform.scheduler.advance(600);
    EXPECT_EQ(saves(), 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "Ann.data"));
    gm().sheet().detenerAutoGuardado(); // nothing runs: nothing is saved
    EXPECT_FALSE(std::filesystem::exists(dir / "Ann.data"));
}

TEST_F(Autosave, AtMostOneRunsAndItSavesTheLastOpenedCharacter) {
    openAnn();
    app.platform.scheduler.advance(30);
    gm().session().nombreArchivo = "Bo";
    gm().sheet().iniciarAutoGuardado();
    EXPECT_EQ(app.platform.scheduler.runningCount(), 1u);
    app.platform.scheduler.advance(45); // 75 seconds since Ann, 45 since Bo
    EXPECT_EQ(saves(), 0);
    app.platform.scheduler.advance(15);
    EXPECT_EQ(saves(), 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "Bo.data"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Ann.data"));
}

TEST_F(Autosave, AFailedSaveKeepsTheTimedSaveRunning) {
    openAnn();
    std::filesystem::create_directories(dir / "Ann.data" / "blocked");
    app.platform.scheduler.advance(60);
    EXPECT_EQ(saves(), 1);
    EXPECT_TRUE(gm().sheet().autoSaveRunning());
    std::filesystem::remove_all(dir / "Ann.data");
    app.platform.scheduler.advance(60);
    EXPECT_TRUE(std::filesystem::exists(dir / "Ann.data"));
}

TEST_F(Autosave, QuittingWithACharacterOpenSavesItFirst) {
    openAnn();
    gm().session().character.personajeLista = {"unsaved edit"};
    press("canvasMenuPrincipal", 2);
    EXPECT_TRUE(device.quitRequested());
    EXPECT_NE(readFile("Ann.data").find("unsaved edit"), std::string::npos);
}

TEST_F(Autosave, QuittingFromTheMainMenuWritesNoCharacter) {
    start();
    gm().session().nombreArchivo = "Ann";
    call("salir");
    EXPECT_FALSE(std::filesystem::exists(dir / "Ann.data"));
}

} // namespace
