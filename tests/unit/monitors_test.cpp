// The condition monitors on the real layout: their sizes from Body, Willpower and the condition
// field, box presses in every colour through the boxes' relays, the counters, the condition
// panel's edit lock, and what opening a character does to all of them.
#include "tests/unit/app_fixture.h"

#include <climits>
#include <cmath>
#include <limits>

#include "Scripts/rules/condition_monitor.h"
#include "storage/character_file.h"

namespace {

// Each test drives the started application from outside and reads the outcome from the widget tree
// and the sheet's mark counters. A character file is written, abrirFicheros loads it and paints
// the boxes, then presses or handler calls change them. A box's colour is its state: colours()
// turns a row into letters, which are compared with painted() or a literal. The counters are kept
// apart from the colours, so both are checked where marks move. setMarks plants a counter value
// beforehand, so that a missing reset or a stray change shows.
constexpr ui::Colour kGreen{0, 1, 0, 1};
constexpr ui::Colour kRed{1, 0, 0, 1};
constexpr ui::Colour kGrey{0.5, 0.5, 0.5, 1};

// The rows run physical, stun, matrix. That order must match the counter indexes, because several
// tests pass a bare 0, 1 or 2 to setMarks and monitorMarks.
struct Monitor {
    const char* group;
    const char* penaltyLabel;
    std::size_t counter; // the sheet's monitor whose marks it counts
};
const Monitor kMonitors[] = {
    {"condicionFisica", "penaltyPhysical", 0},
    {"condicionStun", "penaltyStun", 1},
    {"condicionMatrix", "penaltyMatrix", 2},
};

class Monitors : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        start();
    }
    ui::Node& box(const char* group, int i) { return widget(group, ui::Kind::Button, i); }
    void pressBox(const char* group, int i) { ui::input::press(*app.dispatcher, box(group, i)); }
    // "G" green, "R" red, "-" grey, "?" anything else, one letter a box.
    std::string colours(const char* group) {
        std::string out;
        for (int i = 0; i < ui::Tree::count(node(group), ui::Kind::Button); ++i) {
            const ui::Colour c = box(group, i).traits().colour;
            // The comparison is the toolkit's own tolerant one, so a box with 0.000001 of blue
            // still reads as G and not as ?.
            out += ui::sameColour(c, kGreen)  ? 'G'
                   : ui::sameColour(c, kRed)  ? 'R'
                   : ui::sameColour(c, kGrey) ? '-'
                                              : '?';
        }
        return out;
    }
    static std::string painted(int green) {
        // A green count outside the row would break both string lengths: 19 would leave 18 - 19 =
        // -1 grey boxes, which converts to a huge unsigned length.
        green = std::clamp(green, 0, monitors::kBoxes);
        return std::string(green, 'G') + std::string(monitors::kBoxes - green, '-');
    }
    // Field 0 is the free condition text and field 1 the number that sizes the matrix monitor.
    // They mirror entries 9 and 10 of personajeLista.
    ui::Node& conditionField(int k) {
        return widget("canvasPersonajeCondicion", ui::Kind::Input, k);
    }
    // A character file with base Body, base Willpower and the two condition texts.
    void writeCharacter(const std::string& name, double body, double willpower,
                        const std::string& matrixValue) {
        storage::CharacterFile file;
        file.personajeLista = std::vector<std::string>(9, "");
        file.personajeLista.push_back("Bruised");
        file.personajeLista.push_back(matrixValue);
        file.puntosAtributos[0] = {body, body};
        file.puntosAtributos[4] = {willpower, willpower};
        file.listaMatrix = std::vector<std::string>(6);
        // A failed assertion returns from this helper alone; the calling test carries on with the
        // failure recorded.
        ASSERT_TRUE(storage::writeCharacterFile(dir / (name + ".data"), file).ok);
    }
};

TEST_F(Monitors, EachGroupHoldsEnoughSwatchBoxesForItsLargestSizeEachWithItsRelay) {
    const char* relayMethods[] = {"cambiarEstadoFisico", "cambiarEstadoStun",
                                  "cambiarEstadoMatrix"};
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(kMonitors[m].group);
        ASSERT_EQ(ui::Tree::count(node(kMonitors[m].group), ui::Kind::Button), monitors::kBoxes);
        for (int i = 0; i < monitors::kBoxes; ++i) {
            const ui::Node& b = box(kMonitors[m].group, i);
            EXPECT_EQ(b.traits().style, "swatch monitor");
            EXPECT_EQ(b.traits().relay, "botonesCondiciona");
            // The three groups share one relay name, so the bound method is what tells their
            // presses apart.
            EXPECT_EQ(b.traits().binding.method, relayMethods[m]);
            EXPECT_GE(b.traits().rect.w, 72);
        }
    }
    // The largest value that still fits the row: 2 * 18 - 16 = 20, and 8 + 20 / 2 = 18 boxes.
    EXPECT_EQ(monitors::size(2 * monitors::kBoxes - 16), monitors::kBoxes);
}

