// The wizard's rules that need no widgets: priority rows and what they offer, amounts, limits,
// magic points, the attributes step's positions and hints, and what a finished character derives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "Scripts/creation/attribute_rules.h"
#include "Scripts/creation/character_tables.h"
#include "Scripts/creation/priority_tables.h"

namespace creation {
namespace {

using Options = std::vector<std::string>;

// The pair is picked by its first row, not by closeness. In {1, 2, 3, 3, 2} rows 2 and 3 hold the
// same value side by side, yet the answer is rows 1 and 4, because row 1 comes before row 2. Zeros
// clash like other values, so {1, 2, 0, 4, 0} gives rows 2 and 4.
TEST(PriorityRows, AClashIsTheFirstPairOfRowsHoldingOneValue) {
    using Pair = std::pair<std::size_t, std::size_t>;
    // A ranking is indexed by row, counted from 0, and its entry is the category value chosen
    // there, with 0 for a row that has none yet.
    const struct {
        Ranking ranking;
        std::optional<Pair> clash;
    } cases[] = {
        {{1, 2, 3, 4, 5}, std::nullopt}, {{5, 4, 3, 2, 1}, std::nullopt},
        {{0, 2, 3, 4, 5}, std::nullopt}, // one row left at 0 is a value of its own
        {{0, 0, 0, 0, 0}, Pair{0, 1}},   {{1, 2, 3, 4, 1}, Pair{0, 4}},
        {{1, 2, 3, 3, 2}, Pair{1, 4}},   {{1, 2, 0, 4, 0}, Pair{2, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(repeatedRows(c.ranking), c.clash);
    // Row 4 holds 4, the value of Category::Magic, so index and value happen to match here. With 0
    // in that row no row holds Magic, and the answer is nullopt rather than an index past the end.
    EXPECT_EQ(rowHolding({3, 1, 2, 5, 4}, Category::Magic), 4u);
    EXPECT_EQ(rowHolding({3, 1, 2, 5, 0}, Category::Magic), std::nullopt);
}

// Ratings drop by one per row: Full goes 4, 3, 2, 1 over rows 0 to 3, and Aspected stays one above
// it. Row 0 leaves out Elf and Human, row 1 leaves out Human.
TEST(PriorityRows, EachRowOffersItsMetatypesAndMagicTypes) {
    const Options all{"Select", "Dwarf", "Elf", "Human", "Ork", "Troll"};
    // Row 4 and no row at all are different answers: the last row still offers "Mundane", without
    // a "Select" entry before it, while nullopt offers two empty lists.
    const struct {
        std::optional<std::size_t> row;
        Options metatypes;
        Options magic;
    } cases[] = {
        {0,
         {"Select", "Dwarf", "Ork", "Troll"},
         {"Select", "Full: 4 Magic", "Aspected: 5 Magic", "Mystic Adept: 4 Magic", "Adept: 4 Magic",
          "Tecnomancer: 4 Resonance"}},
        {1,
         {"Select", "Dwarf", "Elf", "Ork", "Troll"},
         {"Select", "Full: 3 Magic", "Aspected: 4 Magic", "Mystic Adept: 3 Magic", "Adept: 3 Magic",
          "Tecnomancer: 3 Resonance"}},
        {2,
         all,
         {"Select", "Full: 2 Magic", "Aspected: 3 Magic", "Mystic Adept: 2 Magic", "Adept: 2 Magic",
          "Tecnomancer: 2 Resonance"}},
        {3,
         all,
         {"Select", "Full: 1 Magic", "Aspected: 2 Magic", "Mystic Adept: 1 Magic", "Adept: 1 Magic",
          "Tecnomancer: 1 Resonance"}},
        {4, all, {"Mundane"}},
        {std::nullopt, {}, {}},
    };
    for (const auto& c : cases) {
        // An optional row cannot index anything when it is empty, so 99, which is no row, marks
        // that case in the failure message.
        EXPECT_EQ(metatypeOptions(c.row), c.metatypes) << (c.row ? *c.row : 99);
        EXPECT_EQ(magicOptions(c.row), c.magic) << (c.row ? *c.row : 99);
    }
}

// Commas are dropped wherever they stand, so "1,2,3" reads as 123 and grouping by thousands is not
// checked. A point is not a separator, and 3,000,000,000 is refused because it exceeds the 32-bit
// maximum of 2,147,483,647.
TEST(PriorityRows, AnAmountIsItsDigitsWithoutCurrencySignAndSeparators) {
    // The currency sign is the two UTF-8 bytes c2 a5. Its literal is closed before the digits
    // because a hex escape takes in all hex digits that follow: written together, "\xa5450" would
    // be read as one oversized character.
    const struct {
        const char* text;
        std::optional<std::int32_t> amount;
    } cases[] = {
        {"\xc2\xa5"
         "450,000",
         450000},
        {"\xc2\xa5"
         "6,000",
         6000},
        {"1,2,3", 123},
        {"\xc2\xa5\xc2\xa5"
         "7",
         7},
        {"140000", 140000},
        {" \xc2\xa5"
         "50 ",
         50},
        {"-\xc2\xa5"
         "5",
         -5},
        {"\xc2\xa5", std::nullopt},
        {"", std::nullopt},
        {"lots", std::nullopt},
        {"5.000", std::nullopt},
        {"3,000,000,000", std::nullopt},
        // Half a currency sign is not a sign: the amount does not read.
        {"\xc2"
         "5",
         std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readAmount(c.text), c.amount) << c.text;
}

TEST(PriorityRows, BudgetsComeFromTheRowsHoldingThemAndZeroWithoutOne) {
    // An option's position in the row is its category value: attributes at 2, skills at 3,
    // resources at 5. The texts at 0, 1 and 4 are fillers that keep those positions right.
    auto row = [](const char* a, const char* s, const char* r) {
        return Options{"Choose", "Metatype", a, s, "Magic or resonance", r};
    };
    // Rows run from the richest to the poorest. For the ranking {1, 2, 4, 3, 5}, attributes (2)
    // sit in row 1 and give 20, skills (3) in row 3 give 22, and resources (5) in row 4 give 6000.
    const std::array<Options, kPriorityRows> rows{row("24", "46",
                                                      "\xc2\xa5"
                                                      "450,000"),
                                                  row("20", "36",
                                                      "\xc2\xa5"
                                                      "275,000"),
                                                  row("16", "28",
                                                      "\xc2\xa5"
                                                      "140,000"),
                                                  row("14", "22",
                                                      "\xc2\xa5"
                                                      "50,000"),
                                                  row("12", "18",
                                                      "\xc2\xa5"
                                                      "6,000")};
    // Spoils the attributes text of row 1. It matters when row 1 holds attributes, as in {1, 2, 4,
    // 3, 5}. In {2, 1, 4, 3, 5} row 1 holds the metatype, so the bad text is passed over and
    // attributes come from row 0 as 24.
    auto broken = rows;
    broken[1][2] = "twenty";
    // Cuts the last row to five options, which removes index 5, its resources. A ranking that
    // places resources there must get nullopt, not a read past the end.
    auto shortRow = rows;
    shortRow[4].resize(5);
    // An unranked category and an unreadable one are kept apart: the first is a budget of 0 beside
    // the other two, the second makes the whole result nullopt.
    const struct {
        const char* name;
        Ranking ranking;
        const std::array<Options, kPriorityRows>* options;
        std::optional<Budgets> budgets;
    } cases[] = {
        {"the usual ranking", {1, 2, 4, 3, 5}, &rows, Budgets{20, 22, 6000}},
        {"rich in money", {5, 3, 2, 4, 1}, &rows, Budgets{16, 36, 450000}},
        {"attributes unranked", {1, 0, 4, 3, 5}, &rows, Budgets{0, 22, 6000}},
        {"resources unranked", {1, 2, 4, 3, 0}, &rows, Budgets{20, 22, 0}},
        {"an amount that does not read", {1, 2, 4, 3, 5}, &broken, std::nullopt},
        {"a text that is not read is no matter", {2, 1, 4, 3, 5}, &broken, Budgets{24, 22, 6000}},
        {"a row without its option", {1, 2, 4, 3, 5}, &shortRow, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readBudgets(c.ranking, *c.options), c.budgets) << c.name;
}

TEST(Metatypes, EachHasItsNineLimitsAndNoOtherTextHasAny) {
    using Limits = std::array<int, kAttributes>;
    // Limits follow the attribute order used elsewhere, Body first, so Elf's 7 is Agility and its
    // 8 Charisma. Names match exactly, case included: "elf" has no limits, and neither has the
    // "Select" placeholder.
    const struct {
        const char* name;
        std::optional<Limits> limits;
    } cases[] = {
        {"Dwarf", Limits{7, 6, 5, 8, 7, 6, 6, 6, 6}},
        {"Elf", Limits{6, 7, 6, 6, 6, 6, 6, 8, 6}},
        {"Human", Limits{6, 6, 6, 6, 6, 6, 6, 6, 7}},
        {"Ork", Limits{8, 6, 6, 8, 6, 6, 6, 5, 6}},
        {"Troll", Limits{9, 5, 6, 9, 6, 6, 6, 5, 6}},
        {"Select", std::nullopt},
        {"elf", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(metatypeLimits(c.name), c.limits) << c.name;
}

// The number comes from the text, not from the value beside it: value 2 with "Aspected: 5 Magic"
// gives 5 * 2 = 10.
TEST(MagicPoints, AreTwiceTheNumberTheChosenOptionNames) {
    // "Select" means 0 points at value 0 but does not read at value 1, whereas "Mundane" gives 0
    // at both values tried. 1073741823 doubles to 2147483646, which still fits in 32 bits; one
    // more doubles to 2147483648, which does not.
    const struct {
        int value;
        const char* text;
        std::optional<std::int32_t> points;
    } cases[] = {
        {0, "Select", 0},
        {0, "Mundane", 0},
        {3, "Mundane", 0},
        {4, "Adept: 3 Magic", 6},
        {2, "Aspected: 5 Magic", 10},
        {3, "Mystic Adept: 2 Magic", 4},
        {1, "Full: 4 Magic", 8},
        {5, "Tecnomancer: 2 Resonance", 4},
        {5, "Tecnomancer: 4 Resonance", 8},
        {1, "Adept: some Magic", std::nullopt},
        {1, "Select", std::nullopt},
        // Points the 32-bit budget cannot hold are no points: nothing wraps.
        {1, "Full: 1073741823 Magic", 2147483646},
        {1, "Full: 1073741824 Magic", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(magicPoints(c.value, c.text), c.points) << c.text;
}

TEST(AttributeStep, ValueLabelsNameTheirAttributeAndNothingElseDoes) {
    // Both directions of the mapping must agree for the nine attributes, and a limit's label
    // directly follows its value's label. Changing one formula alone breaks the round trip.
    for (std::size_t i = 0; i < kAttributes; ++i) {
        EXPECT_EQ(attributeOfValueLabel(valueLabel(i)), i);
        EXPECT_EQ(limitLabel(i), valueLabel(i) + 1);
    }
    // Positions before, between and after the value labels must give nullopt, and the two int
    // extremes must do so as well.
    for (int x : {-1, 0, 3, 5, 8, 10, 43, 45, 49, INT_MIN, INT_MAX})
        EXPECT_EQ(attributeOfValueLabel(x), std::nullopt) << x;
    EXPECT_EQ(limitText(6), "- 6");
    EXPECT_EQ(attributePointsText(-3), "Attributes: -3");
}

TEST(AttributeStep, TheHintSaysWhatHoldsTheStep) {
    // Unspent points are reported first: with 3 left, the hint is the same whether or not a
    // metatype and magic can be chosen. An empty hint means nothing holds the step. The overdraft
    // is shown without its sign, and for INT32_MIN that magnitude, 2147483648, no longer fits in
    // 32 bits, so it needs a wider type.
    const struct {
        std::int32_t left;
        bool metatype, magic;
        std::string hint;
    } cases[] = {
        {3, true, true, "Spend every attribute point to continue: 3 left"},
        {3, false, false, "Spend every attribute point to continue: 3 left"},
        {0, false, true, "No metatype to choose: go back and give Metatype a priority row"},
        {0, true, false, "No magic or resonance to choose: go back and give it a priority row"},
        {0, true, true, ""},
        {-2, true, true, "Over budget by 2"},
        {INT32_MIN, true, true, "Over budget by 2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(attributeHint(c.left, c.metatype, c.magic), c.hint);
    // Row indexes 0 and 2 are shown as letters A and C, and the third argument is the shared
    // value. Value 0 names no category, so it gets its own wording.
    EXPECT_EQ(repeatedRowsHint(0, 2, 2),
              "Rows A and C both give Attributes: give every row its own category");
    EXPECT_EQ(repeatedRowsHint(3, 4, 0),
              "Rows D and E have no category yet: give every row its own");
}

TEST(FinishedCharacter, DerivesEveryRowOfTheAttributeTable) {
    // The nine attributes fill rows 0 to 8 in order, and the second argument, 4, appears in row
    // 10.
    const auto table = attributeTable({3, 2, 4, 5, 4, 3, 2, 1, 6}, 4);
    ASSERT_TRUE(table);
    // Later rows are derived. Row 11 is Reaction 4 + Intuition 2 = 6, row 13 twice Intuition = 4,
    // row 14 Willpower 4 + Charisma 1 = 5, row 17 Body 3 + Willpower 4 = 7, and row 19 Reaction 4
    // + Strength 5 = 9.
    const double expected[21] = {3, 2, 4, 5, 4, 3, 2, 1, 6, 0, 4, 6, 6, 4, 5, 6, 5, 7, 10, 9, 3};
    ASSERT_EQ(table->size(), 21u);
    for (std::size_t r = 0; r < 21; ++r) {
        // Column 0 is the plain value and column 1 the effective one. Without gear they start out
        // equal.
        EXPECT_EQ((*table)[r][0], expected[r]) << r;
        EXPECT_EQ((*table)[r][1], expected[r]) << r;
    }
    // Three values instead of nine give no table, so a caller has to test the result before using
    // it.
    EXPECT_FALSE(attributeTable({1, 1, 1}, 0));
    // Sums of large values are exact in doubles.
    const auto big = attributeTable(std::vector<std::int32_t>(9, INT32_MAX), 0);
    // Row 11 adds two attributes, here 4294967294, which would overflow a 32-bit integer.
    EXPECT_EQ((*big)[11][0], 2.0 * INT32_MAX);
}

TEST(FinishedCharacter, GearRaisesTheEffectiveColumnOfTheAttributeItNames) {
    // The amount is text at index 1 in all three kinds of record. The attribute code is at index 4
    // for augmentations and index 2 for other gear, and is the row plus one, so "4" raises row 3.
    // Codes 0 and 9 raise nothing, nor does an amount that is not a number. Armor has no code: its
    // amounts add up in row 20, here 3 + 2 = 5.
    const struct {
        const char* name;
        Records armor, augmentations, otherGear;
        std::vector<std::pair<std::size_t, double>> raised; // row, amount on column 1
    } cases[] = {
        {"two armors", {{"Vest", "3", ""}, {"Helmet", "2", ""}}, {}, {}, {{20, 5}}},
        {"armor not a number", {{"Vest", "heavy", ""}}, {}, {}, {}},
        // Every sum holding the attribute follows it: Reaction + Strength.
        {"augmentation on Strength", {}, {{"Arm", "2", "", "", "4"}}, {}, {{3, 2}, {19, 2}}},
        // Body + Willpower and the armor row; Willpower + Charisma.
        {"augmentation codes 1 and 8",
         {},
         {{"a", "1", "", "", "1"}, {"b", "-1", "", "", "8"}},
         {},
         {{0, 1}, {17, 1}, {20, 1}, {7, -1}, {14, -1}}},
        {"augmentation without an attribute",
         {},
         {{"a", "1", "", "", "0"}, {"b", "1", "", "", "9"}, {"c", "x", "", "", "2"}},
         {},
         {}},
        // Both initiatives of Reaction + Intuition, twice Intuition, and two limits.
        {"other gear on Intuition",
         {},
         {},
         {{"Charm", "1", "7"}, {"Lamp", "3", "0"}},
         {{6, 1}, {11, 1}, {12, 1}, {13, 2}, {15, 1}, {16, 1}}},
        {"records too short", {{"Vest"}}, {{"a", "1"}}, {{"x"}}, {}},
    };
    for (const auto& c : cases) {
        // The bonuses are added to the table in place, so each case builds its own. With all
        // attributes at 1, a change in a derived row comes from the gear alone.
        auto table = *attributeTable({1, 1, 1, 1, 1, 1, 1, 1, 1}, 0);
        const auto before = table;
        addGearBonuses(table, c.armor, c.augmentations, c.otherGear);
        auto expected = before;
        // The listed amounts go to column 1, and the whole table is then compared, so a bonus that
        // leaked into column 0 or an unlisted row would fail too.
        for (const auto& [row, amount] : c.raised)
            expected[row][1] += amount;
        EXPECT_EQ(table, expected) << c.name;
    }
}

TEST(FinishedCharacter, GeneralDataLosesTheRoleTextsAndEndsWithTheDescriptionAndConditions) {
    // Eight texts go in. The first two are joined as "role: description" and leave the front, the
    // other six keep their order, and five more follow: an empty one, the joined role, and three
    // empty ones, making eleven.
    const auto general = finishGeneralData(
        {"Night courier", "Runs parcels", "Wren", "27", "Troll", "Adept: 2 Magic", "6000", "0"});
    ASSERT_TRUE(general);
    EXPECT_EQ(general->role, "Night courier: Runs parcels");
    EXPECT_THAT(general->entries,
                ::testing::ElementsAre("Wren", "27", "Troll", "Adept: 2 Magic", "6000", "0", "",
                                       "Night courier: Runs parcels", "", "", ""));
    // Seven texts are one too few, and the result is empty rather than a partly filled list.
    EXPECT_FALSE(finishGeneralData({"a", "b", "c", "d", "e", "f", "g"}));
}

} // namespace
} // namespace creation
