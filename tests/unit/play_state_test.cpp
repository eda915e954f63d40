// Play state a player can trust: the marks on the monitors belong to the character, kept in a
// play-state file beside its file at every save and marked again when it opens, through leaving,
// restarting and a kill; a missing or hostile play-state file costs the marks, never the open.
// Monitors follow Body, Willpower and the device rating, keeping the marks that fit.
#include "tests/unit/app_fixture.h"

#include <memory>

#include "Scripts/rules/condition_monitor.h"
#include "storage/character_file.h"
#include "storage/play_state_file.h"
#include "storage/whole_file.h"

namespace {

constexpr ui::Colour kGreen{0, 1, 0, 1};
constexpr ui::Colour kRed{1, 0, 0, 1};
constexpr ui::Colour kGrey{0.5, 0.5, 0.5, 1};
constexpr const char* kMonitors[] = {"condicionFisica", "condicionStun", "condicionMatrix"};

// "G" green, "R" red, "-" grey, "?" anything else, one letter a box.
std::string colours(ui::Tree& tree, const char* group) {
    std::string out;
    ui::Node& monitor = *tree.find(group);
    for (int i = 0; i < ui::Tree::count(monitor, ui::Kind::Button); ++i) {
        const ui::Colour c = ui::Tree::widget(monitor, ui::Kind::Button, i)->traits().colour;
        out += ui::sameColour(c, kGreen)  ? 'G'
               : ui::sameColour(c, kRed)  ? 'R'
               : ui::sameColour(c, kGrey) ? '-'
                                          : '?';
    }
    return out;
}

// A monitor of `open` boxes with the boxes at `marks` red.
std::string shown(int open, std::initializer_list<int> marks) {
    std::string out = std::string(static_cast<std::size_t>(open), 'G') +
                      std::string(static_cast<std::size_t>(monitors::kBoxes - open), '-');
    for (int m : marks)
        out[static_cast<std::size_t>(m)] = 'R';
    return out;
}

class PlayState : public AppFixture {
  protected:
    // Ann: base Body 5 (11 boxes), base Willpower 4 (10 boxes), device rating 6 (11 boxes).
    void writeAnn(const std::string& rating = "6") {
        storage::CharacterFile file;
        file.personajeLista = std::vector<std::string>(9, "");
        file.personajeLista.push_back("Bruised");
        file.personajeLista.push_back(rating);
        file.puntosAtributos[0] = {5, 5};
        file.puntosAtributos[4] = {4, 4};
        file.listaMatrix = std::vector<std::string>(6);
        ASSERT_TRUE(storage::writeCharacterFile(dir / "Ann.data", file).ok);
        writeFile("personajes.data", "Ann\n");
    }
    void writePlayState(const std::string& text) {
        std::filesystem::create_directories(dir / "play");
        writeFile("play/Ann.data", text);
    }
    void pressBox(const char* group, int i) {
        ui::input::press(*app.dispatcher, widget(group, ui::Kind::Button, i));
    }
    std::string colours(const char* group) { return ::colours(app.tree, group); }
    std::int32_t counter(int m) {
        return m == 0   ? gm().sheet().monitorMarks(0)
               : m == 1 ? gm().sheet().monitorMarks(1)
                        : gm().sheet().monitorMarks(2);
    }
    void markAnn() {
        for (int i : {0, 1, 2})
            pressBox("condicionFisica", i);
        pressBox("condicionStun", 4);
        pressBox("condicionMatrix", 10);
    }
    void expectAnnMarked(ui::Tree& tree) {
        EXPECT_EQ(::colours(tree, "condicionFisica"), shown(11, {0, 1, 2}));
        EXPECT_EQ(::colours(tree, "condicionStun"), shown(10, {4}));
        EXPECT_EQ(::colours(tree, "condicionMatrix"), shown(11, {10}));
    }
};

TEST_F(PlayState, MarksComeBackAfterLeavingAndARestartAndTheCharacterFileIsUntouched) {
    writeAnn();
    start();
    call("abrirFicheros", "Ann");
    call("atrasPersonaje");
    const auto characterBytes = storage::readWholeFile(dir / "Ann.data");
    call("abrirFicheros", "Ann");
    markAnn();
    EXPECT_EQ(node("penaltyPhysical").text, "-1 die");
    // The top bar names each penalty that is not zero.
    EXPECT_EQ(node("sheetWounds").text, "Physical -1 die");
    for (int i : {5, 6, 7, 8, 9})
        pressBox("condicionStun", i);
    EXPECT_EQ(node("sheetWounds").text, "Physical -1 die\nStun -2 dice");
    for (int i : {5, 6, 7, 8, 9})
        pressBox("condicionStun", i);
    call("atrasPersonaje");
    EXPECT_EQ(node("sheetWounds").text, "");
    EXPECT_EQ(readFile("play/Ann.data"),
              "play-state 1\n[monitors]\nphysical 0 1 2\nstun 4\nmatrix 10\n");
    EXPECT_EQ(storage::readWholeFile(dir / "Ann.data"), characterBytes);
    // The emptied sheet shows no one's marks.
    EXPECT_EQ(colours("condicionFisica"), shown(0, {}));

    call("abrirFicheros", "Ann");
    expectAnnMarked(app.tree);
    EXPECT_EQ(counter(0), 3);
    EXPECT_EQ(counter(1), 1);
    EXPECT_EQ(counter(2), 1);
    EXPECT_EQ(node("penaltyPhysical").text, "-1 die");

    // A new run of the app on the same directory finds the same marks.
    AppContext again;
    ui::Device device2;
    ASSERT_EQ(buildApp(again, dir, device2), "");
    again.controller->start();
    again.controller->handlers().deliver("abrirFicheros", "Ann");
    expectAnnMarked(again.tree);
    EXPECT_EQ(again.controller->sheet().monitorMarks(0), 3);
}

TEST_F(PlayState, AKillBringsBackTheMarksOfTheLastSave) {
    writeAnn();
    start();
    call("abrirFicheros", "Ann");
    pressBox("condicionFisica", 3);
    app.platform.scheduler.advance(61); // the timed save
    pressBox("condicionFisica", 4);
    pressBox("condicionFisica", 3); // unmarked after the save: the saved mark comes back
    // The app is killed here: nothing more is written.
    AppContext again;
    ui::Device device2;
    ASSERT_EQ(buildApp(again, dir, device2), "");
    again.controller->start();
    again.controller->handlers().deliver("abrirFicheros", "Ann");
    EXPECT_EQ(::colours(again.tree, "condicionFisica"), shown(11, {3}));
    EXPECT_EQ(again.controller->sheet().monitorMarks(0), 1);
    // Going to the background saves, as quitting does.
    gm().guardarAntesDeSalir();
    EXPECT_EQ(readFile("play/Ann.data"), "play-state 1\n[monitors]\nphysical 4\nstun\nmatrix\n");
}

TEST_F(PlayState, AMissingOrHostilePlayStateOpensTheCharacterWithNoMarks) {
    const struct {
        const char* name;
        std::string text; // empty: no file
        std::string physical;
    } cases[] = {
        {"missing", "", shown(11, {})},
        {"garbage", "\xff\xfe garbage\n", shown(11, {})},
        {"another version", "play-state 9\n[monitors]\nphysical 1\n", shown(11, {})},
        {"a bad line", "play-state 1\n[monitors]\nphysical 1 x\n", shown(11, {})},
        {"huge", "play-state 1\n[monitors]\n" + std::string(2 << 20, ' ') + "\n", shown(11, {})},
        // Marks beyond the monitor's size, or its boxes, are dropped with their counts.
        {"beyond the size", "play-state 1\n[monitors]\nphysical 1 10 11 17 900\n",
         shown(11, {1, 10})},
    };
    writeAnn();
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir / "play");
        if (!c.text.empty()) writePlayState(c.text);
        call("abrirFicheros", "Ann");
        EXPECT_TRUE(node("canvasPersonaje").shown);
        EXPECT_EQ(gm().session().nombreArchivo, "Ann");
        EXPECT_EQ(colours("condicionFisica"), c.physical);
        EXPECT_EQ(colours("condicionStun"), shown(10, {}));
        EXPECT_EQ(gm().sheet().monitorMarks(0),
                  static_cast<std::int32_t>(std::count(c.physical.begin(), c.physical.end(), 'R')));
        call("atrasPersonaje");
    }
    // The refusal says why in the debug log.
    EXPECT_EQ(app.platform.log.count("No marks for Ann: cannot read " +
                                     (dir / "play" / "Ann.data").string() + ": longer than " +
                                     std::to_string(storage::kPlayStateMaxBytes) + " bytes"),
              1);
    // A folder where the file should be: the open still succeeds, and so does the character's
    // save, whose marks cannot be written.
    std::filesystem::remove_all(dir / "play");
    std::filesystem::create_directories(dir / "play" / "Ann.data");
    call("abrirFicheros", "Ann");
    EXPECT_TRUE(node("canvasPersonaje").shown);
    EXPECT_TRUE(gm().sheet().guardarFicheros());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "play" / "Ann.data"));
    // The player is told that the marks were not saved.
    EXPECT_TRUE(node("sheetSaveNotice").shown);
    EXPECT_EQ(node("sheetSaveNotice").text.rfind("Not saved: ", 0), 0u);
}

