// The roll history of the open character: what each kind of roll keeps, the cap, the list on
// screen, clearing after a question, and the history file following the character through
// leaving, restarting, cloning and deleting.
#include "tests/unit/app_fixture.h"

#include <cstdlib>
#include <ctime>

#include "Scripts/rules/time_text.h"
#include "storage/character_file.h"
#include "storage/roll_history_file.h"

namespace {

// Kestrel: Agility 6 (attribute row 1), an initiative of 2 dice, a skill of pool 9 and a quick
// roll of 3 + 2.
std::string kestrel() {
    // The numbers are chosen so that later totals can be worked out by hand. Entry 11 holds the 8
    // that the initiative adds to its dice, so faces 4 and 2 total 14. The quick roll's "3" and
    // "2" are added, which makes five dice.
    storage::CharacterFile file;
    file.personajeLista = std::vector<std::string>(11);
    file.puntosAtributos[1] = {6, 6};
    file.puntosAtributos[11] = {8, 8};
    file.iniciativas[0] = {2, 6};
    file.listaSkills = {{"Stealth", "4", "9", "false", "false"}};
    file.listaAccesoRapido = {{"Dodge", "3", "2", "0", "0", "0"}};
    return storage::formatCharacterFile(file);
}

// The character files are written before any app runs, so each test calls start() itself once it
// has added its own files. After that the helpers drive the app by its buttons and handlers, and
// the checks read the sheet's history, the rows on screen or the file under play.
class RollHistory : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        writeFile("personajes.data", "Kestrel\nWren\n");
        writeFile("Kestrel.data", kestrel());
        // Wren has the very same figures as Kestrel, so a history that differs between the two
        // comes from the stored rolls and not from the characters.
        writeFile("Wren.data", kestrel());
    }
    // A fatal assertion leaves this helper only, not the test that called it, so a failed open
    // shows up again in later checks.
    void open(const std::string& button = "Per0") {
        ui::input::press(*app.dispatcher, widget(button, ui::Kind::Button, 0));
        ASSERT_TRUE(node("canvasPersonaje").shown);
    }
    // The faces are queued before the roll is made, in the order they are drawn: first the dice of
    // the pool, then the re-rolls. Both panels are closed afterwards so that the next roll starts
    // from a clear screen.
    void roll(const std::vector<int>& faces, const std::function<void()>& how) {
        app.platform.random.queue(faces);
        how();
        call("cerrarLanzarDados");
        call("cerrarMensaje");
    }
    void chooseKind(const std::string& panel, int option) {
        ASSERT_TRUE(ui::input::choose(app.tree, *app.dispatcher,
                                      widget(panel, ui::Kind::Dropdown, 0), option));
    }
    // Showing the panel alone would not do while a parent is hidden, so the walk goes up to the
    // root.
    void showPanel(const std::string& name) {
        for (ui::Node* n = &node(name); n; n = n->parent)
            app.tree.setShown(*n, true);
    }
    // Reads one label of each row, in the order of the rows: 0 is the title, 1 the figures, and 2
    // begins with the re-rolls.
    std::vector<std::string> rowTexts(int label) {
        std::vector<std::string> out;
        for (auto& row : node("padreHistorial").children)
            out.push_back(ui::Tree::widget(*row, ui::Kind::Label, label)->text);
        return out;
    }
    // Read from the sheet and not from the screen, so a test can tell the kept history from the
    // rows drawn of it.
    std::vector<std::string> titles() {
        std::vector<std::string> out;
        for (const auto& r : gm().sheet().rollHistory())
            out.push_back(r.title);
        return out;
    }
    std::filesystem::path historyPath(const std::string& name) {
        return dir / "play" / (name + ".history");
    }
};

