// The sheet's free-text sections on the real layout: each edit lock both ways, where each
// section keeps its texts (line breaks made blanks), and what a lock does before a character
// exists.
#include "tests/unit/app_fixture.h"

#include <algorithm>

#include "storage/character_file.h"

namespace {

// Personal data entries come first; the five after them are the description and condition.
constexpr std::size_t kPersonalFields = 6;

// Ties a sheet panel to the method bound to its lock button and to the number of input fields it
// holds.
struct Section {
    const char* panel;
    const char* handler;
    int fields;
};
// Tests pick sections by position, such as 1 for the description and 3 for the vehicle, so a new
// entry belongs at the end or those indexes must change with it.
const Section kSections[] = {
    {"canvasPersonajePerData", "modificarPersonalData", static_cast<int>(kPersonalFields)},
    {"canvasPersonajeDescrip", "modificarDescripcion", 3},
    {"canvasPersonajeMatrix", "modificarMAtrix", 6},
    {"canvasPersonajeVehicle", "modificarVehiculo", 6},
};

// Starts the app for each test and gives access to a section from both sides: its fields and lock
// button on the layout, and the lists of the open character where its texts end up.
class TextSections : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        start();
    }
    // Opens a character whose every entry names itself, with `vehicles` vehicle entries.
    void giveCharacter(std::size_t vehicles = 2) {
        storage::CharacterFile ann;
        // With six personal fields this makes eleven entries, p0 to p10: p0 to p5 are the personal
        // data and p6 to p10 the five that follow. Distinct texts let a test see which entry was
        // overwritten.
        for (std::size_t i = 0; i < kPersonalFields + 5; ++i)
            ann.personajeLista.push_back("p" + std::to_string(i));
        ann.listaMatrix = {"m0", "m1", "m2", "m3", "m4", "m5"};
        for (std::size_t i = 0; i < vehicles; ++i)
            ann.listaVehiculo.push_back("v" + std::to_string(i));
        openCharacter("Ann", ann);
    }
    ui::Node& field(const Section& s, int k) { return widget(s.panel, ui::Kind::Input, k); }
    // The button is found by the method bound to it. Its text cannot serve for that, since it
    // switches between "Edit" and "Save", and the panel may hold other buttons.
    ui::Node& lock(const Section& s) {
        ui::Node* found = nullptr;
        for (int k = 0; k < ui::Tree::count(node(s.panel), ui::Kind::Button); ++k) {
            ui::Node& b = widget(s.panel, ui::Kind::Button, k);
            if (b.traits().binding.method == s.handler) found = &b;
        }
        EXPECT_NE(found, nullptr) << s.handler;
        return *found;
    }
    // The press goes through the dispatcher, so the binding of the button is tested along with the
    // handler.
    void pressLock(const Section& s) { ui::input::press(*app.dispatcher, lock(s)); }
    // Where field k of the section is kept.
    std::string keptText(const Section& s, int k) {
        const std::string panel = s.panel;
        const std::size_t n = gm().session().character.personajeLista.size();
        if (panel == "canvasPersonajePerData") return gm().session().character.personajeLista.at(k);
        // The description starts five entries before the end of the list: with eleven entries,
        // fields 0 to 2 are found at 6 to 8. The last two entries belong to no field of this
        // section.
        if (panel == "canvasPersonajeDescrip")
            return gm().session().character.personajeLista.at(n - 5 + k);
        if (panel == "canvasPersonajeMatrix") return gm().session().character.listaMatrix.at(k);
        return gm().session().character.listaVehiculo.at(k);
    }
};

// No character is opened here, so this is the state start-up alone leaves: the fields are locked
// and the button offers "Edit".
TEST_F(TextSections, EachSectionHasItsFieldsReadOnlyAtFirstAndOneLockButton) {
    for (const Section& s : kSections) {
        SCOPED_TRACE(s.panel);
        EXPECT_EQ(ui::Tree::count(node(s.panel), ui::Kind::Input), s.fields);
        for (int k = 0; k < s.fields; ++k)
            EXPECT_FALSE(field(s, k).traits().editable) << k;
        EXPECT_EQ(lock(s).text, "Edit");
    }
    // The personal data mirror the wizard's history fields plus four; the vehicle section the
    // wizard's vehicle panel.
    EXPECT_EQ(ui::Tree::count(node("canvasCrearHistoria"), ui::Kind::Input) + 4,
              static_cast<int>(kPersonalFields));
    EXPECT_EQ(ui::Tree::count(node("canvasCrearGearVehicle"), ui::Kind::Input), 6);
}

