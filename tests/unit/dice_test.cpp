// The dice roller on the real dice panel, with queued dice: counting, re-rolls of sixes by roll
// kind, cell sizes, die images across rolls, and the bounds that keep huge pools harmless.
#include "tests/unit/app_fixture.h"

#include <climits>

#include "Scripts/rules/dice_pool.h"

namespace {

// Plays rolls on the real panel with dice fixed in advance. A test queues the dice, calls
// lanzarDados on the sheet, then reads the panel's five labels and the images in its two grids.
class DiceRoller : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        start();
    }
    void queue(const std::vector<int>& dice) { app.platform.random.queue(dice); }
    // The number of dice left in the queue. Since every test knows how many it queued, this shows
    // how many a roll really drew, re-rolls included.
    std::size_t unused() const { return app.platform.random.queued(); }
    // Reads the pictures of a grid in the order drawn and checks on the way that each child is a
    // dice image, so an odd node fails the test even when its picture would match.
    std::vector<std::string> faces(const std::string& grid) {
        std::vector<std::string> out;
        for (const auto& child : node(grid).children) {
            EXPECT_EQ(child->kind, ui::Kind::Image);
            EXPECT_EQ(child->tag, "Dice");
            out.push_back(child->traits().picture);
        }
        return out;
    }
    // The panel's texts in a fixed order: the roll's name, its pool, the hits, the ones and the
    // re-rolls. Comparing all five at once also catches a text left over from before.
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (int k = 0; k < 5; ++k)
            out.push_back(labelText("canvasLanzarDados", k));
        return out;
    }
    using Texts = std::vector<std::string>;
};

// A 5 or a 6 is a hit and a 1 counts toward the glitch figure, so 5, 1, 6 gives two hits and one
// glitch. The fourth queued die, the 4, has to stay undrawn.
TEST_F(DiceRoller, APlainRollCountsHitsAndOnesAndGrantsNothingForASix) {
    queue({5, 1, 6, 4});
    gm().sheet().lanzarDados(0, 3, "Agility");
    EXPECT_EQ(labels(), (Texts{"Agility", "Rolled 3 dice. Result:", "Hits: 2", "Glitch: 1", ""}));
    EXPECT_EQ(faces("Dados"), (Texts{"d5", "d1", "d6"}));
    EXPECT_TRUE(faces("Dados2").empty());
    EXPECT_FALSE(node("Dados2").shown) << "no empty re-roll box under the dice";
    EXPECT_EQ(unused(), 1u) << "the 6 of a plain roll drew a re-roll";
    EXPECT_EQ(node("Dados").traits().cell, 100) << "every roll sizes its cells";
}