TEST_F(PlayState, MonitorsFollowBodyWillpowerAndTheDeviceRatingKeepingTheMarksThatFit) {
    writeAnn();
    start();
    call("abrirFicheros", "Ann");
    for (int i : {0, 9, 10})
        pressBox("condicionFisica", i);
    pressBox("condicionStun", 9);
    // Body 2 through the attribute editor: 9 boxes, the marks beyond go with their counts.
    struct Case {
        int position; // the row's base value label
        const char* value;
        const char* monitor;
        std::string after;
        std::size_t counter; // the sheet's monitor
        std::int32_t count;
    } cases[] = {
        {5, "2", "condicionFisica", shown(9, {0}), 0, 1},
        {5, "8", "condicionFisica", shown(12, {0}), 0, 1},
        {17, "6", "condicionStun", shown(11, {9}), 1, 1},
        {17, "1", "condicionStun", shown(9, {}), 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.monitor) + " " + c.value);
        call("abrirModificarAtributo", c.position);
        ASSERT_TRUE(node("canvasPersonajeAtributosModificar").shown);
        ASSERT_TRUE(ui::input::type(
            app.tree, widget("canvasPersonajeAtributosModificar", ui::Kind::Input, 0), c.value));
        call("cerrarModificarAtributo");
        EXPECT_EQ(colours(c.monitor), c.after);
        EXPECT_EQ(gm().sheet().monitorMarks(c.counter), c.count);
    }
    // The device rating, kept by the condition lock, resizes the matrix monitor at once.
    pressBox("condicionMatrix", 1);
    pressBox("condicionMatrix", 10);
    call("modificarCondicion");
    ASSERT_TRUE(
        ui::input::type(app.tree, widget("canvasPersonajeCondicion", ui::Kind::Input, 1), "2"));
    call("modificarCondicion");
    EXPECT_EQ(colours("condicionMatrix"), shown(9, {1}));
    EXPECT_EQ(gm().sheet().monitorMarks(2), 1);
    // What was kept is what the next open shows.
    call("atrasPersonaje");
    call("abrirFicheros", "Ann");
    EXPECT_EQ(colours("condicionFisica"), shown(12, {0}));
    EXPECT_EQ(colours("condicionMatrix"), shown(9, {1}));
}

