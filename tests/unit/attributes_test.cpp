// The attribute panel on the real layout: both tables on screen, the two editors with their
// refusals, attribute rolls through the dice roller and initiative rolls through the message
// panel, and handlers pressed before any character exists.
#include "tests/unit/app_fixture.h"

#include <climits>
#include <functional>

namespace {

// The panel with both tables, then the editor its attribute rows open and the one its three
// initiative rows open.
constexpr const char* kPanel = "canvasPersonajeAtributos";
constexpr const char* kAttributeEditor = "canvasPersonajeAtributosModificar";
constexpr const char* kInitiativeEditor = "canvasPersonajeIniciativaModificar";

// The base position of every row, as the panel's label order gives them.
constexpr int kBase[21] = {5,  8,  11, 14, 17, 20, 23, 26, 29, 33, 36,
                           39, 43, 47, 51, 54, 57, 60, 63, 66, 69};

using Table = std::vector<std::array<double, 2>>;

// Starts the app before each test and turns a row number into the positions the panel uses. Row r
// has its base value at label kBase[r], its effective value one label later, and buttons 2r and 2r
// + 1. Rows 11 to 13 are initiatives with their dice one label further on. Row 12, for example,
// has labels 43, 44 and 45, buttons 24 and 25, and its dice in iniciativas[1].
class Attributes : public AppFixture {
  protected:
    void SetUp() override {
        // The base class goes first: it makes the directory that start() builds the app on.
        AppFixture::SetUp();
        start();
    }
    std::string text(int position) { return labelText(kPanel, position); }
    void type(const char* editor, const std::vector<std::string>& texts) {
        // Text k goes into input k. A failed assertion here leaves only this helper, not the test
        // that called it.
        for (std::size_t k = 0; k < texts.size(); ++k)
            ASSERT_TRUE(ui::input::type(
                app.tree, widget(editor, ui::Kind::Input, static_cast<int>(k)), texts[k]));
    }
    std::string input(const char* editor, int k) { return widget(editor, ui::Kind::Input, k).text; }
    // Each row carries its edit button, then its roll button.
    void pressEdit(int row) { press(kPanel, 2 * row); }
    void pressRoll(int row) { press(kPanel, 2 * row + 1); }
    // Opens a character whose every row holds its own numbers, row r 10r and 10r + 1, with
    // initiative dice 1D6, 2D8 and 3D10; `change` alters its file first.
    void showCharacter(const std::function<void(storage::CharacterFile&)>& change = {}) {
        // The distinct numbers let a test tell which row and column a value came from: 121 can
        // only be row 12's effective value. The change is applied last so it can override any of
        // them, even the table's length.
        storage::CharacterFile c = blankCharacter();
        for (std::size_t r = 0; r < 21; ++r)
            c.puntosAtributos[r] = {10.0 * static_cast<double>(r),
                                    10.0 * static_cast<double>(r) + 1};
        c.iniciativas = {{{1, 6}, {2, 8}, {3, 10}}};
        if (change) change(c);
        openCharacter("Ann", c);
    }
    std::string message() { return labelText("canvasMensaje", 0); }
};

TEST_F(Attributes, ThePanelHas71LabelsACaptionForEveryRowAndEachRowsControlsBound) {
    // Five headings, three labels for each of 21 rows and three dice labels make 71, so the last
    // position is 70.
    EXPECT_EQ(ui::Tree::count(node(kPanel), ui::Kind::Label), 71);
    for (int heading : {0, 1, 2, 3, 31})
        EXPECT_NE(text(heading), "") << heading;
    EXPECT_EQ(widget(kPanel, ui::Kind::Dropdown, 0).traits().options.size(), 3u);
    for (int row = 0; row < 21; ++row) {
        SCOPED_TRACE(row);
        const int p = kBase[row];
        const bool initiative = row >= 11 && row <= 13;
        EXPECT_NE(text(p - 1), "");
        // Empty until a character is shown, so that a roll before then does nothing.
        EXPECT_EQ(text(p), "");
        const ui::Binding& edit = widget(kPanel, ui::Kind::Button, 2 * row).traits().binding;
        const ui::Binding& roll = widget(kPanel, ui::Kind::Button, 2 * row + 1).traits().binding;
        EXPECT_EQ(edit.method, initiative ? "abrirModificarIniciativa" : "abrirModificarAtributo");
        EXPECT_EQ(edit.arg, p);
        EXPECT_EQ(roll.method, initiative ? "lanzarIniciativa" : "lanzarAtributos");
        // An attribute roll is bound to the effective value's label, an initiative roll to the
        // base value's, because that is the number each one uses. Row 0 is edited with 5 and
        // rolled with 6; row 11 uses 39 for both.
        EXPECT_EQ(roll.arg, initiative ? p : p + 1);
    }
}

TEST_F(Attributes, ShowingWritesBothColumnsAndTheDiceAndAShortTableOpensWithZeros) {
    // The last row gets a fraction and a negative number, to show that both columns display more
    // than whole positive values.
    showCharacter([](storage::CharacterFile& c) { c.puntosAtributos[20] = {3.5, -2}; });
    for (int row = 0; row < 20; ++row) {
        EXPECT_EQ(text(kBase[row]), std::to_string(10 * row)) << row;
        EXPECT_EQ(text(kBase[row] + 1), std::to_string(10 * row + 1)) << row;
    }
    EXPECT_EQ(text(69), "3.5");
    EXPECT_EQ(text(70), "-2");
    EXPECT_EQ(text(41), "1D6");
    EXPECT_EQ(text(45), "2D8");
    EXPECT_EQ(text(49), "3D10");

    // A file of five rows: the rest read as 0.
    showCharacter([](storage::CharacterFile& c) { c.puntosAtributos.resize(5); });
    // Position 17 is row 4, the last one in the file, and position 20 is row 5, the first one
    // filled in.
    EXPECT_EQ(text(17), "40");
    EXPECT_EQ(text(20), "0");
    EXPECT_EQ(text(70), "0");
}

TEST_F(Attributes, TheAttributeEditorWritesItsRowsTextsAndTableRowOnly) {
    struct Case {
        int row, x;
        const char* caption;
        std::string base, effective;
    } cases[] = {{0, 5, "Body", "6", "8"}, {20, 69, "Armor", "12", "14"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // Reopening the character gives each case unedited rows, so the first case's edit cannot
        // affect the second.
        showCharacter();
        pressEdit(c.row);
        EXPECT_TRUE(node(kAttributeEditor).shown);
        EXPECT_EQ(labelText(kAttributeEditor, 0), c.caption);
        EXPECT_EQ(input(kAttributeEditor, 0), std::to_string(10 * c.row));
        EXPECT_EQ(input(kAttributeEditor, 1), std::to_string(10 * c.row + 1));
        // The sheet remembers the edited row by its base label position, not by its row number.
        EXPECT_EQ(gm().sheet().editing(), c.x);

        // A copy of the whole table with one row changed is compared below, so a write to any
        // other row would fail the test.
        Table expected = gm().session().character.puntosAtributos;
        expected[c.row] = {std::stod(c.base), std::stod(c.effective)};
        type(kAttributeEditor, {c.base, c.effective});
        press(kAttributeEditor, 0);
        EXPECT_FALSE(node(kAttributeEditor).shown);
        EXPECT_EQ(text(c.x), c.base);
        EXPECT_EQ(text(c.x + 1), c.effective);
        EXPECT_EQ(gm().session().character.puntosAtributos, expected);
    }
}

TEST_F(Attributes, AnEditorInputThatIsNoNumberChangesNothingAndAnEmptyOneCountsAsZero) {
    showCharacter();
    const Table before = gm().session().character.puntosAtributos;
    // A valid field beside a refused one must not be written either, so both are checked before
    // anything is stored. A blank is refused although an empty input is not, and "1.5" is refused
    // although the table holds doubles.
    const std::vector<std::vector<std::string>> refused = {
        {"abc", "7"}, {"7", "1.5"}, {" ", "7"}, {"7", "99999999999"}};
    for (const auto& inputs : refused) {
        SCOPED_TRACE(inputs[0] + "|" + inputs[1]);
        call("abrirModificarAtributo", 5);
        type(kAttributeEditor, inputs);
        call("cerrarModificarAtributo");
        EXPECT_TRUE(node(kAttributeEditor).shown);
        EXPECT_EQ(text(5), "0");
        EXPECT_EQ(text(6), "1");
        EXPECT_EQ(gm().session().character.puntosAtributos, before);
    }
    // The last refusal left the editor open, so the inputs can be filled again without reopening
    // it.
    type(kAttributeEditor, {"", "7"});
    call("cerrarModificarAtributo");
    EXPECT_FALSE(node(kAttributeEditor).shown);
    // The label takes the typed text as it is, here empty, while the table stores 0.
    EXPECT_EQ(text(5), "");
    EXPECT_EQ(text(6), "7");
    EXPECT_EQ(gm().session().character.puntosAtributos[0], (std::array<double, 2>{0, 7}));
}

TEST_F(Attributes, TheInitiativeEditorWritesScoreDiceAndTheirTexts) {
    showCharacter();
    pressEdit(12);
    EXPECT_TRUE(node(kInitiativeEditor).shown);
    EXPECT_EQ(labelText(kInitiativeEditor, 0), "Matrix initiative");
    // The inputs are base value, effective value, number of dice and sides, in that order.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(input(kInitiativeEditor, k),
                  (std::vector<std::string>{"120", "121", "2", "8"}[k]));
    type(kInitiativeEditor, {"10", "11", "2", "6"});
    press(kInitiativeEditor, 0);
    EXPECT_FALSE(node(kInitiativeEditor).shown);
    EXPECT_EQ(text(43), "10");
    EXPECT_EQ(text(44), "11");
    EXPECT_EQ(text(45), "2D6");
    EXPECT_EQ(gm().session().character.iniciativas[1], (std::array<int, 2>{2, 6}));
    EXPECT_EQ(gm().session().character.puntosAtributos[12], (std::array<double, 2>{10, 11}));
    // The dice of the row above must stay as they were; an index off by one would show here.
    EXPECT_EQ(gm().session().character.iniciativas[0], (std::array<int, 2>{1, 6}));

    // Empty sides would be dice of 0 sides: refused under the field, nothing kept.
    call("abrirModificarIniciativa", 43);
    type(kInitiativeEditor, {"10", "11", "2", ""});
    call("cerrarModificarIniciativa");
    EXPECT_TRUE(node(kInitiativeEditor).shown);
    // The notice's number is the index of the refused input, 3 for the sides.
    EXPECT_EQ(node("canvasPersonajeIniciativaModificarAviso3").text,
              "Enter a number from 1 to 1,000");
    EXPECT_EQ(text(45), "2D6");
    EXPECT_EQ(gm().session().character.iniciativas[1], (std::array<int, 2>{2, 6}));
}

TEST_F(Attributes, TheInitiativeEditorRefusesNoNumberAndMoreDiceThanABoundedRoll) {
    showCharacter();
    // 1001 is the first count above the limit. 2000000000 still fits 32 bits, so it has to be
    // stopped by the limit and not by parsing.
    for (const char* count : {"abc", "1001", "2000000000"}) {
        SCOPED_TRACE(count);
        call("abrirModificarIniciativa", 39);
        type(kInitiativeEditor, {"5", "5", count, "6"});
        call("cerrarModificarIniciativa");
        EXPECT_TRUE(node(kInitiativeEditor).shown);
        EXPECT_EQ(text(41), "1D6");
        EXPECT_EQ(gm().session().character.iniciativas[0], (std::array<int, 2>{1, 6}));
        // The two scores typed were valid, but a refused dice count keeps them out of the table
        // too.
        EXPECT_EQ(gm().session().character.puntosAtributos[11], (std::array<double, 2>{110, 111}));
    }
    // The limit itself is accepted, in the editor the last refusal left open.
    type(kInitiativeEditor, {"5", "5", "1000", "6"});
    call("cerrarModificarIniciativa");
    EXPECT_EQ(gm().session().character.iniciativas[0], (std::array<int, 2>{1000, 6}));
}

TEST_F(Attributes, AnAttributeRollThrowsTheEffectiveValueTitledByTheRowsCaption) {
    // Base and effective value differ so that three dice on the table prove the effective one was
    // thrown.
    showCharacter([](storage::CharacterFile& c) { c.puntosAtributos[0] = {2, 3}; });
    ASSERT_TRUE(
        ui::input::choose(app.tree, *app.dispatcher, widget(kPanel, ui::Kind::Dropdown, 0), 2));
    // The queue fixes the dice, which makes the result text predictable.
    app.platform.random.queue({5, 1, 2});
    pressRoll(0);
    EXPECT_TRUE(node("canvasLanzarDados").shown);
    EXPECT_EQ(labelText("canvasLanzarDados", 0), "Body");
    EXPECT_EQ(labelText("canvasLanzarDados", 1), "Rolled 3 dice. Result:");
    EXPECT_EQ(labelText("canvasLanzarDados", 2), "Hits: 1");
    EXPECT_EQ(labelText("canvasLanzarDados", 4), "Re-Rolls: 0") << "the dropdown's chained kind";
    EXPECT_EQ(node("Dados").children.size(), 3u);
}

TEST_F(Attributes, AnAttributeRollOfNoRowOrNoPoolShowsNothing) {
    showCharacter();
    // Labels 9, 12 and 15 are the effective values of rows 1, 2 and 3. The table still holds good
    // numbers for them, so the roll must take its pool from the label: an empty text gives none,
    // and the two huge ones are refused.
    app.tree.setText(widget(kPanel, ui::Kind::Label, 9), "");
    app.tree.setText(widget(kPanel, ui::Kind::Label, 12), "1000001");
    app.tree.setText(widget(kPanel, ui::Kind::Label, 15), "2000000000");
    // The other positions are an initiative row, a base value, a caption, a heading and numbers
    // outside the panel. The extreme integers would overflow careless arithmetic on the position.
    for (int x : {39, 5, 7, 0, -1, INT_MIN, 71, INT_MAX, 9, 12, 15}) {
        call("lanzarAtributos", x);
        EXPECT_FALSE(node("canvasLanzarDados").shown) << x;
    }
    // The result text is still empty, so no call filled in the hidden panel either.
    EXPECT_EQ(labelText("canvasLanzarDados", 1), "");
}

TEST_F(Attributes, AnInitiativeRollAddsItsDiceToTheBaseInTheMessage) {
    struct Case {
        int count, sides;
        std::vector<int> dice;
        const char* message; // empty: no message at all
        // How many queued values are left, which tells how many dice were thrown: three queued and
        // one left means two. In the first case 3 and 5 are thrown, 3 + 5 + 9 = 17, and the 4
        // remains.
        std::size_t unused;
    } cases[] = {
        {2, 6, {3, 5, 4}, "Spirit initiative\n17 = 3 + 5 + 9", 1},
        // Queued values are clamped into the die's range, which shows it is 1 to 6.
        {2, 6, {0, 7}, "Spirit initiative\n16 = 1 + 6 + 9", 0},
        {0, 6, {4}, "Spirit initiative\n9 =  + 9", 1},
        {-2, 6, {4}, "Spirit initiative\n9 =  + 9", 1},
        // A row the editor refuses (from a file) is not thrown: the message says how to mend it.
        {2,
         0,
         {4},
         "Spirit initiative\nGive it from 0 to 1,000 dice of 1 to 1,000 sides to roll it",
         1},
        {1001,
         6,
         {4},
         "Spirit initiative\nGive it from 0 to 1,000 dice of 1 to 1,000 sides to roll it",
         1},
        // No dice of no sides throw nothing, as no dice do.
        {0, 0, {4}, "Spirit initiative\n9 =  + 9", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The roll adds the base value, not the effective one.
        showCharacter([&c](storage::CharacterFile& file) {
            file.puntosAtributos[13] = {9, 12};
            file.iniciativas[2] = {c.count, c.sides};
        });
        call("cerrarMensaje");
        // Cleared so that the message of the case before cannot pass for this one's.
        app.tree.setText(widget("canvasMensaje", ui::Kind::Label, 0), "");
        app.platform.random.queue(c.dice);
        pressRoll(13);
        EXPECT_EQ(message(), c.message);
        EXPECT_EQ(node("canvasMensaje").shown, *c.message != '\0');
        EXPECT_EQ(app.platform.random.queued(), c.unused);
        // Leftovers would become the next case's first dice: the 4 left by the first case would be
        // thrown in the second.
        while (app.platform.random.queued() > 0)
            app.platform.random.uniform(1, 6);
    }
}

TEST_F(Attributes, AnInitiativeTotalBeyond32BitsIsShownWhole) {
    showCharacter([](storage::CharacterFile& c) {
        c.puntosAtributos[11] = {2147483647, 0};
        c.iniciativas[0] = {1000, INT_MAX};
    });
    // A thousand dice of 2147483647 add up to 2147483647000, and the base brings that to
    // 2149631130647. The sum needs 64 bits although each part fits in 32.
    app.platform.random.queue(std::vector<int>(1000, INT_MAX));
    call("lanzarIniciativa", 39);
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the text without spelling out a thousand dice.
    EXPECT_EQ(message().rfind("Initiative\n2149631130647 = 2147483647 + ", 0), 0u);
}

TEST_F(Attributes, AnInitiativeRollOfAnotherRowThrowsNoDiceAndOfNoRowShowsNothing) {
    showCharacter();
    app.platform.random.queue({4});
    // Position 5 is a real row but no initiative, so the message has its caption and base value 0
    // with an empty list of dice, and the queued 4 is not used.
    call("lanzarIniciativa", 5);
    EXPECT_EQ(message(), "Body\n0 =  + 0");
    call("cerrarMensaje");
    app.tree.setText(widget("canvasMensaje", ui::Kind::Label, 0), "");
    // 6 and 40 are effective values and 0 is a heading; only a base position names a row.
    for (int x : {6, 40, 0, INT_MIN, INT_MAX})
        call("lanzarIniciativa", x);
    EXPECT_FALSE(node("canvasMensaje").shown);
    EXPECT_EQ(app.platform.random.queued(), 1u);
}

TEST_F(Attributes, EditorsOfNoRowDoNothing) {
    showCharacter();
    const Table before = gm().session().character.puntosAtributos;
    const auto initiatives = gm().session().character.iniciativas;
    // Inputs a wrongful write would show.
    type(kAttributeEditor, {"7", "7"});
    type(kInitiativeEditor, {"7", "7", "7", "7"});
    // 6 and 40 lie inside rows but are not their base positions, and 72 is past the last label.
    for (int x : {0, 6, 40, 72, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(x);
        call("abrirModificarAtributo", x);
        call("abrirModificarIniciativa", x);
        EXPECT_FALSE(node(kAttributeEditor).shown);
        EXPECT_FALSE(node(kInitiativeEditor).shown);
        // Closing with no row being edited must not store the sevens typed above.
        call("cerrarModificarAtributo");
        call("cerrarModificarIniciativa");
    }
    EXPECT_EQ(gm().session().character.puntosAtributos, before);
    EXPECT_EQ(gm().session().character.iniciativas, initiatives);
    // Row 20 still shows its base value, 10 times 20.
    EXPECT_EQ(text(69), "200");
    EXPECT_EQ(text(45), "2D8");
}

using AttributesBeforeStartUp = AppFixture;

// Runs on AppFixture itself because the SetUp of Attributes already starts the app.
TEST_F(AttributesBeforeStartUp, EveryHandlerDoesNothingBeforeTheTablesExist) {
    // The app is built but its controller is not started, which leaves the attribute table empty,
    // as the next line requires.
    ASSERT_EQ(buildApp(app, dir, device), "");
    ASSERT_TRUE(gm().session().character.puntosAtributos.empty());
    app.platform.random.queue({6});
    for (int x : {5, 39, 43, 47, 69}) {
        call("abrirModificarAtributo", x);
        call("abrirModificarIniciativa", x);
        // Attribute rolls take the effective position, one after the base position the other
        // handlers take.
        call("lanzarAtributos", x + 1);
        call("lanzarIniciativa", x);
        call("cerrarModificarAtributo");
        call("cerrarModificarIniciativa");
    }
    for (const char* panel :
         {kAttributeEditor, kInitiativeEditor, "canvasLanzarDados", "canvasMensaje"})
        EXPECT_FALSE(node(panel).shown) << panel;
    // A handler that grew the table to reach its row would be caught here.
    EXPECT_TRUE(gm().session().character.puntosAtributos.empty());
    EXPECT_EQ(app.platform.random.queued(), 1u);
}

} // namespace

namespace {

TEST_F(Attributes, RowsThatAreNoDicePoolHaveNoRollButtonShownAndKeepTheirPositions) {
    // Karma, magic or resonance and movement are ratings, not pools.
    for (int row = 0; row < 21; ++row) {
        SCOPED_TRACE(row);
        const ui::Node& roll = widget(kPanel, ui::Kind::Button, 2 * row + 1);
        EXPECT_EQ(roll.traits().picture, "roll");
        // The three buttons are hidden but stay in the tree. Leaving them out would shift the
        // later ones, and button 2 * row + 1 would belong to another row.
        EXPECT_EQ(roll.shown, row != 9 && row != 10 && row != 18);
        EXPECT_EQ(widget(kPanel, ui::Kind::Button, 2 * row).traits().picture, "edit");
    }
}

} // namespace