// Kind 1 re-rolls the sixes of the first throw only: two sixes draw 6 and 1, and that new 6 earns
// nothing. The kinds 2, 7 and -1 go on while sixes come, so the same 6 draws the 4 as well. Hits
// are 3 either way, because the extra 4 is no hit, and only the re-roll count and faces tell the
// kinds apart.
TEST_F(DiceRoller, SixesGrantRerollsOnceOrInAChainByRollKind) {
    // First throw 6, 6, 2; the re-rolls 6, 1 and, for a chain, 4; the last die is left over.
    struct Case {
        int tipo;
        std::vector<int> dice;
        const char* rerolls;
        Texts rerollFaces;
    } cases[] = {
        {1, {6, 6, 2, 6, 1, 4}, "Re-Rolls: 2", {"d6", "d1"}},
        {2, {6, 6, 2, 6, 1, 4, 3}, "Re-Rolls: 3", {"d6", "d1", "d4"}},
        {7, {6, 6, 2, 6, 1, 4, 3}, "Re-Rolls: 3", {"d6", "d1", "d4"}},
        {-1, {6, 6, 2, 6, 1, 4, 3}, "Re-Rolls: 3", {"d6", "d1", "d4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipo);
        call("cerrarLanzarDados");
        queue(c.dice);
        gm().sheet().lanzarDados(c.tipo, 3, "Pistols");
        EXPECT_EQ(labels(),
                  (Texts{"Pistols", "Rolled 3 dice. Result:", "Hits: 3", "Glitch: 1", c.rerolls}));
        EXPECT_EQ(faces("Dados"), (Texts{"d6", "d6", "d2"}));
        EXPECT_EQ(faces("Dados2"), c.rerollFaces);
        // The re-roll box is drawn exactly while it holds dice.
        EXPECT_EQ(node("Dados2").shown, !c.rerollFaces.empty());
        EXPECT_TRUE(node("Dados").shown);
        EXPECT_EQ(unused(), 1u);
        app.platform.random.uniform(1, 6); // drop the left-over die
    }
}

// An empty pool still writes its figures, and the pool is printed as given, "-3" included. Kind 0
// leaves the re-roll text empty, while kinds 1 and 2 write a count of zero.
TEST_F(DiceRoller, APoolOfZeroOrLessThrowsNothingAndShowsThePoolAsPassed) {
    for (int tipo : {0, 1, 2}) {
        for (int pool : {0, -3}) {
            SCOPED_TRACE(std::to_string(tipo) + " " + std::to_string(pool));
            // Blanked by hand before each pass, so a "Re-Rolls: 0" read below was written by this
            // roll and not by the one before.
            app.tree.setText(widget("canvasLanzarDados", ui::Kind::Label, 4), "");
            // A 6 makes a wrongly drawn die easy to see: it would add a hit and leave the queue
            // empty.
            queue({6});
            gm().sheet().lanzarDados(tipo, pool, "Luck");
            EXPECT_EQ(labels(), (Texts{"Luck", "Rolled " + std::to_string(pool) + " dice. Result:",
                                       "Hits: 0", "Glitch: 0", tipo == 0 ? "" : "Re-Rolls: 0"}));
            EXPECT_TRUE(faces("Dados").empty());
            EXPECT_TRUE(faces("Dados2").empty());
            EXPECT_FALSE(node("Dados").shown) << "no empty box";
            EXPECT_FALSE(node("Dados2").shown) << "no empty box";
            EXPECT_EQ(unused(), 1u);
            // Takes the untouched 6 out again, so that the next pass begins with an empty queue
            // and its count of one is its own.
            app.platform.random.uniform(1, 6);
        }
    }
}

// The two grids are sized apart: the first from the pool, the second from the number of re-rolls.
// With 45 dice all showing 6 there are 45 re-rolls, so both grids shrink to 80, while 41 dice
// without a six shrink only the first.
TEST_F(DiceRoller, AChainedRollSizesTheCellsFromThePoolAndTheRerolls) {
    struct Case {
        int pool;
        int firstSix; // how many of the pool show 6, the rest 2
        int dados, dados2;
    } cases[] = {
        {40, 0, 100, 100}, {41, 0, 80, 100}, {101, 0, 36, 100}, {2, 2, 100, 100}, {45, 45, 80, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool);
        call("cerrarLanzarDados");
        // The filler is a 2 because it is no six: only the first firstSix dice grant a re-roll.
        // The re-rolls are 3s for the same reason, so the chain ends after one round and exactly
        // pool plus firstSix dice are used.
        std::vector<int> dice(static_cast<std::size_t>(c.pool), 2);
        std::fill(dice.begin(), dice.begin() + c.firstSix, 6);
        dice.insert(dice.end(), static_cast<std::size_t>(c.firstSix), 3); // the re-rolls
        queue(dice);
        gm().sheet().lanzarDados(2, c.pool, "Body");
        EXPECT_EQ(node("Dados").traits().cell, c.dados);
        EXPECT_EQ(node("Dados2").traits().cell, c.dados2);
        EXPECT_EQ(labelText("canvasLanzarDados", 1),
                  "Rolled " + std::to_string(c.pool) + " dice. Result:");
        EXPECT_EQ(unused(), 0u);
    }
    // Every roll sizes both grids anew: a small roll after a large one shows full-size dice.
    queue({6, 6});
    // The 45-dice case has just left both grids at 80. One 6 with its single re-roll must bring
    // both back to 100; the second 6 grants nothing under kind 1.
    gm().sheet().lanzarDados(1, 1, "Body");
    EXPECT_EQ(node("Dados").traits().cell, 100);
    EXPECT_EQ(node("Dados2").traits().cell, 100);
}

// The expected sides follow 400 divided by the number of rows of ten, rounded down and never above
// 100. So 41 dice need 5 rows and get 80, 51 need 6 and get 66, 101 need 11 and get 36. At 4001
// there are 401 rows and the side reaches 0. INT_MAX is there because rounding up to whole rows by
// adding 9 first would overflow an int.
TEST(CellSize, FollowsTheRowsOfTenRuleAtItsEdgesAndForHugeGrids) {
    const std::pair<int, int> cases[] = {
        {-5, 100}, {0, 100},  {40, 100}, {41, 80},  {50, 80},  {51, 66},     {60, 66},
        {100, 40}, {101, 36}, {110, 36}, {4000, 1}, {4001, 0}, {INT_MAX, 0},
    };
    for (const auto& [n, side] : cases)
        EXPECT_EQ(dice::cellSizeFor(n), side) << n;
}

TEST_F(DiceRoller, EveryRollWritesEveryFigureAnewAndCloseRemovesTheDice) {
    // Shown by hand at the start, so that finding the panel hidden at the end means its button
    // closed it.
    app.tree.setShown(node("canvasLanzarDados"), true);
    // A chained roll, then a plain one and a roll of nothing, each over the one before: no
    // face, count or re-roll of an earlier roll stays on the panel.
    queue({6, 4, 6, 2});
    gm().sheet().lanzarDados(2, 2, "First");
    EXPECT_EQ(labels(),
              (Texts{"First", "Rolled 2 dice. Result:", "Hits: 2", "Glitch: 0", "Re-Rolls: 2"}));
    queue({3, 5});
    gm().sheet().lanzarDados(0, 2, "Second");
    EXPECT_EQ(labels(), (Texts{"Second", "Rolled 2 dice. Result:", "Hits: 1", "Glitch: 0", ""}));
    EXPECT_EQ(faces("Dados"), (Texts{"d3", "d5"}));
    EXPECT_TRUE(faces("Dados2").empty());
    // No dice are queued, as a pool of zero draws none. The two faces of the second roll must go
    // even though nothing replaces them.
    gm().sheet().lanzarDados(1, 0, "Third");
    EXPECT_EQ(labels(),
              (Texts{"Third", "Rolled 0 dice. Result:", "Hits: 0", "Glitch: 0", "Re-Rolls: 0"}));
    EXPECT_TRUE(faces("Dados").empty());
    queue({6, 5});
    gm().sheet().lanzarDados(1, 1, "Fourth");
    EXPECT_EQ(faces("Dados"), (Texts{"d6"}));
    EXPECT_EQ(faces("Dados2"), (Texts{"d5"}));

    press("canvasLanzarDados", 0);
    EXPECT_FALSE(node("canvasLanzarDados").shown);
    EXPECT_TRUE(node("Dados").children.empty());
    EXPECT_TRUE(node("Dados2").children.empty());
    EXPECT_TRUE(app.tree.exists("Dados")) << "closing removes the dice, not their grids";
}

// The refused roll comes first, while the labels are still blank, so five empty texts show that it
// wrote nothing at all. The second pool is the largest the text rule takes.
TEST_F(DiceRoller, AHugePoolIsRefusedAndAMillionDiceDrawAtMostTheCappedImages) {
    gm().sheet().lanzarDados(2, 2'000'000'000, "Huge");
    EXPECT_EQ(labels(), (Texts{"", "", "", "", ""}));
    EXPECT_TRUE(faces("Dados").empty());

    std::vector<int> dice(1'000'000, 6);
    dice.insert(dice.end(), 1'000'000, 1);
    queue(dice);
    gm().sheet().lanzarDados(1, 1'000'000, "Million");
    EXPECT_EQ(labels(), (Texts{"Million", "Rolled 1000000 dice. Result:", "Hits: 1000000",
                               "Glitch: 1000000", "Re-Rolls: 1000000"}));
    // The figures count every die, but each grid holds no more than kMaxImagesPerGrid images. The
    // empty queue below confirms that all two million dice were drawn, not just the ones pictured.
    EXPECT_EQ(faces("Dados"), Texts(dice::kMaxImagesPerGrid, "d6"));
    EXPECT_EQ(faces("Dados2"), Texts(dice::kMaxImagesPerGrid, "d1"));
    EXPECT_EQ(unused(), 0u);
}

// The bound is on the upper side only: 1,000,000 passes and one more gives no value, while -3
// passes because the roller treats it as a roll of no dice. Empty text and fractions give no value
// rather than zero.
TEST(PoolText, IsAWholeNumberNoLargerThanTheBound) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"7", 7},
        {"-3", -3},
        {"1000000", 1'000'000},
        {"1000001", std::nullopt},
        {"2000000000", std::nullopt},
        {"", std::nullopt},
        {"2.5", std::nullopt},
    };
    for (const auto& [text, pool] : cases)
        EXPECT_EQ(dice::poolFromText(text), pool) << text;
}

} // namespace