TEST_F(Monitors, OpeningPaintsEightPlusHalfTheValueRoundedUpAndZeroesTheCounter) {
    // Halving truncates toward zero and an odd value then adds one, also below zero: 5 gives 8 + 2
    // + 1 = 11, -1 gives 8 + 0 + 1 = 9, -3 gives 8 - 1 + 1 = 8 and -4 gives 8 - 2 = 6. The green
    // counts are those visible in an 18-box row, so 21 is listed with 18 although its size is 19.
    struct Case {
        std::int32_t v;
        int green;
    } cases[] = {{0, 8},   {1, 9},   {2, 9},        {3, 10},      {4, 10},
                 {5, 11},  {6, 11},  {-1, 9},       {-3, 8},      {-4, 6},
                 {20, 18}, {21, 18}, {INT_MAX, 18}, {INT_MIN, 0}, {-16, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        // Five marks are planted in each round, so a counter of 0 after opening proves the reset.
        setMarks(1, 5);
        writeCharacter("Ann", 1, c.v, "");
        call("abrirFicheros", "Ann");
        EXPECT_EQ(colours("condicionStun"), painted(c.green));
        EXPECT_EQ(gm().sheet().monitorMarks(1), 0);
    }
    // size() is not limited to the row. INT_MAX is odd, hence the extra 1; halving before adding
    // keeps the sum in range, where INT_MAX + 1 would overflow.
    EXPECT_EQ(monitors::size(INT_MAX), 8 + INT_MAX / 2 + 1);
    EXPECT_EQ(monitors::size(INT_MIN), 8 + INT_MIN / 2);
}

TEST_F(Monitors, BodyAndWillpowerSizeTheFirstTwoWhateverNumberTheTableHolds) {
    // The fraction is dropped before the size rule applies: 5.9 becomes 5 and gives 11, -2.5
    // becomes -2 and gives 8 - 1 = 7. Numbers beyond the int range end at its limits, so 1e300
    // fills the row and -1e300 leaves it all grey.
    struct Case {
        double body, willpower;
        int bodyGreen, willpowerGreen;
    } cases[] = {
        {5, 4, 11, 10},  {5.9, 4.99, 11, 10}, // truncated toward zero
        {-2.5, 0, 7, 8}, {0, 1e300, 8, 18},   {-1e300, 3, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        writeCharacter("Ann", c.body, c.willpower, "");
        call("abrirFicheros", "Ann");
        EXPECT_EQ(colours("condicionFisica"), painted(c.bodyGreen));
        EXPECT_EQ(colours("condicionStun"), painted(c.willpowerGreen));
    }
    // No file holds a value that is no number; the rule still sizes one as 0.
    EXPECT_EQ(monitors::wholeValue(std::nan("")), 0);
    // Casting an infinity, a NaN or 1e300 straight to int is undefined in C++, so the value has to
    // be tested and limited before it is converted.
    EXPECT_EQ(monitors::wholeValue(-std::numeric_limits<double>::infinity()), INT_MIN);
}

TEST_F(Monitors, PressingAGreenOrRedBoxFlipsItAndMovesItsOwnCounterAGreyBoxDoesNothing) {
    for (const Monitor& m : kMonitors) {
        SCOPED_TRACE(m.group);
        writeCharacter("Ann", 2, 2, "2"); // 9 green, 9 grey in each
        call("abrirFicheros", "Ann");
        // The other counters get 7, a value this test's own presses do not reach, so a press that
        // lands on the wrong monitor shows as 6 or 8.
        for (const Monitor& other : kMonitors)
            if (&other != &m) setMarks(other.counter, 7);
        pressBox(m.group, 0);
        pressBox(m.group, 1);
        EXPECT_EQ(colours(m.group), "RRGGGGGGG---------");
        EXPECT_EQ(gm().sheet().monitorMarks(m.counter), 2);
        pressBox(m.group, 1); // red back to green
        EXPECT_EQ(colours(m.group), "RGGGGGGGG---------");
        EXPECT_EQ(gm().sheet().monitorMarks(m.counter), 1);
        // A grey box beyond the monitor's size does nothing, however often it is pressed, and
        // the penalty keeps following the red boxes.
        for (int i = 0; i < 3; ++i)
            pressBox(m.group, 12);
        EXPECT_EQ(colours(m.group), "RGGGGGGGG---------");
        EXPECT_EQ(gm().sheet().monitorMarks(m.counter), 1);
        // Almost green is green under the toolkit's colour equality.
        app.tree.setColour(box(m.group, 2), ui::Colour{0, 1, 0.000001, 1});
        pressBox(m.group, 2);
        EXPECT_EQ(colours(m.group), "RGRGGGGGG---------");
        EXPECT_EQ(gm().sheet().monitorMarks(m.counter), 2);
        // Each monitor's boxes move only its own counter.
        for (const Monitor& other : kMonitors)
            if (&other != &m) {
                EXPECT_EQ(gm().sheet().monitorMarks(other.counter), 7) << other.group;
            }
    }
}

TEST_F(Monitors, TheHeadingShowsTheDiceEveryFullThreeMarksTakeOff) {
    // The counter is divided by three, truncating toward zero, and the sign is turned round: 5 / 3
    // = 1 gives "-1 die", -2 / 3 = 0 gives no text and -7 / 3 = -2 gives "+2 dice".
    struct Case {
        std::int32_t counter;
        const char* text;
    } cases[] = {{0, ""},        {2, ""},  {3, "-1 die"},  {5, "-1 die"},
                 {6, "-2 dice"}, {-2, ""}, {-3, "+1 die"}, {-7, "+2 dice"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        setMarks(2, 0);
        // The handler adds its argument to the counter, so starting from 0 leaves exactly
        // c.counter there.
        call("modificarPenalizadorMatrix", c.counter);
        EXPECT_EQ(labelText("canvasPersonajeCondicion", 0), "Physical");
        EXPECT_EQ(node("penaltyMatrix").text, c.text);
    }
}

TEST_F(Monitors, CountersWrapInsteadOfOverflowing) {
    setMarks(0, INT32_MAX);
    // INT32_MAX + 1 has to come out as INT32_MIN. A plain signed addition would be undefined here,
    // so any change to the sum must keep the wrap.
    call("modificarPenalizadorFisico", 1);
    EXPECT_EQ(gm().sheet().monitorMarks(0), INT32_MIN);
    call("modificarPenalizadorFisico", -1);
    EXPECT_EQ(gm().sheet().monitorMarks(0), INT32_MAX);
    EXPECT_EQ(node("penaltyPhysical").text, "-" + std::to_string(INT32_MAX / 3) + " dice");
}

TEST_F(Monitors, TheMatrixMonitorFollowsConditionFieldOneOnlyWhenItHoldsAWholeNumber) {
    writeCharacter("Ann", 1, 1, "2");
    call("abrirFicheros", "Ann");
    pressBox("condicionMatrix", 0);
    const std::string marked = colours("condicionMatrix");
    // Empty or not a number: the monitor keeps its boxes and its counter.
    for (const char* text : {"", "six", "6.5", " ", "99999999999"}) {
        SCOPED_TRACE(text);
        // 99999999999 is whole but does not fit in 32 bits. 6.5 is refused outright, not cut to 6
        // as a Body value would be.
        app.tree.setText(conditionField(1), text);
        call("calcularMonitorMatriz");
        EXPECT_EQ(colours("condicionMatrix"), marked);
        EXPECT_EQ(gm().sheet().monitorMarks(2), 1);
    }
    // A whole number resizes the monitor and keeps the marks that still fit.
    app.tree.setText(conditionField(1), " 6 ");
    // Blanks around the number are accepted. The panel's buttons count in order: the 3 * 18 = 54
    // boxes take 0 to 53, so Apply is 54 and the lock 55.
    press("canvasPersonajeCondicion", 3 * monitors::kBoxes); // the Apply button
    EXPECT_EQ(colours("condicionMatrix"), "R" + painted(11).substr(1));
    EXPECT_EQ(gm().sheet().monitorMarks(2), 1);
    // Box 10 is the last of the eleven that a 6 gives, and turns grey at the nine that a 2 gives,
    // so its mark is the one lost below.
    pressBox("condicionMatrix", 10);
    EXPECT_EQ(gm().sheet().monitorMarks(2), 2);
    // Shrinking drops the marks beyond the new size, with their count.
    app.tree.setText(conditionField(1), "2");
    call("calcularMonitorMatriz");
    EXPECT_EQ(colours("condicionMatrix"), "R" + painted(9).substr(1));
    EXPECT_EQ(gm().sheet().monitorMarks(2), 1);
    app.tree.setText(conditionField(1), "6");
    call("calcularMonitorMatriz");
    // Box 10 comes back green: a mark dropped by shrinking is not remembered when the monitor
    // grows again.
    EXPECT_EQ(colours("condicionMatrix"), "R" + painted(11).substr(1));
}

TEST_F(Monitors, TheConditionLockKeepsBothFieldsWithLineBreaksAsBlanksAndLogsTheOldOnes) {
    writeCharacter("Ann", 1, 1, "4");
    storage::CharacterFile ann = *storage::readCharacterFile(dir / "Ann.data").file;
    ann.personajeLista[9] = "old text";
    ASSERT_TRUE(storage::writeCharacterFile(dir / "Ann.data", ann).ok);
    call("abrirFicheros", "Ann");
    const auto logged = [this](const char* line) { return app.platform.log.count(line); };
    // The counts are taken after opening, so the + 1 checks below measure what the edit itself
    // logs.
    const auto oldTexts = logged("old text"), fours = logged("4");
    ui::Node& lock = widget("canvasPersonajeCondicion", ui::Kind::Button, 3 * monitors::kBoxes + 1);
    EXPECT_EQ(lock.traits().binding.method, "modificarCondicion");
    ASSERT_FALSE(conditionField(0).traits().editable);

    // Unlocking fills the fields from the entries and makes both editable.
    app.tree.setText(conditionField(0), "stale");
    ui::input::press(*app.dispatcher, lock);
    EXPECT_TRUE(conditionField(0).traits().editable);
    EXPECT_TRUE(conditionField(1).traits().editable);
    EXPECT_EQ(conditionField(0).text, "old text");
    EXPECT_EQ(conditionField(1).text, "4");
    EXPECT_EQ(lock.text, "Save");

    ASSERT_TRUE(ui::input::type(app.tree, conditionField(0), "Shot\nin the arm\n"));
    ASSERT_TRUE(ui::input::type(app.tree, conditionField(1), "6"));
    ui::input::press(*app.dispatcher, lock);
    const std::vector<std::string>& general = gm().session().character.personajeLista;
    // Still 11 entries: saving replaces 9 and 10 in place and appends nothing.
    ASSERT_EQ(general.size(), 11u);
    EXPECT_EQ(general[9], "Shot in the arm ");
    EXPECT_EQ(general[10], "6");
    EXPECT_FALSE(conditionField(0).traits().editable);
    EXPECT_FALSE(conditionField(1).traits().editable);
    EXPECT_EQ(lock.text, "Edit");
    EXPECT_EQ(logged("old text"), oldTexts + 1);
    EXPECT_EQ(logged("4"), fours + 1);
    // Keeping a device rating resizes the matrix monitor at once.
    EXPECT_EQ(colours("condicionMatrix"), painted(11));
}

TEST_F(Monitors, TheConditionLockDoesNothingBeforeACharacterIsOpen) {
    call("modificarCondicion");
    // With personajeLista empty there are no entries 9 and 10 to fill the fields from, so the
    // panel has to stay locked.
    EXPECT_FALSE(conditionField(0).traits().editable);
    EXPECT_TRUE(gm().session().character.personajeLista.empty());
}

TEST_F(Monitors, OpeningPaintsAllThreeAfreshAndCarriesNoMarkOver) {
    writeFile("personajes.data", "Ann\nBo\nCy\n");
    writeCharacter("Ann", 5, 4, "6");
    writeCharacter("Bo", 2, 3, "");
    writeCharacter("Cy", 1, 1, "3");
    call("abrirFicheros", "Ann");
    EXPECT_EQ(colours("condicionFisica"), painted(11));
    EXPECT_EQ(colours("condicionStun"), painted(10));
    EXPECT_EQ(colours("condicionMatrix"), painted(11));
    EXPECT_EQ(conditionField(0).text, "Bruised");
    for (const Monitor& m : kMonitors)
        pressBox(m.group, 0);

    // Bo has no device rating: no matrix monitor, and none of Ann's marks.
    call("atrasPersonaje");
    call("abrirFicheros", "Bo");
    EXPECT_EQ(colours("condicionFisica"), painted(9));
    EXPECT_EQ(colours("condicionStun"), painted(10));
    // An empty entry on opening means no boxes at all, not the 8 that a value of 0 gives. Emptying
    // the field on an open sheet is different: that leaves the monitor as it was.
    EXPECT_EQ(colours("condicionMatrix"), painted(0));
    EXPECT_EQ(gm().sheet().monitorMarks(0), 0);
    EXPECT_EQ(gm().sheet().monitorMarks(1), 0);
    EXPECT_EQ(gm().sheet().monitorMarks(2), 0);

    call("atrasPersonaje");
    call("abrirFicheros", "Cy");
    EXPECT_EQ(colours("condicionMatrix"), painted(10));
    EXPECT_EQ(gm().sheet().monitorMarks(2), 0);
    EXPECT_EQ(node("penaltyMatrix").text, "");
}

} // namespace