TEST_F(TextSections, UnlockingThenLockingKeepsEveryFieldWithLineBreaksAsBlanks) {
    for (const Section& s : kSections) {
        SCOPED_TRACE(s.panel);
        // A fresh character for each section keeps the texts saved in one round from showing up in
        // the next.
        giveCharacter();
        // The tuple holds copies of both lists, so later edits to the character cannot change what
        // it is compared with.
        const auto listsBefore = std::make_tuple(gm().session().character.personajeLista,
                                                 gm().session().character.listaMatrix);
        pressLock(s);
        EXPECT_EQ(lock(s).text, "Save");
        for (int k = 0; k < s.fields; ++k) {
            ASSERT_TRUE(field(s, k).traits().editable) << k;
            // Two line breaks go into each text, so replacing just the first one would fail the
            // comparison after the save.
            ASSERT_TRUE(ui::input::type(app.tree, field(s, k),
                                        "line " + std::to_string(k) + "\nand\nmore"));
        }
        // Unlocking reads nothing back: the lists are as they were.
        EXPECT_EQ(std::make_tuple(gm().session().character.personajeLista,
                                  gm().session().character.listaMatrix),
                  listsBefore);

        pressLock(s);
        EXPECT_EQ(lock(s).text, "Edit");
        for (int k = 0; k < s.fields; ++k) {
            EXPECT_EQ(keptText(s, k), "line " + std::to_string(k) + " and more") << k;
            EXPECT_FALSE(field(s, k).traits().editable) << k;
            // The field itself keeps the text as typed.
            EXPECT_EQ(field(s, k).text, "line " + std::to_string(k) + "\nand\nmore");
        }
        // The count is still eleven after the save, so entries are replaced where they stand and
        // none are added.
        EXPECT_EQ(gm().session().character.personajeLista.size(), kPersonalFields + 5);
    }
}

// Personal data and description share one list, so a wrong offset would damage the neighbour. d0
// to d2 must land on entries 6 to 8, with p5 before them and p9 after them untouched.
TEST_F(TextSections, EachSectionWritesOnlyItsOwnEntries) {
    giveCharacter();
    const Section& description = kSections[1];
    pressLock(description);
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(ui::input::type(app.tree, field(description, k), "d" + std::to_string(k)));
    pressLock(description);
    EXPECT_EQ(gm().session().character.personajeLista,
              (std::vector<std::string>{"p0", "p1", "p2", "p3", "p4", "p5", "d0", "d1", "d2", "p9",
                                        "p10"}));
    EXPECT_EQ(gm().session().character.listaMatrix,
              (std::vector<std::string>{"m0", "m1", "m2", "m3", "m4", "m5"}));
}

TEST_F(TextSections, TheVehicleListIsRebuiltToTheSectionsFieldCount) {
    const Section& vehicle = kSections[3];
    // The starting sizes cover an empty list, one shorter than the six fields and one longer, so
    // the save has to grow the list as well as cut it.
    for (std::size_t before : {0u, 2u, 9u}) {
        SCOPED_TRACE(before);
        giveCharacter(before);
        // The first press unlocks and the second saves; nothing is typed, so the new size comes
        // from saving alone.
        pressLock(vehicle);
        pressLock(vehicle);
        EXPECT_EQ(gm().session().character.listaVehiculo.size(), 6u);
    }
}

TEST_F(TextSections, PressingTwiceWithUnchangedFieldsKeepsTheListsAndLeavesThemEditable) {
    giveCharacter();
    // The vehicle list is left out of this comparison because saving does change it: it starts
    // with two entries and ends with six.
    const auto before = std::make_tuple(gm().session().character.personajeLista,
                                        gm().session().character.listaMatrix);
    for (const Section& s : kSections) {
        pressLock(s); // editable
        pressLock(s); // kept, read-only
        pressLock(s); // editable again
        EXPECT_TRUE(field(s, 0).traits().editable) << s.panel;
    }
    EXPECT_EQ(std::make_tuple(gm().session().character.personajeLista,
                              gm().session().character.listaMatrix),
              before);
    // The two entries came back from the fields unchanged, and the four fields without an entry
    // were saved as empty texts.
    EXPECT_EQ(gm().session().character.listaVehiculo,
              (std::vector<std::string>{"v0", "v1", "", "", "", ""}));
}

// The vehicle section is not in the loop: its list is rebuilt from the fields even when it starts
// empty, whereas the other two lists need their entries to be there already.
TEST_F(TextSections, BeforeACharacterExistsALockKeepsNothingAndStaysOpen) {
    // Start-up leaves the general data and the matrix list empty.
    for (const Section& s : {kSections[0], kSections[1], kSections[2]}) {
        SCOPED_TRACE(s.panel);
        pressLock(s);
        ASSERT_TRUE(field(s, 0).traits().editable);
        ASSERT_TRUE(ui::input::type(app.tree, field(s, 0), "typed"));
        // This press would normally save and lock. With no entries to write to, it adds none and
        // leaves the field editable.
        pressLock(s);
        EXPECT_TRUE(field(s, 0).traits().editable);
        EXPECT_TRUE(gm().session().character.personajeLista.empty());
        EXPECT_TRUE(gm().session().character.listaMatrix.empty());
    }
}

} // namespace

