// Quick-access rolls on the real layout: adding and editing them, the penalty dropdown kept in
// the record, and the roll with each penalty source, with counters around the multiples of
// three: one die off for every full three marks.
#include "tests/unit/lists_fixture.h"

#include <climits>

#include "Scripts/rules/dice_pool.h"

namespace {

using lists::ListId;

constexpr const char* kSection = "canvasPersonajeAccesoRapido";
constexpr const char* kEditor = "canvasPersonajeAccesoRapidoMod";

// The entry's penalty dropdown: 0 none, 1 physical, 2 stun, 3 matrix.
enum Source { NoSource = 0, Physical = 1, Stun = 2, Matrix = 3 };

class QuickRolls : public ListsFixture {
  protected:
    void SetUp() override {
        ListsFixture::SetUp();
        showOnScreen(kSection);
    }
    void add() { ui::input::press(*app.dispatcher, node("addQuickRoll")); }
    void edit(int index, const Texts& fields) {
        relay("AccesoRapido" + std::to_string(index), "modificar");
        type(kEditor, fields);
        apply(kEditor);
    }
    void chooseSource(int index, int source) {
        choose("AccesoRapido" + std::to_string(index), 0, source);
    }
    void roll(int index) {
        closeDice();
        relay("AccesoRapido" + std::to_string(index), "lanzar");
    }
    // The monitor a penalty source takes its marks from.
    static std::size_t monitorOf(int source) {
        return source == Physical ? 0 : source == Stun ? 1 : 2;
    }
};

TEST_F(QuickRolls, AddingAndEditingKeepTheRecordAndEntryInStep) {
    for (int i = 0; i < 3; ++i)
        add();
    ASSERT_EQ(records(ListId::QuickRolls).size(), 3u);
    EXPECT_EQ(records(ListId::QuickRolls)[2], (Texts{"", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(labels("AccesoRapido2", 5), (Texts{"", "0", "0", "0", "0"}));
    EXPECT_EQ(widget("AccesoRapido2", ui::Kind::Dropdown, 0).value, NoSource);

    edit(1, {"Dodge", "5", "4", "0", "-1"});
    EXPECT_FALSE(node(kEditor).shown);
    EXPECT_EQ(labels("AccesoRapido1", 5), (Texts{"Dodge", "5", "4", "0", "-1"}));
    EXPECT_EQ(records(ListId::QuickRolls)[1], (Texts{"Dodge", "5", "4", "0", "-1", "0"}));
    relay("AccesoRapido1", "modificar");
    EXPECT_EQ(inputs(kEditor, 5), (Texts{"Dodge", "5", "4", "0", "-1"}));
    EXPECT_EQ(gm().lists().editing(), 1);
    // The other records are untouched.
    EXPECT_EQ(records(ListId::QuickRolls)[0], (Texts{"", "0", "0", "0", "0", "0"}));
}

TEST_F(QuickRolls, ThePenaltyDropdownIsKeptInTheRecordAndNothingElseChanges) {
    add();
    add();
    edit(1, {"Shoot", "6", "4", "2", "0"});
    for (int source : {Stun, Matrix, NoSource, Physical}) {
        chooseSource(1, source);
        EXPECT_EQ(records(ListId::QuickRolls)[1],
                  (Texts{"Shoot", "6", "4", "2", "0", std::to_string(source)}));
    }
    EXPECT_EQ(records(ListId::QuickRolls)[0][5], "0");
    // An index without its entry changes nothing.
    for (int x : {2, -1, INT_MAX})
        call("cambioPenalizador", x);
    EXPECT_EQ(records(ListId::QuickRolls).size(), 2u);
}

TEST_F(QuickRolls, EveryFullThreeMarksOnTheChosenMonitorTakeOneDieOff) {
    add();
    edit(0, {"Shoot", "6", "4", "2", "0"});
    // The title says what the wounds took off.
    struct Case {
        std::int32_t counter;
        int dice;
        const char* title;
    } cases[] = {{0, 12, "Shoot"},
                 {1, 12, "Shoot"},
                 {2, 12, "Shoot"},
                 {3, 11, "Shoot (-1 die for wounds)"},
                 {4, 11, "Shoot (-1 die for wounds)"},
                 {5, 11, "Shoot (-1 die for wounds)"},
                 {6, 10, "Shoot (-2 dice for wounds)"},
                 {8, 10, "Shoot (-2 dice for wounds)"},
                 {9, 9, "Shoot (-3 dice for wounds)"},
                 {-1, 12, "Shoot"},
                 {-2, 12, "Shoot"},
                 {-3, 13, "Shoot (+1 die for wounds)"}};
    for (int source : {Physical, Stun, Matrix}) {
        chooseSource(0, source);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "source " << source << " counter " << c.counter);
            // The other monitors are heavily marked; only the chosen one counts.
            for (int other : {Physical, Stun, Matrix})
                setMarks(monitorOf(other), 30);
            setMarks(monitorOf(source), c.counter);
            roll(0);
            EXPECT_TRUE(node("canvasLanzarDados").shown);
            EXPECT_EQ(rolled(), "Rolled " + std::to_string(c.dice) + " dice. Result:");
            EXPECT_EQ(rollTitle(), c.title);
        }
    }
    // Without a source no monitor takes anything off.
    chooseSource(0, NoSource);
    roll(0);
    EXPECT_EQ(rolled(), "Rolled 12 dice. Result:");
}

TEST_F(QuickRolls, TheRollKindComesFromTheSectionsDropdownAndIsLogged) {
    add();
    edit(0, {"Run", "1", "0", "0", "0"});
    choose(kSection, 0, 2);
    dice({6, 6, 3});
    roll(0);
    EXPECT_EQ(rolled(), "Rolled 1 dice. Result:");
    EXPECT_EQ(labelText("canvasLanzarDados", 4), "Re-Rolls: 2");
    EXPECT_EQ(app.platform.log.count("Tipo 2"), 1);
}

TEST_F(QuickRolls, AnAddendThatIsNoNumberOrAPoolTooLargeRollsNothing) {
    add();
    // The editor refuses an addend that is no number; one can still come from a file.
    const struct {
        Texts fields;
        const char* why;
    } refused[] = {
        {{"Bad", "6", "four", "0", "0"}, "the dice pool \"four\" is not a whole number"},
        {{"Bad", "6", "", "0", "0"}, "the dice pool is empty"},
        {{"Huge", std::to_string(dice::kMaxPool), "1", "0", "0"}, "more than 1000000 dice"},
        {{"Max", "2147483647", "2147483647", "2147483647", "2147483647"}, "more than 1000000 dice"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.fields[1] + " " + r.fields[2]);
        edit(0, {"Any", "0", "0", "0", "0"});
        for (int k = 0; k < 5; ++k)
            app.tree.setText(widget("AccesoRapido0", ui::Kind::Label, k),
                             r.fields[static_cast<std::size_t>(k)]);
        app.tree.setShown(node("canvasMensaje"), false);
        roll(0);
        EXPECT_FALSE(node("canvasLanzarDados").shown);
        EXPECT_TRUE(node("canvasMensaje").shown);
        EXPECT_EQ(labelText("canvasMensaje", 0), std::string("Not rolled: ") + r.why);
    }
    // The smallest addends make a pool below zero that the roller throws as nothing.
    edit(0, {"Min", "-2147483648", "-2147483648", "-2147483648", "-2147483648"});
    roll(0);
    EXPECT_FALSE(node("canvasLanzarDados").shown);
    edit(0, {"Low", "-3", "1", "0", "0"});
    roll(0);
    EXPECT_EQ(rolled(), "Rolled -2 dice. Result:");
}

TEST_F(QuickRolls, HandlersWithoutTheirEntryOrCharacterDoNothing) {
    for (int x : {0, 5, -1, INT_MIN}) {
        call("lanzarAccesoRapido", x);
        call("abrirModificarAccesoRapido", x);
    }
    call("modificarAccesoRapido");
    EXPECT_FALSE(node("canvasLanzarDados").shown);
    EXPECT_FALSE(node(kEditor).shown);
    gm().session().nombreArchivo.clear();
    add();
    EXPECT_TRUE(records(ListId::QuickRolls).empty());
}

} // namespace