TEST_F(RollHistory, EveryKindOfRollIsKeptWithItsFiguresNewestFirst) {
    start();
    open();
    // An attribute, chained: 6 6 1 5 2 1, re-rolls 6 then 3.
    showPanel("canvasPersonajeAtributos");
    // The option is the kind of roll: 0 plain, 1 sixes re-rolled once, 2 sixes chained.
    chooseKind("canvasPersonajeAtributos", 2);
    // Hits are fives and sixes. The pool gives 6, 6 and 5, its two sixes re-roll to 6 and 3, and
    // that new six re-rolls to 3: four hits, two ones and three re-rolls.
    roll({6, 6, 1, 5, 2, 1, 6, 3, 3}, [&] { call("lanzarAtributos", 9); });
    // The skill, plain: nine dice.
    showPanel("canvasPersonajeSkill");
    // Three fives and a six make four hits. The six adds no die because the kind is plain, so nine
    // faces are enough.
    roll({5, 5, 5, 1, 2, 3, 4, 4, 6},
         [&] { app.dispatcher->relay(node("Skill0"), "lanzarSkill"); });
    // The quick roll, re-rolling sixes once: 6 6 1 2 3, re-rolls 6 6.
    showPanel("canvasPersonajeAccesoRapido");
    chooseKind("canvasPersonajeAccesoRapido", 1);
    // Two sixes and their two re-rolls make four hits. The re-rolled sixes are not thrown again,
    // which is why seven faces suffice and the count of re-rolls stays at 2.
    roll({6, 6, 1, 2, 3, 6, 6}, [&] { app.dispatcher->relay(node("AccesoRapido0"), "lanzar"); });
    // The initiative: 8 + 4 + 2.
    roll({4, 2}, [&] { call("lanzarIniciativa", 39); });

    // Fatal, because the checks below index four entries.
    ASSERT_EQ(gm().sheet().rollHistory().size(), 4u);
    using storage::RollKind;
    const auto& h = gm().sheet().rollHistory();
    EXPECT_EQ(h[0].kind, RollKind::Initiative);
    EXPECT_EQ(h[0].total, 14);
    EXPECT_EQ(h[1].kind, RollKind::Once);
    EXPECT_EQ(h[1].rerolls, 2);
    EXPECT_EQ(h[2].kind, RollKind::Plain);
    EXPECT_EQ(h[3].kind, RollKind::Chain);
    EXPECT_EQ(h[3].rerolls, 3);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Initiative", "Dodge", "Stealth", "Agility"}));

    press("sheetTopBar", 1); // the top bar's History button
    ASSERT_TRUE(node("canvasHistorial").shown);
    EXPECT_EQ(labelText("canvasHistorial", 1), "4 rolls, newest first");
    EXPECT_EQ(rowTexts(0), (std::vector<std::string>{"Initiative", "Dodge", "Stealth", "Agility"}));
    EXPECT_EQ(rowTexts(1),
              (std::vector<std::string>{"total 14 \u00b7 2 dice \u00b7 initiative",
                                        "4 hits \u00b7 1 one \u00b7 5 dice \u00b7 sixes once",
                                        "4 hits \u00b7 1 one \u00b7 9 dice \u00b7 plain",
                                        "4 hits \u00b7 2 ones \u00b7 6 dice \u00b7 chain sixes"}));
    // Just the beginning is compared: rfind from position 0 can match nowhere else. The text after
    // it is left open.
    EXPECT_EQ(rowTexts(2)[3].rfind("3 re-rolls \u00b7 ", 0), 0u) << rowTexts(2)[3];
    EXPECT_EQ(node("padreHistorial").height, 400);
    press("canvasHistorial", 1);
    EXPECT_FALSE(node("canvasHistorial").shown);
    // Closing takes the rows away as well as hiding the panel, so the next opening builds them
    // from the history of that moment.
    EXPECT_TRUE(node("padreHistorial").children.empty());
}

// The list shows the history as it stood when it was opened: a roll made while it is open (a
// scripted run can roll behind it) neither shifts the rows made before it nor those made after.
TEST_F(RollHistory, ARollWhileTheListIsOpenLeavesItsRowsAsOpened) {
    start();
    open();
    roll({4, 2}, [&] { call("lanzarIniciativa", 39); });
    showPanel("canvasPersonajeAtributos");
    // Six faces for six dice and none for re-rolls, since the dropdown has not been touched here.
    roll({6, 6, 1, 5, 2, 1}, [&] { call("lanzarAtributos", 9); });
    press("sheetTopBar", 1);
    ASSERT_TRUE(node("canvasHistorial").shown);
    // Only the newest row is made before the roll; the other is made after it.
    EXPECT_EQ(labelText("Hist0", 0), "Agility");
    // Made without roll(), which would also close the panels; here the list has to stay open while
    // the history grows from two entries to three.
    app.platform.random.queue({3, 3});
    call("lanzarIniciativa", 39);
    EXPECT_EQ(rowTexts(0), (std::vector<std::string>{"Agility", "Initiative"}));
    EXPECT_EQ(titles(), (std::vector<std::string>{"Initiative", "Agility", "Initiative"}));
    // Opened again, it shows the roll too.
    call("cerrarLanzarDados");
    press("canvasHistorial", 1);
    press("sheetTopBar", 1);
    EXPECT_EQ(rowTexts(0), (std::vector<std::string>{"Initiative", "Agility", "Initiative"}));
}