// Typing into a section and leaving it (another section, another tab, the sheet or the app)
// before its button is pressed keeps the text, as the button would: nothing typed is lost.
class TypedTextKept : public TextSections {
  protected:
    // Writes a character with the full number of entries, all blank, so that "typed here" can get
    // into the file only through a save made by the app. A failed assertion in this helper ends
    // the helper and not the calling test.
    void writeAnn() {
        storage::CharacterFile file;
        file.personajeLista = std::vector<std::string>(kPersonalFields + 5, "");
        file.listaMatrix = std::vector<std::string>(6);
        file.listaVehiculo = std::vector<std::string>(6);
        ASSERT_TRUE(storage::writeCharacterFile(dir / "Ann.data", file).ok);
    }
};

// The lock is pressed once, to open the section, and never again, so whatever reaches the list or
// the file was put there by the act of leaving.
TEST_F(TypedTextKept, LeavingASectionTheSheetOrTheAppKeepsWhatWasTyped) {
    // One way out of a section: the calls that open its tab and the section itself, then the calls
    // that leave it. sheetLeft tells whether those also leave the sheet, in which case the list in
    // memory is not looked at.
    struct Way {
        const char* panel;
        const char* tab;
        const char* section;
        std::vector<const char*> leave; // handlers that leave the section
        bool sheetLeft;
    } ways[] = {
        {"canvasPersonajePerData",
         "abrirMenuPerDesCon",
         "abrirMenuPersonalData",
         {"abrirMenuContactos"},
         false},
        {"canvasPersonajeDescrip",
         "abrirMenuPerDesCon",
         "abrirMenuDescripcion",
         {"abrirMenuSkillQ"},
         false},
        {"canvasPersonajeMatrix",
         "abrirMenuAtributcon",
         "abrirMenuMAtrix",
         {"atrasPersonaje"},
         true},
        {"canvasPersonajeVehicle", "abrirMenuAugGear", "abrirMenuVehicle", {"salir"}, true},
    };
    writeFile("personajes.data", "Ann\n");
    writeAnn();
    for (const Way& w : ways) {
        SCOPED_TRACE(w.panel);
        call("abrirFicheros", "Ann");
        ASSERT_TRUE(node("canvasPersonaje").shown);
        call(w.tab);
        call(w.section);
        // The result is dereferenced straight away, so each panel named in the table above has to
        // be present in kSections. The comparison goes through std::string because two char
        // pointers would compare addresses.
        const Section& s =
            *std::find_if(std::begin(kSections), std::end(kSections),
                          [&w](const Section& x) { return x.panel == std::string(w.panel); });
        pressLock(s);
        ASSERT_TRUE(field(s, 0).traits().editable);
        ASSERT_TRUE(ui::input::type(app.tree, field(s, 0), "typed\nhere"));
        for (const char* h : w.leave)
            call(h);
        // When just the section was left, the character is still open: its list must hold the text
        // and the field must be locked again. The sheet is then left as well, so that the file can
        // be checked in the same way for all four.
        if (!w.sheetLeft) {
            EXPECT_EQ(keptText(s, 0), "typed here");
            EXPECT_FALSE(field(s, 0).traits().editable);
            call("atrasPersonaje");
        }
        // The save on leaving wrote it.
        EXPECT_NE(readFile("Ann.data").find("typed here\n"), std::string::npos);
        // Every round types the same text, so the file is blanked again; otherwise the next round
        // could find the words saved by this one.
        writeAnn();
    }
}

TEST_F(TypedTextKept, SwitchingInsideTheSectionsTabOfAnotherSectionKeepsNothingOfThisOne) {
    // A section still on screen keeps its editing: switching another tab's section does not
    // lock it.
    giveCharacter();
    // The sheet is shown explicitly so that the section opened next is really on screen, which is
    // the condition this test is about.
    app.tree.setShown(node("canvasPersonaje"), true);
    call("abrirMenuPerDesCon");
    call("abrirMenuPersonalData");
    const Section& personal = kSections[0];
    pressLock(personal);
    ASSERT_TRUE(ui::input::type(app.tree, field(personal, 0), "half typed"));
    // The section already showing is asked for once more. That must not count as leaving it: the
    // field stays open, and entry 0 remains "p0" because the half-typed text has not been saved.
    call("abrirMenuPersonalData");
    EXPECT_TRUE(field(personal, 0).traits().editable);
    EXPECT_EQ(gm().session().character.personajeLista[0], "p0");
}
