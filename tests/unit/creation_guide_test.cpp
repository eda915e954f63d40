// What a first-time player is told and asked in the wizard: why a name is refused, the question
// before a step is left with its budget left over or overspent, the question before the
// character is discarded, the review before Finish, and the draft that a kill, a quit or the
// phone's background signal never loses.
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "Scripts/creation/guide_texts.h"
#include "storage/draft_file.h"
#include "tests/unit/creation_wizard_fixture.h"

using ::testing::Contains;
using ::testing::ElementsAre;

// Checks the creation guide at two levels. Plain tests call the text and draft-file functions
// directly with boundary and damaged input; the Guide tests then drive a whole app through its
// widgets and compare what is shown and what lies on disk. walk() supplies one character as a list
// of deferred steps, so a test can stop after any of them, restart the app over the same directory
// and carry on. The draft in creation.txt is the state that crosses a restart, and the finished
// character file is what an interrupted run is measured against. Handlers called by name skip the
// questions that the buttons ask.
TEST(GuideTexts, ANameIsRefusedWithWhy) {
    const std::string tooLong(251, 'a');
    const struct {
        std::string name;
        bool taken;
        std::optional<std::string> why;
    } cases[] = {
        {"", false, "Type a name for your character"},
        {"   ", false, "A name needs more than blanks"},
        {" \t ", false, "A name needs more than blanks"},
        {"Ann/Bo", false, "A name cannot hold \"/\""},
        {"Ann\\Bo", false, "A name cannot hold \"\\\""},
        {"Ann\nBo", false, "A name cannot hold a line break"},
        {"Info", false, "\"Info\" is a name the app keeps for its own files"},
        {"personajes", false, "\"personajes\" is a name the app keeps for its own files"},
        {"..", false, "\"..\" is a name the app keeps for its own files"},
        {tooLong, false,
         "The name is too long: at most 250 letters (an accented letter counts "
         "as two)"},
        {std::string(250, 'a'), false, std::nullopt},
        {"Ann", true, "A character named Ann already exists"},
        {" Ann ", false, std::nullopt},
        {"Zoë", false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(creation::nameRefusal(c.name, c.taken), c.why) << c.name;
}

// Pins the edges of each wording. INT64_MIN is there because its magnitude does not fit in
// int64_t, so negating it before grouping the digits would overflow. For budgets the sign picks
// the word: -12 is overspent, 1 takes the singular, and 0 gives an empty text, which leaves
// nothing to ask about. The magic sentence takes its rating from the option's text and its points
// from the second argument: "Full: 4 Magic" with 8 gives "Magic 4 gives 8 spell points".
TEST(GuideTexts, FiguresInWords) {
    EXPECT_EQ(creation::moneyText(0), "0");
    EXPECT_EQ(creation::moneyText(999), "999");
    EXPECT_EQ(creation::moneyText(52000), "52,000");
    EXPECT_EQ(creation::moneyText(1234567), "1,234,567");
    EXPECT_EQ(creation::moneyText(-2500), "-2,500");
    EXPECT_EQ(creation::moneyText(INT64_MIN), "-9,223,372,036,854,775,808");
    EXPECT_EQ(creation::budgetLeftText(-12, "skill point", "skill points"),
              "12 skill points overspent.");
    EXPECT_EQ(creation::budgetLeftText(1, "skill point", "skill points"), "1 skill point unspent.");
    EXPECT_EQ(creation::budgetLeftText(0, "skill point", "skill points"), "");
    EXPECT_EQ(creation::magicExplained("Full: 4 Magic", 8), "Magic 4 gives 8 spell points");
    EXPECT_EQ(creation::magicExplained("Mystic Adept: 2 Magic", 4), "Magic 2 gives 4 spell points");
    EXPECT_EQ(creation::magicExplained("Tecnomancer: 3 Resonance", 6),
              "Resonance 3 gives 6 resonance points");
    EXPECT_EQ(creation::magicExplained("Mundane", 0), "A mundane character has no spell points");
    EXPECT_EQ(creation::magicExplained("Select", 0), "");
}

TEST(DraftFile, ListsNestAndADamagedDraftSaysWhy) {
    // The items hold an empty string and the characters the format itself relies on: tab between
    // items, line break between fields, backslash for escapes. Each must come back unchanged.
    const std::vector<std::string> items{"", "a\tb", "line\nbreak\\", "x"};
    // An encoded list is itself an item of another list here, so its own tabs and escapes have to
    // be escaped a second time. The empty second item makes sure a trailing empty entry is still a
    // valid list.
    const std::string nested = storage::encodeDraftList({storage::encodeDraftList(items), ""});
    const auto outer = storage::decodeDraftList(nested);
    ASSERT_TRUE(outer);
    EXPECT_EQ(storage::decodeDraftList((*outer)[0]), items);
    // In turn: no count at all, a count that is not a number, a count of 3 with one item, an
    // unknown escape, and a huge count with nothing behind it. Decoding has to report failure for
    // each instead of returning a partial list.
    for (const char* bad : {"", "x", "3\ta", "1\ta\\q", "99999999999"})
        EXPECT_FALSE(storage::decodeDraftList(bad)) << bad;

    // A value with a line break must not be taken for a second field, and an empty value must stay
    // present under its key rather than vanish.
    const auto read = storage::parseDraft(storage::formatDraft({{"k", "v\n2"}, {"e", ""}}));
    ASSERT_EQ(read.status, storage::ReadStatus::Ok);
    EXPECT_EQ(read.fields.at("k"), "v\n2");
    EXPECT_EQ(read.fields.at("e"), "");
    // Each text breaks one rule: there is a header, it is the expected one, each field line has a
    // tab, no key occurs twice, the last line ends in a line break, and escapes are known ones.
    // The missing final line break matters because it is how a file cut short in its last line
    // shows itself.
    for (const char* bad : {"", "something else\n", "pocketsheet draft 1\nnotab\n",
                            "pocketsheet draft 1\nk\tv\nk\tw\n", "pocketsheet draft 1\nk\tv",
                            "pocketsheet draft 1\nk\tbad\\escape\n"})
        EXPECT_EQ(storage::parseDraft(bad).status, storage::ReadStatus::Damaged) << bad;
}

// Adds to the wizard fixture a scripted character, a restart in place and a reader for the
// review's rows. The steps capture the fixture and look widgets up only when they run, so one list
// from walk() stays usable after restart() has replaced the app.
class Guide : public WizardFixture {
  protected:
    // The walk of one character from the main menu to the sheet, one change a step: typing,
    // choosing, pressing. Rows A to E hold metatype, attributes, magic, skills, resources.
    std::vector<std::function<void()>> walk() {
        // The returned step copies the panel, caption and index, since tap's parameters are gone
        // by the time it runs. The button is searched for at that moment too, because many of
        // these buttons exist or are reachable only after the earlier steps.
        auto tap = [this](const char* panel, const char* caption, int nth = 0) {
            return
                [=, this] { ui::input::press(*app.dispatcher, buttonCalled(panel, caption, nth)); };
        };
        // Wraps the fixture's next() so that leaving a step becomes one entry of the list, counted
        // as a single change like a typed text or a choice.
        auto nextAnyway = [this](const char* step) { return [=, this] { next(step); }; };
        return {
            [this] { name("Wren"); },
            [this] { type("canvasDefineRole2", 0, "Night courier"); },
            [this] { type("canvasDefineRole2", 1, "Runs sealed parcels\nacross the river"); },
            nextAnyway("canvasDefineRole2"),
            [this] { type("canvasCrearHistoria", 0, "Wren Halloway"); },
            [this] { type("canvasCrearHistoria", 1, "27"); },
            nextAnyway("canvasCrearHistoria"),
            [this] {
                rank({1, 2, 4, 3, 5});
            },
            nextAnyway("canvasPrioridades"),
            [this] { choose("canvasResume", 0, 1); }, // Dwarf
            [this] { choose("canvasResume", 1, 4); }, // Adept: 2 Magic
            [this] { plus(0, 10); },
            [this] { plus(1, 10); },
            nextAnyway("canvasResume"),
            tap("canvasCrearSkill", "Add skill"),
            tap("canvasCrearSkill", "+", 0),
            nextAnyway("canvasCrearSkill"),
            tap("canvasCrearSpell", "Add spell"),
            nextAnyway("canvasCrearSpell"),
            [this] {
                // Taking this quality uses quality karma: the review test sees 16 left after the
                // walk, while the test that takes no quality is asked about 20.
                ui::input::switchToggle(app.tree, *app.dispatcher,
                                        widget("canvasCualidades", ui::Kind::Toggle, 0), true);
            },
            nextAnyway("canvasCualidades"),
            tap("canvasCrearCosteAdv", "Attributes"),
            tap("canvasCrearAtri2", "\u00a52,000 for 5 karma"),
            nextAnyway("canvasCrearCosteAdv"),
            tap("canvasCrearGear", "Armor"),
            tap("canvasCrearGearArmor", "Add armor"),
            [this] { type("canvasCrearGear", 0, "1500"); },
            tap("canvasCrearGear", "Pay from cash"),
            tap("canvasCrearGear", "Vehicle"),
            [this] { type("canvasCrearGearVehicle", 0, "Mule Van"); },
            nextAnyway("canvasCrearGear"),
            tap("canvasCrearContacto", "Add contact"),
            [this] { finish(); },
        };
    }
    // The app as a new start finds the data directory: everything of the run before is gone
    // but its files.
    void restart() {
        // The app is destroyed and built again at the same address, so the fixture's member stays
        // valid while everything in memory is lost. Node pointers taken before this call dangle
        // afterwards and have to be looked up again. Nothing is saved here on purpose: a restart
        // without an earlier save call stands for a kill.
        std::destroy_at(&app);
        std::construct_at(&app);
        start();
    }
    bool draftThere() { return std::filesystem::exists(dir / "creation.txt"); }
    // The rows the review shows, in order: each row's text, and whether it is drawn in the
    // warning look or as a heading.
    struct ReviewRow {
        std::string text;
        bool warning = false, heading = false;
    };
    // Reads the rows from the widget tree in child order, taking the first label of each entry as
    // the row's text.
    std::vector<ReviewRow> reviewRows() {
        std::vector<ReviewRow> rows;
        for (const auto& entry : node("padreRevision").children) {
            const ui::Node* label = ui::Tree::widget(*entry, ui::Kind::Label, 0);
            // A non-fatal check, since the fatal ASSERT macros cannot be used in a function that
            // returns a value. A row without a label fails the test and is then skipped, so the
            // remaining rows are still gathered.
            EXPECT_NE(label, nullptr) << entry->name;
            if (!label) continue;
            // The blanks at both ends let " warn " match as a whole word wherever it stands in the
            // style list: "warn" alone becomes " warn ", while a longer word containing it does
            // not match.
            const std::string style = " " + label->traits().style + " ";
            rows.push_back({label->text, style.find(" warn ") != std::string::npos,
                            style.find("heading") != std::string::npos});
        }
        return rows;
    }
};

// First runs the walk without a break to get the reference file, then repeats it with a break
// after each step but the first and the last. The walk has 33 steps, so at runs from 1 to 31: at 1
// the name and one text are entered, at 31 only Finish remains.
TEST_F(Guide, EachStepLeftByAKillAQuitOrTheBackgroundContinuesAsIfNeverLeft) {
    const auto steps = walk();
    // The uninterrupted run.
    for (const auto& step : steps)
        step();
    ASSERT_TRUE(shown("canvasPersonaje"));
    const std::string finished = readFile("Wren.data");
    EXPECT_FALSE(draftThere()) << "Finish removes the draft";

    enum class Leaving { Kill, Quit, Background };
    for (std::size_t at = 1; at + 1 < steps.size(); ++at)
        for (const Leaving how : {Leaving::Kill, Leaving::Quit, Leaving::Background}) {
            // Quit and Background are tried only at 5, 10, 15, 20, 25 and 30, which with the 31
            // kills makes 43 rounds.
            if (how != Leaving::Kill && at % 5 != 0) continue; // the same path: a few suffice
            // Each round needs a fresh directory: the Wren.data and roster entry of the round
            // before would make the name Wren already taken. The files are written before
            // restart() so that the new app finds Kestrel in its roster when it starts.
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            writeFile("personajes.data", "Kestrel\n");
            writeFile("Kestrel.data", "");
            restart();
            for (std::size_t s = 0; s <= at; ++s)
                steps[s]();
            // A quit and the phone's background signal both come as the app's last call.
            if (how != Leaving::Kill) gm().guardarAntesDeSalir();
            // The draft as the app left it: written after every change.
            const std::string before = readFile("creation.txt");
            // Without this check, an empty draft before and after the restart would compare equal
            // below and prove nothing.
            ASSERT_NE(before, "") << at;
            restart();
            ASSERT_TRUE(node("grupoBorrador").shown) << at;
            EXPECT_EQ(labelText("grupoBorrador", 0), "Unfinished: Wren") << at;
            press("grupoBorrador", 0); // Continue
            ASSERT_TRUE(shown("canvasCrearPersonaje2")) << at;
            // Continued, the wizard holds what it held: the draft it writes again is the same.
            EXPECT_EQ(readFile("creation.txt"), before) << "after step " << at;
            // The steps not yet taken run on the continued wizard, ending with Finish, so the
            // saved character must match the uninterrupted one byte for byte. Anything the draft
            // failed to carry would show up here even if the draft text itself looked the same.
            for (std::size_t s = at + 1; s < steps.size(); ++s)
                steps[s]();
            EXPECT_EQ(readFile("Wren.data"), finished) << "after step " << at;
            EXPECT_EQ(readFile("personajes.data"), "Kestrel\nWren\n") << at;
        }
}

TEST_F(Guide, ADraftThatCannotBeReadIsToldLeftAsItIsAndDiscardedOnlyWhenAsked) {
    // The first text fails at the header. The other two keep the line format but hold an unusable
    // value: a number field with x, and a list that announces 3 items and has none. The one naming
    // Wren has to stay last, because the discard question after the loop takes its name from the
    // file left behind.
    for (const std::string& damaged :
         {std::string("not a draft\n"), std::string("pocketsheet draft 1\npuntAtt\tx\n"),
          std::string("pocketsheet draft 1\nname\tWren\nlayoutWidgets\t3\n")}) {
        writeFile("creation.txt", damaged);
        restart();
        EXPECT_TRUE(shown("canvasMenuPrincipal")) << "start-up goes on";
        EXPECT_TRUE(shown("canvasMensaje"));
        EXPECT_EQ(labelText("canvasMensaje", 0), "A character you began could not be read");
        EXPECT_EQ(readFile("creation.txt"), damaged);
        EXPECT_EQ(rosterLabels(), std::vector<std::string>{"Kestrel"});
        call("cerrarMensaje");
        // Continuing by name must also turn the draft down: the main menu stays and the file is
        // still byte for byte what it was.
        call("continuarCreacion");
        EXPECT_TRUE(shown("canvasMenuPrincipal"));
        EXPECT_EQ(readFile("creation.txt"), damaged);
    }
    // A new character asks before the draft goes; Cancel keeps it.
    press("canvasMenuPrincipal", 0);
    // The name can be told even though the draft as a whole cannot be continued, because its name
    // field is still readable.
    EXPECT_EQ(question(), "Discard Wren?") << "the draft names who it holds";
    press("canvasConfirmar", 0);
    EXPECT_TRUE(draftThere());
    EXPECT_FALSE(shown("canvasCrearPersonaje"));
    press("grupoBorrador", 1); // Discard
    press("canvasConfirmar", 1);
    EXPECT_FALSE(draftThere());
    EXPECT_FALSE(node("grupoBorrador").shown);
}

// A refused name leaves both the message and the overlay open, so each round closes the two before
// typing the next one. At the end neither the roster nor the draft may show a trace of the refused
// names.
TEST_F(Guide, TheNameOverlaySaysWhyANameIsRefused) {
    for (const auto& [typed, why] : std::vector<std::pair<std::string, std::string>>{
             {"   ", "A name needs more than blanks"},
             {"Kestrel", "A character named Kestrel already exists"},
             {"A/B", "A name cannot hold \"/\""}}) {
        name(typed);
        EXPECT_EQ(labelText("canvasMensaje", 0), "The name is invalid");
        EXPECT_EQ(labelText("canvasMensaje", 1), why);
        EXPECT_TRUE(shown("canvasCrearPersonaje"));
        call("cerrarMensaje");
        call("cerrarCrearPersonaje");
    }
    EXPECT_EQ(rosterLabels(), std::vector<std::string>{"Kestrel"});
    EXPECT_FALSE(draftThere());
}

TEST_F(Guide, NextAsksNamingTheFigureAndTheNextHandlerByNameLeadsOn) {
    walkToAttributes();
    choose("canvasResume", 0, 1); // Dwarf: Body 7, Agility 6
    choose("canvasResume", 1, 4); // Adept: 2 Magic
    EXPECT_EQ(labelText("canvasResume", 50), "Magic 2 gives 4 spell points");
    plus(0, 10);
    plus(1, 10);
    // Only figures above their limit take the warning look; label 14 is checked as the
    // counterexample, so marking everything would fail.
    EXPECT_THAT(widget("canvasResume", ui::Kind::Label, 4).traits().style,
                ::testing::HasSubstr("warn"));
    EXPECT_THAT(widget("canvasResume", ui::Kind::Label, 14).traits().style,
                ::testing::Not(::testing::HasSubstr("warn")));
    EXPECT_EQ(labelText("canvasResume", 5), "- 7") << "the limit's text stays as it was";
    // Ten presses on each raise Body and Agility from 1 to 11, past the Dwarf limits of 7 and 6.
    // The question has to name both, in the order of the attributes.
    askedNext("canvasResume");
    EXPECT_EQ(question(), "Body 11 is above its limit of 7. Agility 11 is above its limit of 6. "
                          "Go on anyway?");
    press("canvasConfirmar", 0); // Cancel
    EXPECT_TRUE(shown("canvasResume"));
    // By name, the handler leads on as it always has.
    call("siguienteAtributos");
    ASSERT_TRUE(shown("canvasCrearSkill"));
    EXPECT_FALSE(shown("canvasConfirmar"));

    askedNext("canvasCrearSkill");
    EXPECT_EQ(question(), "22 skill points unspent. Go on anyway?");
    call("cancelarBorrado");
    EXPECT_TRUE(shown("canvasCrearSkill"));
    call("siguienteSkill");
    ASSERT_TRUE(shown("canvasCrearSpell"));
    EXPECT_EQ(labelText("canvasCrearSpell", 3), "Magic 2 gives 4 spell points");

    askedNext("canvasCrearSpell");
    // An empty question means no confirmation was opened, so the same press has already led on to
    // the qualities step.
    EXPECT_EQ(question(), "") << "nothing to spend on the spells step";
    ASSERT_TRUE(shown("canvasCualidades"));
    askedNext("canvasCualidades");
    EXPECT_EQ(question(), "20 quality karma unspent. Go on anyway?");
    goOn();
    ASSERT_TRUE(shown("canvasCrearCosteAdv"));
    askedNext("canvasCrearCosteAdv");
    // The karma step says the limits passed too, since karma can raise attributes.
    EXPECT_EQ(question(), "50 karma unspent. Karma left over is not kept. Body 11 is above its "
                          "limit of 7. Agility 11 is above its limit of 6. Go on anyway?");
    goOn();
    ASSERT_TRUE(shown("canvasCrearGear"));
    EXPECT_EQ(labelText("canvasCrearGear", 10), "6,000");
    askedNext("canvasCrearGear");
    EXPECT_EQ(question(), "\u00a56,000 cash unspent. Go on anyway?");
    // Going on is no danger: the accent look, with Cancel plain beside it.
    EXPECT_EQ(widget("canvasConfirmar", ui::Kind::Button, 1).traits().style, "primary");
    EXPECT_EQ(widget("canvasConfirmar", ui::Kind::Button, 0).traits().style, "");
    goOn();
    ASSERT_TRUE(shown("canvasCrearContacto"));

    // Finish shows the review first and builds nothing; siguienteContactos by name builds.
    ui::input::press(*app.dispatcher, buttonCalled("canvasCrearContacto", "Finish"));
    EXPECT_TRUE(shown("canvasRevision"));
    // Button 1 is offered because the review was reached through Finish. Opened through
    // abrirRevision it stays hidden, as the review test below checks.
    EXPECT_TRUE(widget("canvasRevision", ui::Kind::Button, 1).shown);
    EXPECT_THAT(labelText("canvasRevision", 1), ::testing::HasSubstr("Finish saves it"));
    // Reaching the review must write nothing yet; the character file appears only after
    // siguienteContactos below.
    EXPECT_FALSE(std::filesystem::exists(dir / "Wren.data"));
    press("canvasRevision", 0);
    EXPECT_FALSE(shown("canvasRevision"));
    call("siguienteContactos");
    EXPECT_TRUE(std::filesystem::exists(dir / "Wren.data"));
}

TEST_F(Guide, BackOnTheRoleStepAndTheBackKeyThereAskBeforeTheCharacterGoes) {
    name("Wren");
    EXPECT_TRUE(draftThere());
    // The first Back opens the question instead of leaving. A second Back while it is open has to
    // cancel it, so pressing the key repeatedly does not discard the character.
    call("pulsarAtras");
    EXPECT_EQ(question(), "Discard Wren?");
    // What cannot be undone is in the danger look, Cancel the easy choice beside it.
    EXPECT_EQ(widget("canvasConfirmar", ui::Kind::Button, 1).traits().style, "danger");
    EXPECT_EQ(widget("canvasConfirmar", ui::Kind::Button, 0).traits().style, "primary");
    call("pulsarAtras"); // Back answers the question as Cancel does
    EXPECT_FALSE(shown("canvasConfirmar"));
    EXPECT_TRUE(shown("canvasDefineRole2"));
    askedBack("canvasDefineRole2");
    EXPECT_EQ(question(), "Discard Wren?");
    goOn();
    EXPECT_TRUE(shown("canvasMenuPrincipal"));
    EXPECT_EQ(rosterLabels(), std::vector<std::string>{"Kestrel"});
    EXPECT_FALSE(draftThere());
    // atrasRole by name leaves at once.
    name("Wren");
    call("atrasRole");
    EXPECT_TRUE(shown("canvasMenuPrincipal"));
}

TEST_F(Guide, TheReviewListsTheWholeCharacterAndMarksWhatIsLeftOver) {
    auto steps = walk();
    // The last step is the one that finishes the character. Dropping it leaves the wizard on the
    // contacts step, with the draft still on disk for the restart further down.
    steps.pop_back(); // all but Finish
    for (const auto& step : steps)
        step();
    call("abrirRevision");
    ASSERT_TRUE(shown("canvasRevision"));
    EXPECT_FALSE(widget("canvasRevision", ui::Kind::Button, 1).shown)
        << "opened to look, it does not finish";
    std::vector<std::string> lines, warnings, headings;
    for (const auto& row : reviewRows()) {
        lines.push_back(row.text);
        if (row.warning) warnings.push_back(row.text);
        if (row.heading) headings.push_back(row.text);
    }
    // Contains checks presence, not order. The role's line break turns into a blank, so
    // "parcels\nacross" is reviewed as "parcels across" on one row.
    for (const char* expected :
         {"Wren", "Role: Night courier: Runs sealed parcels across the river", "Metatype: Dwarf",
          "Magic: Adept: 2 Magic", "Magic 2 gives 4 spell points", "Body 11, above its limit of 7",
          "Agility 11, above its limit of 6", "Reaction 1", "Skills", "Spells", "Qualities", "Gear",
          "Vehicle: Mule Van", "Contacts", "21 skill points unspent.", "16 quality karma unspent.",
          "Karma left: 45 (karma left over is not kept)", "Cash left: \u00a56,500",
          "Credit left: \u00a50"})
        EXPECT_THAT(lines, Contains(expected));
    // ElementsAre demands exactly these rows in this order. The figures follow from the walk: one
    // skill point of 22 spent leaves 21, 5 of 50 karma exchanged leaves 45, and 6,000 cash plus
    // the 2,000 gained less the 1,500 paid leaves 6,500.
    EXPECT_THAT(warnings,
                ElementsAre("Body 11, above its limit of 7", "Agility 11, above its limit of 6",
                            "21 skill points unspent.", "16 quality karma unspent.",
                            "Karma left: 45 (karma left over is not kept)",
                            "Cash left: \u00a56,500", "Credit left: \u00a50"));
    EXPECT_EQ(labelText("Revision0", 0), "Wren");
    // The sections are drawn as headings, and nothing else is; each row only as tall as it
    // needs.
    EXPECT_THAT(headings, ElementsAre("Wren", "Attributes", "Skills", "Spells", "Qualities", "Gear",
                                      "Contacts", "Left over"));
    // The content height must equal the sum of the row heights; a larger value would leave empty
    // space to scroll into, a smaller one would cut off the last rows.
    double height = 0;
    for (const auto& entry : node("padreRevision").children) {
        EXPECT_LT(entry->traits().rect.h, 100) << entry->name;
        height += entry->traits().rect.h;
    }
    EXPECT_DOUBLE_EQ(node("padreRevision").height, height);
    EXPECT_THAT(labelText("canvasRevision", 1), ::testing::Not(::testing::HasSubstr("Finish")));
    call("cerrarRevision");
    EXPECT_FALSE(shown("canvasRevision"));
    EXPECT_TRUE(shown("canvasCrearContacto"));

    // Early on, only what has been reached is reviewed: no budget of a later step is said.
    restart();
    // The unfinished Wren is still offered after the restart, so that draft is discarded and
    // confirmed before a new character is begun.
    press("grupoBorrador", 1); // Discard Wren
    goOn();
    name("Sable");
    call("abrirRevision");
    std::vector<std::string> early;
    for (const auto& row : reviewRows())
        early.push_back(row.text);
    // With just a name entered, the exact match rules out headings and budgets of steps not yet
    // reached; only the name and the closing section's heading remain.
    EXPECT_THAT(early, ElementsAre("Sable", "Left over"));
}
