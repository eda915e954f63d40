// The wizard's entrance and its first four steps, driven through the real layout: which names
// start a character, going back and forth without losing or doubling anything, the priorities
// and the attributes they lead to, a second character starting clean, and handlers that do
// nothing off their own step.
#include "tests/unit/creation_wizard_fixture.h"

#include <gmock/gmock.h>

#include "Scripts/creation/priority_tables.h"
#include "Scripts/creation/wizard_steps.h"
#include "Scripts/lists/item_lists.h"
#include "layout/loader.h"

namespace {

using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

using CreationEntrance = WizardFixture;

// Each name fails for its own reason: blank, already on the roster, a path separator or line
// break, a dot name, a reserved name in either case, a file already on disk, an embedded NUL, or
// too long. The last is 251 letters, which with ".data" makes 256, one more than the 255 bytes
// common file systems allow.
TEST_F(CreationEntrance, RefusesEveryNameThatCannotBeANewCharactersFile) {
    // Ghost has a file but no roster line, so its refusal can come only from looking at the disk,
    // not from the roster check that stops Kestrel.
    writeFile("Ghost.data", "1\n");
    const std::string rosterBefore = readFile("personajes.data");
    // The explicit length 5 keeps the NUL and the x in the string; built from the literal alone it
    // would end at "nul" and test an ordinary name.
    for (const std::string& refused :
         Strings{"", "Kestrel", "a/b", "a\\b", "two\nlines", ".", "..", "info", "INFO",
                 "Personajes", "Ghost", std::string("nul\0x", 5), std::string(251, 'n')}) {
        name(refused);
        EXPECT_TRUE(shown("canvasMensaje")) << refused;
        EXPECT_EQ(labelText("canvasMensaje", 0), "The name is invalid");
        // The overlay stays with the typed text, the roster and its file as they were.
        EXPECT_TRUE(shown("canvasCrearPersonaje"));
        EXPECT_EQ(widget("canvasCrearPersonaje", ui::Kind::Input, 0).text, refused);
        EXPECT_FALSE(shown("canvasCrearPersonaje2"));
        EXPECT_THAT(gm().shell().roster(), ElementsAre("Kestrel"));
        EXPECT_THAT(rosterLabels(), ElementsAre("Kestrel"));
        // Both overlays are closed before the next name. Left open, the message from this pass
        // would satisfy the next pass's check even if that name were accepted.
        call("cerrarMensaje");
        call("cerrarCrearPersonaje");
    }
    EXPECT_EQ(readFile("personajes.data"), rosterBefore);
    // A path handed to the system as a C string ends at its NUL, so a file made for that name
    // would be called "nul", without the x or the extension.
    EXPECT_FALSE(std::filesystem::exists(dir / "nul"));
}

// Roster names are compared exactly, so "kestrel" stands beside "Kestrel". The reserved names are
// stricter: the test above has "INFO" refused as well as "info".
TEST_F(CreationEntrance, ANameDifferingOnlyInLetterCaseOpensTheWizardOnTheRoleStep) {
    name("kestrel");
    EXPECT_FALSE(shown("canvasMensaje"));
    EXPECT_THAT(gm().shell().roster(), ElementsAre("Kestrel", "kestrel"));
    EXPECT_THAT(rosterLabels(), ElementsAre("Kestrel", "kestrel"));
    EXPECT_EQ(gm().session().nombreArchivo, "kestrel");
    EXPECT_FALSE(shown("canvasCrearPersonaje"));
    EXPECT_FALSE(shown("canvasMenuPrincipal"));
    EXPECT_TRUE(shown("canvasCrearPersonaje2"));
    // Comparing every panel with the one expected catches a second panel left showing as well as
    // the right one missing.
    for (const std::string& panel : wizardPanels())
        EXPECT_EQ(shown(panel), panel == "canvasDefineRole2") << panel;
    // The roster file learns of it only when the character is finished.
    EXPECT_EQ(readFile("personajes.data"), "Kestrel\n");
    // Confirming the name on the keyboard does what Create does.
    call("atrasRole");
    // The wizard was just left by its role step, so the name overlay has to be opened again from
    // the main menu before a second name can be typed.
    press("canvasMenuPrincipal", 0);
    type("canvasCrearPersonaje", 0, "Sable");
    ui::input::submit(*app.dispatcher, widget("canvasCrearPersonaje", ui::Kind::Input, 0));
    EXPECT_TRUE(onScreen("canvasDefineRole2"));
}

// The name joins the roster in memory as soon as it is accepted, so Back has to take it out again.
// If it stayed, the second "Wren" below would be refused as already taken.
TEST_F(CreationEntrance, BackFromTheRoleStepLeavesNoTraceAndTheNameCanBeTakenAgain) {
    name("Wren");
    type("canvasDefineRole2", 0, "Night courier");
    back("canvasDefineRole2");
    EXPECT_TRUE(shown("canvasMenuPrincipal"));
    EXPECT_FALSE(shown("canvasCrearPersonaje2"));
    EXPECT_THAT(gm().shell().roster(), ElementsAre("Kestrel"));
    EXPECT_THAT(rosterLabels(), ElementsAre("Kestrel"));
    EXPECT_EQ(gm().session().nombreArchivo, "");
    // Back leaves the typed text in the field. Clearing belongs to the start of the next
    // character, which ASecondCharacterInTheSameRunStartsClean checks.
    EXPECT_EQ(widget("canvasDefineRole2", ui::Kind::Input, 0).text, "Night courier");
    name("Wren");
    EXPECT_THAT(gm().shell().roster(), ElementsAre("Kestrel", "Wren"));
    EXPECT_TRUE(onScreen("canvasDefineRole2"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Wren.data"));
}

using CreationSteps = WizardFixture;

// The general data grows by position: the role step's Next adds two entries, history two more, and
// the attributes step the metatype and the magic choice, six in all. Going back to a step takes
// out the entries that step added, so its next Next can add them again without doubling.
TEST_F(CreationSteps, BackAndForthKeepsTheGeneralDataInItsLayoutOnce) {
    const Strings role{"Night courier", "Runs sealed parcels across the river"};
    const Strings history{"Wren Halloway", "27"};
    // The first list is taken by value, so appending to it leaves the role and history lists
    // usable for later comparisons.
    auto with = [](Strings a, const Strings& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    walkToAttributes();
    EXPECT_EQ(gm().session().character.personajeLista, with(role, history));
    back("canvasResume");
    back("canvasPrioridades");
    EXPECT_TRUE(onScreen("canvasCrearHistoria"));
    // Two Backs, one pair gone: the priorities step records nothing in this list, so only the
    // return to the history step removes entries.
    EXPECT_EQ(gm().session().character.personajeLista, role);
    back("canvasCrearHistoria");
    EXPECT_TRUE(onScreen("canvasDefineRole2"));
    EXPECT_TRUE(gm().session().character.personajeLista.empty());
    // The fields keep their text: the same next presses give the same list, once.
    next("canvasDefineRole2");
    EXPECT_EQ(gm().session().character.personajeLista, role);
    // Going forward, back and forward again over one step is the shortest way to double its
    // entries if Back failed to remove them.
    next("canvasCrearHistoria");
    back("canvasPrioridades");
    next("canvasCrearHistoria");
    EXPECT_EQ(gm().session().character.personajeLista, with(role, history));
    next("canvasPrioridades");
    choose("canvasResume", 0, 3); // Troll
    choose("canvasResume", 1, 3); // Mystic Adept: 2 Magic
    // All 20 points go on Body, because the step does not let go while any are left. Which
    // attribute gets them does not matter here.
    plus(0, 20);
    next("canvasResume");
    EXPECT_TRUE(onScreen("canvasCrearSkill"));
    // The list holds the texts of the chosen options, not their indexes, so rewording an option
    // also changes what is recorded.
    EXPECT_EQ(gm().session().character.personajeLista,
              with(with(role, history), {"Troll", "Mystic Adept: 2 Magic"}));
    EXPECT_EQ(gm().wizard().budgets().puntosSpells, 4);
    // Back on the attributes step the choices are taken out; leaving again records the choices
    // made now, once.
    back("canvasCrearSkill");
    EXPECT_EQ(gm().session().character.personajeLista, with(role, history));
    choose("canvasResume", 1, 0); // Select: refused, with why, and nothing recorded
    next("canvasResume");
    EXPECT_TRUE(shown("canvasResume"));
    EXPECT_EQ(labelText("canvasResume", 2),
              "Choose a magic or resonance type (or none) to continue");
    // The metatype is still a valid choice here, yet it is not recorded either: the two entries go
    // in together or not at all.
    EXPECT_EQ(gm().session().character.personajeLista, with(role, history));
    choose("canvasResume", 1, 1);
    next("canvasResume");
    EXPECT_EQ(gm().session().character.personajeLista,
              with(with(role, history), {"Troll", "Full: 2 Magic"}));
    // Nothing is changed between this Back and the Next after it, so the pair must come out and go
    // in once more with the same texts.
    back("canvasCrearSkill");
    next("canvasResume");
    EXPECT_EQ(gm().session().character.personajeLista,
              with(with(role, history), {"Troll", "Full: 2 Magic"}));
}

// A ranking lists, for rows A to E, the number of the category each gives: 1 Metatype, 2
// Attributes, 3 Skills, 4 Magic, 5 Resources, and 0 for none. The walk leaves {1, 2, 4, 3, 5}, so
// attributes on B give 20, skills on D give 22 and resources on E give 6000.
TEST_F(CreationSteps, TheRankingSetsTheBudgetsAndTheChoicesOfTheAttributesStep) {
    walkToAttributes();
    EXPECT_TRUE(onScreen("canvasResume"));
    EXPECT_EQ(options("canvasResume", 0), Strings({"Select", "Dwarf", "Ork", "Troll"}));
    // Rows are counted from 0 here, so 2 is row C, where this ranking puts magic.
    EXPECT_EQ(options("canvasResume", 1), creation::magicOptions(2));
    EXPECT_EQ(labelText("canvasResume", 1), "Attributes: 20");
    EXPECT_EQ(labelText("canvasResume", 2), "Spend every attribute point to continue: 20 left");
    EXPECT_EQ(gm().wizard().budgets().puntosAtt, 20);
    EXPECT_EQ(gm().wizard().budgets().puntosSkill, 22);
    EXPECT_EQ(gm().wizard().budgets().puntosResources, 6000);
    // Credit has no priority row. It starts at 0 under either ranking, and trades on the karma
    // step are what raise it.
    EXPECT_EQ(gm().wizard().budgets().puntosDebito, 0);
    EXPECT_EQ(gm().wizard().attributeValues(), std::vector<std::int32_t>(9, 1));
    // Back and forwards with another ranking: everything starts over.
    plus(2, 3);
    // With the 3 points put on Reaction this makes 20, the whole budget, so the step can be left.
    // Reaction then stands at 1 + 3 = 4, the value checked after Cancel.
    plus(0, 17);
    choose("canvasResume", 0, 1);
    choose("canvasResume", 1, 1);
    next("canvasResume");
    ui::input::press(*app.dispatcher, buttonCalled("canvasCrearSkill", "Add skill"));
    // The skill has to exist before going back, or the question below would have no skills to
    // name.
    ASSERT_EQ(gm().session().character.listaSkills.size(), 1u);
    back("canvasCrearSkill");
    back("canvasResume");
    rank({5, 3, 1, 2, 4}); // magic on the poorest row
    // What the new ranking resets of what was done is named first; Cancel keeps it all.
    askedNext("canvasPrioridades");
    ASSERT_TRUE(shown("canvasConfirmar"));
    // Only things that would be lost are named. Resources change too, from 6000 to 450000, but no
    // gear has been bought, so gear is not mentioned.
    EXPECT_EQ(labelText("canvasConfirmar", 0),
              "These priorities reset the metatype, the magic choice, the attributes and the "
              "skills. Go on?");
    call("cancelarBorrado");
    EXPECT_TRUE(shown("canvasPrioridades"));
    EXPECT_EQ(gm().wizard().attributeValues()[2], 4);
    // Cancel changed nothing, so the same Next raises the same question again. This time it is
    // confirmed, and that both resets and moves on.
    askedNext("canvasPrioridades");
    call("confirmarBorrado");
    EXPECT_EQ(options("canvasResume", 0),
              Strings({"Select", "Dwarf", "Elf", "Human", "Ork", "Troll"}));
    EXPECT_EQ(options("canvasResume", 1), Strings({"Mundane"}));
    // The old choice was index 1. Going back to 0 matters because the list of options has been
    // replaced, and an old index could now name a different metatype.
    EXPECT_EQ(widget("canvasResume", ui::Kind::Dropdown, 0).value, 0);
    EXPECT_EQ(gm().wizard().budgets().puntosAtt, 14);
    EXPECT_EQ(gm().wizard().budgets().puntosSkill, 36);
    EXPECT_EQ(gm().wizard().budgets().puntosResources, 450000);
    EXPECT_EQ(gm().wizard().budgets().puntosDebito, 0);
    EXPECT_EQ(gm().wizard().attributeValues(), std::vector<std::int32_t>(9, 1));
    EXPECT_TRUE(gm().session().character.listaSkills.empty());
    // Each attribute takes five labels: its value is at 4 + 5 * i and its limit is the label after
    // it. Reaction, with i = 2, has its value at 14 and its limit at 15.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(labelText("canvasResume", 4 + 5 * i), "1");
        EXPECT_EQ(labelText("canvasResume", 5 + 5 * i), "- 6");
    }
}

// A new skill budget and the skills it bought agree: kept together while the ranking keeps the
// budget, reset together (asked first) when it does not. No point comes from going back.
TEST_F(CreationSteps, TheSkillBudgetAndTheSkillsItBoughtStayTogetherThroughThePriorities) {
    walkToAttributes();
    choose("canvasResume", 0, 1);
    choose("canvasResume", 1, 1);
    // Five attributes at 4 points each spend the 20 exactly and leave each of them at 5, the value
    // looked for after coming back.
    for (std::size_t i = 0; i < 5; ++i)
        plus(i, 4);
    next("canvasResume");
    ASSERT_TRUE(shown("canvasCrearSkill"));
    // Every one of the 22 points on two counters: Bows at 12, Rifles at 10.
    for (int p = 0; p < 22; ++p)
        ui::input::press(*app.dispatcher, buttonCalled("canvasCrearSkill", "+", p < 12 ? 0 : 1));
    EXPECT_EQ(labelText("canvasCrearSkill", 0), "Skill points: 0");
    back("canvasCrearSkill");
    back("canvasResume");
    askedNext("canvasPrioridades");
    EXPECT_FALSE(shown("canvasConfirmar")) << "nothing changed, nothing to ask";
    EXPECT_TRUE(shown("canvasResume"));
    // Option 1 and the 5 on Body show that passing through the priorities with the same ranking
    // rebuilds nothing on the attributes step.
    EXPECT_EQ(widget("canvasResume", ui::Kind::Dropdown, 0).value, 1);
    EXPECT_EQ(labelText("canvasResume", 4), "5");
    next("canvasResume");
    // The budget kept, and the points the counters hold kept spent: lowering one gives one back.
    EXPECT_EQ(labelText("canvasCrearSkill", 0), "Skill points: 0");
    // The button's caption is the minus sign U+2212, not the hyphen on the keyboard, so a search
    // for "-" would not match it.
    ui::input::press(*app.dispatcher, buttonCalled("canvasCrearSkill", "\u2212", 0));
    // The counters now hold 11 + 10 = 21 of the 22 points, so 1 is free. Had the budget been
    // handed out afresh on the way through, this would read 23.
    EXPECT_EQ(gm().wizard().budgets().puntosSkill, 1);
    EXPECT_EQ(gm().session().character.listaSkills.size(), 2u);
    // Skills on another row: the new budget comes with the counters and the skills at 0.
    back("canvasCrearSkill");
    back("canvasResume");
    // Skills move from row D to E and resources from E to D; the other three stay put. The skill
    // budget falls from 22 to 18, below the 21 points already spent, which is why the skills
    // cannot be kept.
    rank({1, 2, 4, 5, 3});
    askedNext("canvasPrioridades");
    EXPECT_EQ(labelText("canvasConfirmar", 0), "These priorities reset the skills. Go on?");
    call("confirmarBorrado");
    EXPECT_EQ(gm().wizard().budgets().puntosSkill, 18);
    EXPECT_TRUE(gm().session().character.listaSkills.empty());
    // The stored counter and the label that shows it are checked separately, since resetting one
    // does not prove the other was redrawn.
    EXPECT_EQ(gm().wizard().skillCounters()[0], 0);
    EXPECT_EQ(labelText("canvasCrearSkill", 13), "0");
    EXPECT_EQ(labelText("canvasResume", 4), "5") << "the attributes' budget did not change";
}

// Rows must differ from one another, but they need not all be filled: a single row left at Choose
// passes, while two such rows clash.
TEST_F(CreationSteps, RowsHoldingOneValueAreRefusedAndNothingChanges) {
    walkToAttributes();
    back("canvasResume");
    // The hint names one clash, the first from the top: with all five rows empty it speaks of A
    // and B only. The last case has its equal rows apart, at B and E, so comparing neighbours
    // alone would miss it.
    const struct {
        std::array<int, 5> ranking;
        const char* hint;
    } cases[] = {
        {{0, 0, 0, 0, 0}, "Rows A and B have no category yet: give every row its own"},
        {{1, 1, 2, 3, 4}, "Rows A and B both give Metatype: give every row its own category"},
        {{1, 2, 3, 5, 5}, "Rows D and E both give Resources: give every row its own category"},
        {{1, 0, 3, 4, 0}, "Rows B and E have no category yet: give every row its own"},
    };
    for (const auto& c : cases) {
        rank(c.ranking);
        next("canvasPrioridades");
        EXPECT_TRUE(shown("canvasMensaje"));
        EXPECT_EQ(labelText("canvasMensaje", 0), "Select different values please");
        EXPECT_EQ(labelText("canvasPrioridades", 2), c.hint);
        EXPECT_TRUE(onScreen("canvasPrioridades"));
        // The 20 points and the three metatypes come from the ranking accepted during the walk. A
        // refused Next must not have begun to apply the new one.
        EXPECT_EQ(gm().wizard().budgets().puntosAtt, 20);
        EXPECT_EQ(options("canvasResume", 0), Strings({"Select", "Dwarf", "Ork", "Troll"}));
        call("cerrarMensaje");
    }
    // Mending the clash clears the hint as soon as the rows differ.
    rank({1, 2, 3, 4, 0});
    // No Next is pressed here: changing a row runs the comparison again, and that clears the hint.
    EXPECT_EQ(labelText("canvasPrioridades", 2), "");
    // A row's amount that does not read keeps the step where it is, with nothing changed.
    ui::Node& rowB = widget("canvasPrioridades", ui::Kind::Dropdown, 1);
    // Row B stands at option 2, Attributes, and the budget is read from that option's text.
    // Replacing the amount with a word makes an otherwise valid ranking unreadable.
    Strings broken = rowB.traits().options;
    broken[2] = "twenty";
    app.tree.setOptions(rowB, broken);
    next("canvasPrioridades");
    EXPECT_TRUE(onScreen("canvasPrioridades"));
    EXPECT_EQ(gm().wizard().budgets().puntosAtt, 20);
}

// One row may stay at Choose, which leaves one category without a row. That category gets 0 points
// or an empty list, not what an earlier ranking gave it.
TEST_F(CreationSteps, ACategoryWithoutARowGetsNoBudgetAndNoChoices) {
    walkToAttributes();
    plus(0, 20);
    back("canvasResume");
    rank({0, 1, 4, 3, 5}); // attributes unranked
    next("canvasPrioridades");
    EXPECT_EQ(gm().wizard().budgets().puntosAtt, 0);
    EXPECT_EQ(labelText("canvasResume", 1), "Attributes: 0");
    back("canvasResume");
    rank({0, 2, 4, 3, 5}); // metatype unranked: nothing to choose, so the step holds
    next("canvasPrioridades");
    // The list lacks even its Select entry, so no metatype can be picked and the step cannot be
    // completed by any choice on it.
    EXPECT_TRUE(options("canvasResume", 0).empty());
    // Spending the points first takes away the other reason to hold the step, so the hint that
    // follows has to be the one about the metatype.
    plus(0, 20);
    next("canvasResume");
    EXPECT_TRUE(onScreen("canvasResume"));
    EXPECT_EQ(labelText("canvasResume", 2),
              "No metatype to choose: go back and give Metatype a priority row");
    // Role and history give two entries each, so 4 means that the refused Next recorded nothing of
    // this step.
    EXPECT_EQ(gm().session().character.personajeLista.size(), 4u);
}

// Points are strict on one side only: a positive remainder holds the step, while zero or an
// overspent budget lets it go once both choices are made.
TEST_F(CreationSteps, AttributePointsMoveNoLowerThanOneAndHoldTheStepWhileAnyIsLeft) {
    walkToAttributes();
    // At 1 an attribute goes no lower, and gives no point back.
    minus(4);
    EXPECT_EQ(labelText("canvasResume", 24), "1");
    EXPECT_EQ(labelText("canvasResume", 1), "Attributes: 20");
    plus(0, 19);
    next("canvasResume");
    EXPECT_TRUE(onScreen("canvasResume")) << "one point left";
    EXPECT_EQ(labelText("canvasResume", 2), "Spend every attribute point to continue: 1 left");
    // A position that names no attribute moves nothing, points included.
    call("sumarAtributo", 7);
    // The argument is the position of a value label, one of 4, 9, 14 and so on up to 44. 7 falls
    // between two of them, so neither call may touch the budget.
    call("restarAtributo", 7);
    EXPECT_EQ(labelText("canvasResume", 1), "Attributes: 1");
    plus(4);
    minus(4);
    plus(4);
    EXPECT_EQ(labelText("canvasResume", 1), "Attributes: 0");
    // Body is 1 + 19 = 20 and Willpower 1 + 1 = 2. The limit shown beside Body is 6, so the limits
    // inform the player and do not stop the plus button.
    EXPECT_THAT(gm().wizard().attributeValues(), ElementsAre(20, 1, 1, 1, 2, 1, 1, 1, 1));
    plus(8, 2);
    EXPECT_EQ(labelText("canvasResume", 44), "3");
    // The budget was already at 0, so the two extra points on Luck are counted below zero and not
    // refused.
    EXPECT_EQ(labelText("canvasResume", 1), "Attributes: -2");
    EXPECT_EQ(labelText("canvasResume", 2), "Over budget by 2");
    // Both choices are made only now, so that the overspent budget is the one thing left that
    // could hold the step.
    choose("canvasResume", 0, 1);
    choose("canvasResume", 1, 1);
    next("canvasResume");
    EXPECT_TRUE(onScreen("canvasCrearSkill")) << "overspent points may leave";
    EXPECT_EQ(gm().wizard().attributeValues()[8], 3);
}

TEST_F(CreationSteps, TheMetatypeChosenShowsItsLimits) {
    walkToAttributes();
    auto limits = [&] {
        Strings out;
        for (int i = 0; i < 9; ++i)
            out.push_back(labelText("canvasResume", 5 + 5 * i));
        return out;
    };
    choose("canvasResume", 0, 3); // Troll
    EXPECT_EQ(limits(), Strings({"- 9", "- 5", "- 6", "- 9", "- 6", "- 6", "- 6", "- 5", "- 6"}));
    back("canvasResume");
    // Metatype and skills swap rows A and D. The skill budget changes as well, but no skill was
    // bought, so the question names the metatype alone.
    rank({3, 2, 4, 1, 5}); // metatype on D offers all five
    askedNext("canvasPrioridades");
    EXPECT_EQ(labelText("canvasConfirmar", 0), "These priorities reset the metatype. Go on?");
    call("confirmarBorrado");
    EXPECT_EQ(limits(), Strings(9, "- 6"));
    choose("canvasResume", 0, 1); // Dwarf
    // Choosing Elf straight after Dwarf shows that limits are replaced, not piled up: only Elf's
    // Agility 7 and Charisma 8 differ from 6.
    choose("canvasResume", 0, 2); // Elf
    EXPECT_EQ(limits(), Strings({"- 6", "- 7", "- 6", "- 6", "- 6", "- 6", "- 6", "- 8", "- 6"}));
    choose("canvasResume", 0, 0); // Select leaves them
    // Index 7 is Charisma. Its 8 is still Elf's, so going back to Select does not return the
    // limits to 6.
    EXPECT_EQ(limits()[7], "- 8");
}

TEST_F(CreationSteps, LineBreaksTypedIntoTheRoleAndHistoryBecomeBlanks) {
    name("Wren");
    // Each line break character becomes one blank, so "\n" gives one and "\r\n" gives two:
    // "two\nlines\r\n" turns into "two lines" followed by two blanks.
    type("canvasDefineRole2", 1, "two\nlines\r\n");
    next("canvasDefineRole2");
    type("canvasCrearHistoria", 0, "Wren\nHalloway");
    next("canvasCrearHistoria");
    // Fields left empty still take their place as empty texts. Dropping them would shift every
    // later entry, and the entries are told apart by position.
    EXPECT_THAT(gm().session().character.personajeLista,
                ElementsAre("", "two lines  ", "Wren Halloway", ""));
}

// The first character leaves something behind in each place the wizard keeps state: fields,
// dropdowns, attributes, records, list entries, a refusal hint and monitor marks. Starting the
// second must clear them all.
TEST_F(CreationSteps, ASecondCharacterInTheSameRunStartsClean) {
    walkToAttributes("Wren");
    choose("canvasResume", 0, 2);
    choose("canvasResume", 1, 4);
    plus(3, 5);
    // Entries the first character left in the wizard's containers, and their heights.
    gm().session().character.listaSkills = {{"Climbing", "3", "Strength", "False", "False"}};
    gm().session().character.listaWeaponRange = {{"Slingshot", "", "", "0", "0", "0", "0", ""}};
    // The entries are built straight into the wizard's containers, which saves walking to the
    // skill and gear steps just to leave something there.
    gm().lists().addListEntry(lists::ListId::Skills, 0, node("padreSkillCrear"));
    gm().lists().addListEntry(lists::ListId::Ranged, 0, node("padreRanged"));
    back("canvasResume");
    // Two rows with the same category make Next fail on purpose, leaving a hint on the priorities
    // step that the new character must not inherit.
    rank({1, 1, 0, 0, 0});
    next("canvasPrioridades");
    call("cerrarMensaje");
    back("canvasPrioridades");
    back("canvasCrearHistoria");
    back("canvasDefineRole2");
    // The marks are set after Wren has been left, so only the start of Sable can have returned
    // them to 0. One is negative, to show that it is reset too.
    setMarks(0, 3);
    setMarks(1, -1);
    setMarks(2, 6);

    name("Sable");
    EXPECT_EQ(gm().sheet().monitorMarks(0), 0);
    EXPECT_EQ(gm().sheet().monitorMarks(1), 0);
    EXPECT_EQ(gm().sheet().monitorMarks(2), 0);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(widget("canvasDefineRole2", ui::Kind::Input, k).text, "");
        EXPECT_EQ(widget("canvasCrearHistoria", ui::Kind::Input, k).text, "");
    }
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(widget("canvasPrioridades", ui::Kind::Dropdown, r).value, 0);
    for (int d = 0; d < 2; ++d)
        EXPECT_EQ(widget("canvasResume", ui::Kind::Dropdown, d).value, 0);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(labelText("canvasResume", 4 + 5 * i), "1");
    EXPECT_EQ(labelText("canvasPrioridades", 2), "");
    EXPECT_EQ(labelText("canvasResume", 2), "");
    // Entries are named by their position in the list, so a leftover "Skill0" would share its name
    // with the new character's first skill.
    EXPECT_FALSE(app.tree.exists("Skill0"));
    EXPECT_FALSE(app.tree.exists("Ranged0"));
    // A container's height is kept apart from its children, so removing the entries alone could
    // leave an empty gap.
    EXPECT_EQ(node("padreSkillCrear").height, 0);
    EXPECT_EQ(node("padreRanged").height, 0);
    EXPECT_TRUE(gm().session().character.personajeLista.empty());
    EXPECT_TRUE(gm().session().character.listaSkills.empty());
    EXPECT_TRUE(gm().session().character.listaWeaponRange.empty());
    for (const std::string& panel : wizardPanels())
        EXPECT_EQ(shown(panel), panel == "canvasDefineRole2") << panel;
}

// What a handler's stray call could change: the general data, the budgets, the roster, every
// panel's shown flag and the texts, values and options of the wizard's widgets.
struct Snapshot {
    Strings general, roster;
    // The five budgets come first, then the nine attribute values, always in that order, so two
    // snapshots compare number by number.
    std::vector<std::int32_t> numbers;
    Strings widgets;
    // The defaulted comparison covers every member, so a field added to the struct is compared
    // without further work.
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(GameManager& gm, ui::Tree& tree) {
    Snapshot s{gm.session().character.personajeLista,
               gm.shell().roster(),
               {gm.wizard().budgets().puntosAtt, gm.wizard().budgets().puntosSkill,
                gm.wizard().budgets().puntosResources, gm.wizard().budgets().puntosDebito,
                gm.wizard().budgets().puntosSpells},
               {}};
    s.numbers.insert(s.numbers.end(), gm.wizard().attributeValues().begin(),
                     gm.wizard().attributeValues().end());
    // The walk calls itself for the children, which a plain lambda held in auto cannot do by name;
    // std::function gives it one.
    std::function<void(const ui::Node&)> walk = [&](const ui::Node& n) {
        std::string line =
            n.name + (n.shown ? " shown " : " hidden ") + n.text + " " + std::to_string(n.value);
        for (const auto& o : n.traits().options)
            line += "|" + o;
        // Parents are written before their children, so an entry added, removed or moved shows as
        // a difference. Colours, sizes and captions are not written, and a change in those alone
        // goes unnoticed.
        s.widgets.push_back(line);
        for (const auto& child : n.children)
            walk(*child);
    };
    // Starting from the root takes in the main menu, the overlays and the sheet as well as the
    // wizard's own panels.
    walk(tree.root());
    return s;
}

// Each handler has to check for itself that its step is on screen. The arguments are valid ones, 4
// being the position of Body's value, so a bad argument cannot be what stops the call.
TEST_F(CreationSteps, HandlersCalledOffTheirStepChangeNothing) {
    const struct {
        const char* handler;
        ui::Argument arg;
        const char* ownStep; // the step it acts on, left out where the wizard stands there
    } handlers[] = {
        {"crearPersonaje", {}, "canvasCrearPersonaje"},
        {"atrasRole", {}, "canvasDefineRole2"},
        {"siguienteDefinirRole", {}, "canvasDefineRole2"},
        {"atrasCrearHistoria", {}, "canvasCrearHistoria"},
        {"siguienteCrearHistoria", {}, "canvasCrearHistoria"},
        {"siguienteSeleccionarPrioridades", {}, "canvasPrioridades"},
        {"atrasSeleccionarPrioridades", {}, "canvasPrioridades"},
        {"comprobarPrioridades", {}, "canvasPrioridades"},
        {"seleccionarRaza", {}, "canvasResume"},
        {"sumarAtributo", 4, "canvasResume"},
        {"restarAtributo", 4, "canvasResume"},
        {"siguienteAtributos", {}, "canvasResume"},
        {"atrasAtributos", {}, "canvasResume"},
    };
    auto callAllBut = [&](const std::string& standing) {
        for (const auto& h : handlers) {
            // Only handlers of the step being stood on are skipped, since those may rightly change
            // something there.
            if (standing == h.ownStep) continue;
            // A fresh snapshot before each call pins a change on the handler that made it, not on
            // those called after it.
            const Snapshot before = snapshot(gm(), app.tree);
            // Done shows that the name was found and the handler ran. A misspelt or unregistered
            // name would otherwise pass as having changed nothing.
            EXPECT_EQ(gm().handlers().deliver(h.handler, h.arg), ui::DeliverResult::Done);
            EXPECT_TRUE(snapshot(gm(), app.tree) == before) << h.handler << " on " << standing;
        }
    };
    // On the main menu with a typed name in the closed overlay, then on each step in turn.
    type("canvasCrearPersonaje", 0, "Wren");
    // The empty text matches no step, so all thirteen handlers are called. The valid name typed
    // beforehand would start a character if creation did not check that its overlay is open.
    callAllBut("");
    name("Wren");
    callAllBut("canvasDefineRole2");
    next("canvasDefineRole2");
    callAllBut("canvasCrearHistoria");
    next("canvasCrearHistoria");
    rank({1, 2, 4, 3, 5});
    callAllBut("canvasPrioridades");
    next("canvasPrioridades");
    callAllBut("canvasResume");
    // Finishing is the contacts step's alone: from here it writes nothing.
    call("terminarCreacion");
    call("confirmarRevision");
    call("siguienteContactos");
    EXPECT_FALSE(std::filesystem::exists(dir / "Wren.data"));
    // No handler is registered under either name, so no button bound by name in the layout can
    // reach them.
    EXPECT_EQ(gm().handlers().lookup("crearFichero"), nullptr);
    EXPECT_EQ(gm().handlers().lookup("limpiarCrear"), nullptr);
}

using CreationLayout = WizardFixture;

// Handlers find fields and labels by their order within a step, so moving or adding a widget in
// the layout can break them without any compile error. This test pins that order along with the
// shared frame of the four steps.
TEST_F(CreationLayout, TheFirstStepsHoldThePositionsTheirHandlersUse) {
    const struct {
        const char* step;
        const char* header;
    } steps[] = {{"canvasDefineRole2", "Role"},
                 {"canvasCrearHistoria", "History"},
                 {"canvasPrioridades", "Priorities"},
                 {"canvasResume", "Attributes"}};
    for (const auto& s : steps) {
        ui::Node& step = node(s.step);
        EXPECT_EQ(step.traits().rect.w, 540);
        EXPECT_EQ(step.traits().rect.h, 960);
        EXPECT_EQ(labelText(s.step, 0), s.header);
        const ui::Node& backButton = buttonCalled(s.step, "Back");
        const ui::Node& nextButton = buttonCalled(s.step, "Next");
        // Back covers x 20 to 260, and Next starts at 280, leaving a gap of 20 between them.
        EXPECT_EQ(backButton.traits().rect.x, 20);
        EXPECT_EQ(backButton.traits().rect.y, 864);
        EXPECT_EQ(backButton.traits().rect.w, 240);
        EXPECT_EQ(nextButton.traits().rect.x, 280);
        EXPECT_EQ(nextButton.traits().rect.y, 864);
        EXPECT_EQ(nextButton.traits().style, "primary");
        const creation::WizardPanel* row = nullptr;
        for (const auto& p : creation::kWizardPanels)
            if (p.panel == s.step) row = &p;
        // A missing table row has to end the test here, because the pointer is read just below.
        ASSERT_NE(row, nullptr);
        // Next asks before leaving what is left; the role step's Back asks before discarding.
        EXPECT_EQ(nextButton.traits().binding.method, "avanzarPaso") << s.step;
        EXPECT_EQ(backButton.traits().binding.method,
                  row->back == "atrasRole" ? "abandonarCreacion" : row->back)
            << s.step;
    }
    EXPECT_FALSE(widget("canvasDefineRole2", ui::Kind::Input, 0).traits().multiline);
    EXPECT_TRUE(widget("canvasDefineRole2", ui::Kind::Input, 1).traits().multiline);
    EXPECT_EQ(ui::countOf(&node("canvasDefineRole2"), ui::Kind::Input), 2);
    // The sheet's personal data holds the history fields and four more.
    const int history = ui::countOf(&node("canvasCrearHistoria"), ui::Kind::Input);
    EXPECT_GE(history, 2);
    // The sheet's count is tied to the wizard's and not written as a number, so a history field
    // added to one but not to the other fails here.
    EXPECT_EQ(ui::countOf(&node("canvasPersonajePerData"), ui::Kind::Input), history + 4);
    for (int k = 0; k < history; ++k)
        EXPECT_FALSE(widget("canvasCrearHistoria", ui::Kind::Input, k).traits().multiline);
    EXPECT_EQ(buttonCalled("canvasCrearPersonaje", "Create").traits().binding.method,
              "crearPersonaje");
}

TEST_F(CreationLayout, PriorityRowsReadAsTheirAmountsAndSayWhatEachGives) {
    std::array<Strings, 5> rows;
    EXPECT_EQ(ui::countOf(&node("canvasPrioridades"), ui::Kind::Dropdown), 5);
    for (int r = 0; r < 5; ++r) {
        const ui::Node& row = widget("canvasPrioridades", ui::Kind::Dropdown, r);
        rows[static_cast<std::size_t>(r)] = row.traits().options;
        // Choose and the five categories make six options. The check stops the test when one is
        // missing, since options 1 and 4 are read by index below.
        ASSERT_EQ(row.traits().options.size(), 6u);
        EXPECT_EQ(row.traits().options[0], "Choose");
        // What the row gives of the metatype: the metatypes the rules offer there, named.
        std::string metatypes;
        const auto offered = creation::metatypeOptions(static_cast<std::size_t>(r));
        // Index 0 is Select and is skipped. The separators give a sentence: row A's three
        // metatypes read "Dwarf, Ork or Troll", with the "or" only before the last one.
        for (std::size_t m = 1; m < offered.size(); ++m)
            metatypes += (m == 1 ? "" : m + 1 == offered.size() ? " or " : ", ") + offered[m];
        EXPECT_EQ(row.traits().options[1], metatypes);
        // And of the magic: the rating of its full option first.
        const auto magic = creation::magicOptions(static_cast<std::size_t>(r));
        // From "Full: 2 Magic" this takes the one character after the colon and blank, "2". A row
        // offering only Mundane has no second option, and its text must begin with "none".
        const std::string rating =
            magic.size() > 1 ? magic[1].substr(magic[1].find(": ") + 2, 1) : "none";
        EXPECT_EQ(row.traits().options[4].substr(0, rating.size()), rating) << r;
        EXPECT_THAT(row.traits().captions,
                    ElementsAre("", "Metatype", "Attributes", "Skills", "Magic", "Resources"));
        EXPECT_EQ(row.traits().binding.method, "comprobarPrioridades");
    }
    // Budgets list attributes, skills and resources in that order. {2, 3, 5, 1, 4} puts attributes
    // on A for 24, skills on B for 36 and resources on C for 140000; metatype and magic add no
    // amount here.
    const struct {
        creation::Ranking ranking;
        creation::Budgets budgets;
    } cases[] = {
        {{2, 3, 5, 1, 4}, {24, 36, 140000}}, {{5, 2, 3, 4, 1}, {20, 28, 450000}},
        {{1, 4, 5, 2, 3}, {14, 18, 140000}}, {{4, 1, 3, 5, 2}, {12, 28, 50000}},
        {{1, 4, 3, 2, 5}, {14, 28, 6000}},   {{3, 5, 2, 4, 1}, {16, 46, 275000}},
    };
    // The amounts are read from the option texts collected above, so changing a number in the
    // layout changes the budget and fails here.
    for (const auto& c : cases)
        EXPECT_EQ(creation::readBudgets(c.ranking, rows), c.budgets);
}

TEST_F(CreationLayout, TheAttributesStepHasItsValueLimitAndButtonPositions) {
    const char* names[] = {"Body",  "Agility",   "Reaction", "Strength", "Willpower",
                           "Logic", "Intuition", "Charisma", "Luck"};
    // rfind with a start of 0 can match only at the beginning, so this tests the caption and
    // leaves the number after it open.
    EXPECT_EQ(labelText("canvasResume", 1).rfind("Attributes: ", 0), 0u);
    EXPECT_EQ(widget("canvasResume", ui::Kind::Dropdown, 0).traits().binding.method,
              "seleccionarRaza");
    EXPECT_EQ(widget("canvasResume", ui::Kind::Dropdown, 1).traits().binding.method,
              "seleccionarMagia");
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(labelText("canvasResume", 4 + 5 * i), "1") << i;
        EXPECT_EQ(labelText("canvasResume", 5 + 5 * i), "- 6") << i;
        EXPECT_EQ(labelText("canvasResume", 6 + 5 * i), names[i]) << i;
        const ui::Node& plusButton = buttonCalled("canvasResume", "+", i);
        const ui::Node& minusButton = buttonCalled("canvasResume", "\u2212", i);
        EXPECT_EQ(plusButton.traits().binding.method, "sumarAtributo");
        // The button carries the position of the label it changes, not the attribute's index:
        // Willpower, with i = 4, has 24. Moving a label without its two buttons would make them
        // change another text.
        EXPECT_EQ(plusButton.traits().binding.arg, 4 + 5 * i);
        EXPECT_EQ(minusButton.traits().binding.method, "restarAtributo");
        EXPECT_EQ(minusButton.traits().binding.arg, 4 + 5 * i);
    }
    // Nothing else takes a value's place: the labels after the nine rows are captions.
    EXPECT_EQ(labelText("canvasResume", 49), "Magic");
}

// Captions may be fewer than the options but not more, and each must be a text in a list; a number
// inside the list or a bare text in its place makes the whole load fail.
TEST(DropdownCaptions, AreTextsAndNeverMoreThanTheOptions) {
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {R"({"nodes": [{"kind": "dropdown", "options": ["a", "b"], "captions": ["", "B"]}]})",
         true},
        {R"({"nodes": [{"kind": "dropdown", "options": ["a"], "captions": ["A", "B"]}]})", false},
        {R"({"nodes": [{"kind": "dropdown", "options": ["a"], "captions": [1]}]})", false},
        {R"({"nodes": [{"kind": "dropdown", "options": ["a"], "captions": "A"}]})", false},
    };
    for (const auto& c : cases) {
        // Every case loads into its own tree, so nodes from an earlier case cannot affect the
        // result.
        ui::Tree tree;
        EXPECT_EQ(layout::load(tree, {{"t.json", c.text}}).ok, c.ok) << c.text;
    }
    // A cloned dropdown keeps its captions.
    ui::Tree tree;
    ASSERT_TRUE(layout::load(tree, {{"t.json", cases[0].text}}).ok);
    // The captions are read from the copy, so a clone that carried over the options but left the
    // captions behind would fail here.
    EXPECT_THAT(ui::cloneSubtree(*tree.root().children[0])->traits().captions,
                ElementsAre("", "B"));
}

} // namespace