TEST_F(RollHistory, KeepsTheLastHundredAndOpensFromTheDicePanel) {
    start();
    open();
    showPanel("canvasPersonajeAtributos");
    for (int i = 0; i < 105; ++i) {
        // Twos are neither hits, ones nor sixes, so each roll draws exactly six faces and leaves
        // none for the next.
        app.platform.random.queue(std::vector<int>(6, 2));
        call("lanzarAtributos", 9);
        // The title of a roll is taken from this label when the roll is made, so the new text
        // names the following roll. Roll 0 is "Agility", and roll 104, the last, is "Agility 103".
        // The cap keeps rolls 5 to 104, so the oldest one left is "Agility 4".
        app.tree.setText(*ui::Tree::widget(node("canvasPersonajeAtributos"), ui::Kind::Label, 7),
                         "Agility " + std::to_string(i));
        call("cerrarLanzarDados");
    }
    ASSERT_EQ(gm().sheet().rollHistory().size(), storage::kRollHistoryCap);
    EXPECT_EQ(gm().sheet().rollHistory().front().title, "Agility 103");
    EXPECT_EQ(gm().sheet().rollHistory().back().title, "Agility 4");
    // No faces are queued, as the outcome does not matter: one more roll pushes the oldest out and
    // the size stays at the cap.
    call("lanzarAtributos", 9); // leaves the dice panel open
    press("canvasLanzarDados", 1);
    ASSERT_TRUE(node("canvasHistorial").shown);
    EXPECT_EQ(node("padreHistorial").children.size(), storage::kRollHistoryCap);
    // Leaving the sheet writes the history, so the file can be read from here on.
    call("atrasPersonaje");
    // The header and a hundred rolls.
    EXPECT_EQ(storage::readRollHistoryFile(historyPath("Kestrel")).size(),
              storage::kRollHistoryCap);
    const std::string file = readFile("play/Kestrel.history");
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 101);
}

TEST_F(RollHistory, SurvivesLeavingRestartingAndAKillAfterATimedSave) {
    start();
    open();
    roll({5, 5}, [&] { call("lanzarIniciativa", 39); });
    call("atrasPersonaje");
    // Leaving empties the history in memory. The roll seen again at the next opening must
    // therefore have come from the file.
    EXPECT_TRUE(gm().sheet().rollHistory().empty());
    // Another character's sheet starts with its own, empty history.
    open("Per1");
    EXPECT_TRUE(gm().sheet().rollHistory().empty());
    call("atrasPersonaje");
    open();
    EXPECT_EQ(titles(), std::vector<std::string>{"Initiative"});
    roll({1, 1}, [&] { call("lanzarIniciativa", 39); });
    app.platform.scheduler.advance(60); // a timed save, then the app is killed
    // Made after the save and never written, so it must be missing after the restart.
    roll({3, 3}, [&] { call("lanzarIniciativa", 39); });

    // The first app is still alive and has not left the sheet, so nothing beyond the timed save
    // has reached the disk, just as after a kill.
    AppContext restarted;
    ui::Device device2;
    ASSERT_EQ(buildApp(restarted, dir, device2), "");
    restarted.controller->start();
    restarted.controller->handlers().deliver("abrirFicheros", std::string("Kestrel"));
    ASSERT_EQ(restarted.controller->sheet().rollHistory().size(), 2u);
    // Newest first: 8 + 1 + 1 is 10, and the older roll is 8 + 5 + 5, or 18. The lost one would
    // have shown 14.
    EXPECT_EQ(restarted.controller->sheet().rollHistory()[0].total, 10);
    EXPECT_EQ(restarted.controller->sheet().rollHistory()[1].total, 18);
}

TEST_F(RollHistory, AMissingOrGarbageHistoryIsEmptyAndNeverStopsTheOpen) {
    std::filesystem::create_directories(dir / "play");
    // Three ways to be unreadable: no header, raw bytes, and a header with another number above a
    // line that would otherwise look like a roll. The second needs its length given, since it
    // begins with a zero byte and would be an empty string without it.
    for (const std::string& garbage :
         {std::string("nonsense\nplain 1 2 3 4 5 6 x\n"), std::string("\0\xff\xfe", 3),
          std::string("roll-history 9\nplain 1 2 3 4 5 6 x\n")}) {
        writeFile("play/Kestrel.history", garbage);
        // A new app for each text, so no history read in one pass can hide the result of the next.
        AppContext fresh;
        ui::Device d;
        ASSERT_EQ(buildApp(fresh, dir, d), "");
        fresh.controller->start();
        fresh.controller->handlers().deliver("abrirFicheros", std::string("Kestrel"));
        EXPECT_TRUE(fresh.tree.find("canvasPersonaje")->shown);
        EXPECT_TRUE(fresh.controller->sheet().rollHistory().empty());
    }
    // Lines that do not read as a roll are skipped, the rest kept.
    writeFile("play/Kestrel.history",
              "roll-history 1\nplain 1 2 3 4 5 0 Sneak\nbogus line\nchain 1 x 3 4 5 0 Bad\n");
    start();
    open();
    // The "chain" line is dropped for the x where a number belongs. The header is the accepted one
    // here, so a bad line costs itself and not the whole file.
    EXPECT_EQ(titles(), std::vector<std::string>{"Sneak"});
}