TEST_F(PlayState, NoMarksReachAnotherCharacterOpenedAfterwards) {
    writeAnn();
    storage::CharacterFile bo;
    bo.personajeLista = std::vector<std::string>(11, "");
    bo.puntosAtributos[0] = {1, 1};
    bo.puntosAtributos[4] = {1, 1};
    bo.listaMatrix = std::vector<std::string>(6);
    ASSERT_TRUE(storage::writeCharacterFile(dir / "Bo.data", bo).ok);
    writeFile("personajes.data", "Ann\nBo\n");
    start();
    call("abrirFicheros", "Ann");
    markAnn();
    call("atrasPersonaje");
    call("abrirFicheros", "Bo");
    EXPECT_EQ(colours("condicionFisica"), shown(9, {}));
    // Bo has no device rating: no matrix monitor at all.
    EXPECT_EQ(colours("condicionMatrix"), shown(0, {}));
    for (int m = 0; m < 3; ++m)
        EXPECT_EQ(counter(m), 0) << kMonitors[m];
    call("atrasPersonaje");
    EXPECT_EQ(readFile("play/Bo.data"), "play-state 1\n[monitors]\nphysical\nstun\nmatrix\n");
}

} // namespace

namespace {

TEST_F(PlayState, StartUpRemovesWhatAnInterruptedSaveOfMarksLeft) {
    writeAnn();
    writePlayState("play-state 1\n[monitors]\nphysical 1\n");
    writeFile("play/.Ann.data.tmp-0123456789abcdef", "play-state 1\n[monitors]\nphys");
    start();
    EXPECT_FALSE(std::filesystem::exists(dir / "play" / ".Ann.data.tmp-0123456789abcdef"));
    EXPECT_TRUE(std::filesystem::exists(dir / "play" / "Ann.data"));
    call("abrirFicheros", "Ann");
    EXPECT_EQ(colours("condicionFisica"), shown(11, {1}));
}

} // namespace