TEST_F(RollHistory, StartUpRemovesWhatInterruptedSavesOfHistoriesAndBackupsLeft) {
    std::filesystem::create_directories(dir / "play");
    std::filesystem::create_directories(dir / "backup");
    // Leftovers have a leading dot, the name of the file being saved, then ".tmp-" and sixteen hex
    // digits. They must exist before start(), which does the removing.
    writeFile("play/.Kestrel.history.tmp-0123456789abcdef", "roll-history 1\n");
    writeFile("backup/.Kestrel.data.tmp-0123456789abcdef", "1\n");
    writeFile("play/Kestrel.history", "roll-history 1\n");
    // A leading dot alone must not be enough to have a file removed.
    writeFile("play/.notes", "the player's own\n");
    writeFile("backup/Kestrel.data", "1\n");
    start();
    EXPECT_FALSE(std::filesystem::exists(dir / "play" / ".Kestrel.history.tmp-0123456789abcdef"));
    EXPECT_FALSE(std::filesystem::exists(dir / "backup" / ".Kestrel.data.tmp-0123456789abcdef"));
    EXPECT_EQ(readFile("play/Kestrel.history"), "roll-history 1\n");
    EXPECT_EQ(readFile("play/.notes"), "the player's own\n");
    EXPECT_EQ(readFile("backup/Kestrel.data"), "1\n");
}

TEST_F(RollHistory, ClearingAsksFirstAndIsWrittenAtOnce) {
    start();
    open();
    roll({5, 5}, [&] { call("lanzarIniciativa", 39); });
    call("confirmarBorrarHistorial"); // without the question nothing is cleared
    EXPECT_EQ(gm().sheet().rollHistory().size(), 1u);
    call("abrirHistorial");
    press("canvasHistorial", 0); // Clear
    ASSERT_TRUE(node("canvasConfirmarHistorial").shown);
    press("canvasConfirmarHistorial", 0); // Keep
    EXPECT_EQ(gm().sheet().rollHistory().size(), 1u);
    // The list is still open after Keep, so Clear can be pressed again without reopening it.
    press("canvasHistorial", 0);
    press("canvasConfirmarHistorial", 1); // Clear
    EXPECT_TRUE(gm().sheet().rollHistory().empty());
    // Neither a timed save nor leaving the sheet comes between, so the clearing itself wrote the
    // file. It stays in place with its header and no rolls.
    EXPECT_EQ(readFile("play/Kestrel.history"), "roll-history 1\n");
    EXPECT_EQ(labelText("canvasHistorial", 1), "No rolls yet");
    EXPECT_TRUE(node("padreHistorial").children.empty());
}

TEST_F(RollHistory, CloneCopiesTheHistoryAndDeleteRemovesIt) {
    start();
    open();
    roll({5, 5}, [&] { call("lanzarIniciativa", 39); });
    // The clone is made from the files, so the roll has to be on disk first.
    call("atrasPersonaje");
    const std::string kept = readFile("play/Kestrel.history");
    call("abrirMenuPersonaje", "Kestrel");
    call("clonarPersonaje");
    EXPECT_EQ(readFile("play/Kestrel1.history"), kept);
    call("abrirMenuPersonaje", "Kestrel");
    call("eliminarPersonaje");
    press("canvasConfirmar", 1); // the deletion's question, answered Delete
    EXPECT_FALSE(std::filesystem::exists(historyPath("Kestrel")));
    // The clone has a file of its own, which outlives the source's.
    EXPECT_EQ(readFile("play/Kestrel1.history"), kept);
    // No roll reaches a history while no character is on the sheet.
    call("lanzarIniciativa", 39);
    EXPECT_TRUE(gm().sheet().rollHistory().empty());
}

TEST(ShortTimeText, ShowsTheMonthDayAndClockOfTheMoment) {
    const char* zone = std::getenv("TZ");
    // Copied, because setenv may invalidate the text that getenv returned. Afterwards the pointer
    // is used just to tell whether TZ was set at all.
    const std::string saved = zone ? zone : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(shortTimeText(0), "Jan 1, 00:00");
    // A day of 86400 seconds fits 20445 times, leaving 82800, which is 23:00.
    EXPECT_EQ(shortTimeText(1766530800), "Dec 23, 23:00");
    // The last second of a leap day; one more would be March 1.
    EXPECT_EQ(shortTimeText(1709251199), "Feb 29, 23:59");
    // An unset TZ and an empty one mean different things, so each case is put back as it was. The
    // checks above are not fatal, so this runs even when one of them fails.
    if (zone)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

} // namespace
