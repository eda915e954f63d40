// Armor, augmentations and other gear on the real layout: each list's add, editor and apply,
// the bonus differences that reach the effective values and the attribute panel, moving a bonus
// between attributes, code "0", codes and bonuses that a file holds out of range, and presses
// before a character exists.
#include "tests/unit/lists_fixture.h"

#include "storage/character_file.h"
#include "text/numbers.h"

namespace {

using lists::ListId;

constexpr const char* kArmorEditor = "canvasPersonajeArmorMod";
constexpr const char* kAugEditor = "canvasPersonajeAugMod";
constexpr const char* kGearEditor = "canvasPersonajeOtherGearMod";
constexpr const char* kAttributes = "canvasPersonajeAtributos";

// Attribute codes as the editors' dropdowns give them.
enum Code { None = 0, Body = 1, Agility = 2, Strength = 4, Logic = 6, Charisma = 8 };

class Gear : public ListsFixture {
  protected:
    void SetUp() override {
        ListsFixture::SetUp();
        // Every effective value starts at 10 + its row, so that a change to the wrong row shows.
        openCharacter("Kestrel", kestrel());
    }
    static storage::CharacterFile kestrel() {
        storage::CharacterFile k = blankCharacter();
        for (std::size_t r = 0; r < k.puntosAtributos.size(); ++r)
            k.puntosAtributos[r] = {1.0, 10.0 + static_cast<double>(r)};
        return k;
    }
    // Opens Kestrel with an augmentation and a piece of gear whose attribute code is `code`.
    void openWithGearCode(const std::string& code) {
        storage::CharacterFile k = kestrel();
        k.listaAumentos = {{"", "0", "", "", code}};
        k.listaOtherGear = {{"", "0", code}};
        openCharacter("Kestrel", k);
    }
    double effective(std::size_t row) { return gm().session().character.puntosAtributos[row][1]; }
    std::vector<double> effectiveValues() {
        std::vector<double> out;
        for (const auto& row : gm().session().character.puntosAtributos)
            out.push_back(row[1]);
        return out;
    }
    // What the attribute panel shows for row r's effective value: label 6 + 3r for the eight
    // attributes, label 70 for the armor total.
    std::string shown(int row) { return labelText(kAttributes, row == 20 ? 70 : 6 + 3 * row); }
    void addEntry(const char* section, const char* addButton) {
        showOnScreen(section);
        ui::input::press(*app.dispatcher, node(addButton));
    }
    void editAugmentation(int index, const Texts& fields, int code) {
        relay("Aumentos" + std::to_string(index), "modificarAugmentation");
        type(kAugEditor, fields);
        choose(kAugEditor, 0, code);
        apply(kAugEditor);
    }
    void editGear(int index, const Texts& fields, int code) {
        relay("OtherGear" + std::to_string(index), "modificarOtherGear");
        type(kGearEditor, fields);
        choose(kGearEditor, 0, code);
        apply(kGearEditor);
    }
};

TEST_F(Gear, NewEntriesHoldTheirDefaultsAndChangeNoTotal) {
    const auto before = effectiveValues();
    addEntry("canvasPersonajeArmor", "addArmor");
    addEntry("canvasPersonajeAug", "addAugmentation");
    addEntry("canvasPersonajeOtherGear", "addOtherGear");
    EXPECT_EQ(records(ListId::Armor), (storage::CharacterFile::Records{{"", "0", ""}}));
    EXPECT_EQ(records(ListId::Augmentations),
              (storage::CharacterFile::Records{{"", "0", "", "", "0"}}));
    EXPECT_EQ(records(ListId::OtherGear), (storage::CharacterFile::Records{{"", "0", "0"}}));
    EXPECT_EQ(labels("Armor0", 3), (Texts{"", "0", ""}));
    EXPECT_EQ(labels("Aumentos0", 5), (Texts{"", "", "0", "", ""}));
    EXPECT_EQ(labels("OtherGear0", 3), (Texts{"", "0", ""}));
    EXPECT_EQ(effectiveValues(), before);
}

TEST_F(Gear, AnArmorsValueChangesTheArmorTotalByItsDifference) {
    addEntry("canvasPersonajeArmor", "addArmor");
    struct Step {
        const char* value;
        double total;
    } steps[] = {{"6", 36}, {"6", 36}, {"4", 34}, {"-3", 27}, {"0", 30}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        relay("Armor0", "modificarArmor");
        EXPECT_TRUE(node(kArmorEditor).shown);
        type(kArmorEditor, {"Quilted coat", s.value, "Fire resistant"});
        apply(kArmorEditor);
        EXPECT_FALSE(node(kArmorEditor).shown);
        EXPECT_EQ(effective(20), s.total);
        EXPECT_EQ(shown(20), plaintext::formatNumber(s.total));
        EXPECT_EQ(records(ListId::Armor)[0], (Texts{"Quilted coat", s.value, "Fire resistant"}));
        EXPECT_EQ(labels("Armor0", 3), (Texts{"Quilted coat", s.value, "Fire resistant"}));
    }
    EXPECT_EQ(effective(0), 10); // nothing but the armor total moved
}

TEST_F(Gear, AValueOrBonusThatIsNoWholeNumberKeepsTheEditorOpenAndChangesNothing) {
    addEntry("canvasPersonajeArmor", "addArmor");
    addEntry("canvasPersonajeAug", "addAugmentation");
    addEntry("canvasPersonajeOtherGear", "addOtherGear");
    const auto before = effectiveValues();
    struct Case {
        const char* entry;
        const char* method;
        const char* editor;
        Texts typed;
    } cases[] = {
        {"Armor0", "modificarArmor", kArmorEditor, {"Coat", "six", ""}},
        {"Armor0", "modificarArmor", kArmorEditor, {"Coat", "", ""}},
        {"Aumentos0", "modificarAugmentation", kAugEditor, {"Arm", "2.5", "", ""}},
        {"OtherGear0", "modificarOtherGear", kGearEditor, {"Ring", "99999999999"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor);
        relay(c.entry, c.method);
        type(c.editor, c.typed);
        if (std::string(c.editor) != kArmorEditor) choose(c.editor, 0, Body);
        apply(c.editor);
        EXPECT_TRUE(node(c.editor).shown);
        EXPECT_EQ(labelText(c.entry, std::string(c.editor) == kAugEditor ? 1 : 0), "");
        app.tree.setShown(node(c.editor), false);
    }
    // An entry whose shown value a hand-edited file spoilt is refused the same way.
    app.tree.setText(widget("Armor0", ui::Kind::Label, 1), "lots");
    relay("Armor0", "modificarArmor");
    type(kArmorEditor, {"Coat", "6", ""});
    apply(kArmorEditor);
    EXPECT_TRUE(node(kArmorEditor).shown);
    EXPECT_EQ(effectiveValues(), before);
    EXPECT_EQ(records(ListId::Armor)[0], (Texts{"", "0", ""}));
}

TEST_F(Gear, AnAugmentationsBonusGoesToItsAttributeAndOnlyItsDifferenceCounts) {
    addEntry("canvasPersonajeAug", "addAugmentation");
    editAugmentation(0, {"Muscle graft", "2", "0.2", "Second hand"}, Agility);
    EXPECT_EQ(effective(1), 13);
    EXPECT_EQ(shown(1), "13");
    EXPECT_EQ(labels("Aumentos0", 5),
              (Texts{"Agility", "Muscle graft", "2", "0.2", "Second hand"}));
    EXPECT_EQ(records(ListId::Augmentations)[0],
              (Texts{"Muscle graft", "2", "0.2", "Second hand", "2"}));
    // The editor opens on what the entry shows and the record's code.
    relay("Aumentos0", "modificarAugmentation");
    EXPECT_EQ(inputs(kAugEditor, 4), (Texts{"Muscle graft", "2", "0.2", "Second hand"}));
    EXPECT_EQ(widget(kAugEditor, ui::Kind::Dropdown, 0).value, Agility);
    EXPECT_EQ(gm().lists().editing(), 0);
    type(kAugEditor, {"Muscle graft", "3", "0.2", "Second hand"});
    apply(kAugEditor);
    EXPECT_EQ(effective(1), 14);

    // Moving it to Strength with the bonus unchanged: Agility keeps what it was given and
    // Strength gains nothing; a later change of bonus goes to Strength alone.
    editAugmentation(0, {"Muscle graft", "3", "0.2", "Second hand"}, Strength);
    EXPECT_EQ(effective(1), 14);
    EXPECT_EQ(effective(3), 13);
    EXPECT_EQ(labelText("Aumentos0", 0), "Strength");
    editAugmentation(0, {"Muscle graft", "1", "0.2", "Second hand"}, Strength);
    EXPECT_EQ(effective(1), 14);
    EXPECT_EQ(effective(3), 11);
    EXPECT_EQ(shown(3), "11");
}

// The initiatives and the other sums of an attribute follow its effective value: a Reaction
// augmentation raises Reaction + Intuition (both initiatives) and Reaction + Strength, and
// leaving takes them back.
TEST_F(Gear, AGearBonusMovesEverySumOfItsAttributeWithIt) {
    enum { Reaction = 3 };
    const auto before = effectiveValues();
    addEntry("canvasPersonajeAug", "addAugmentation");
    editAugmentation(0, {"Reflex wiring", "2", "1", ""}, Reaction);
    auto expected = before;
    for (std::size_t row : {2u, 11u, 12u, 19u})
        expected[row] += 2;
    EXPECT_EQ(effectiveValues(), expected);
    // The panel shows them: row r's effective value at label 6 + 3r, and 40, 44, 67 for the
    // two initiatives and Reaction + Strength.
    EXPECT_EQ(shown(2), "14");
    EXPECT_EQ(labelText(kAttributes, 40), "23");
    EXPECT_EQ(labelText(kAttributes, 44), "24");
    EXPECT_EQ(labelText(kAttributes, 67), "31");
    ASSERT_TRUE(gm().lists().removeListItem(ListId::Augmentations, 0));
    EXPECT_EQ(effectiveValues(), before);
    EXPECT_EQ(labelText(kAttributes, 40), "21");
}

TEST_F(Gear, OtherGearMovedBetweenAttributesKeepsTheFirstAndLogsTheDifference) {
    const auto zeros = app.platform.log.count("0"); // opening logs its count of contacts
    addEntry("canvasPersonajeOtherGear", "addOtherGear");
    editGear(0, {"Lucky charm", "1"}, Body);
    EXPECT_EQ(effective(0), 11);
    EXPECT_EQ(app.platform.log.count("1"), 1);
    editGear(0, {"Lucky charm", "1"}, Logic);
    EXPECT_EQ(effective(0), 11);
    EXPECT_EQ(effective(5), 15);
    EXPECT_EQ(labels("OtherGear0", 3), (Texts{"Lucky charm", "1", "Logic"}));
    EXPECT_EQ(records(ListId::OtherGear)[0], (Texts{"Lucky charm", "1", "6"}));
    EXPECT_EQ(app.platform.log.count("0"), zeros + 1);
    editGear(0, {"Lucky charm", "-2"}, Charisma);
    EXPECT_EQ(effective(7), 14);
    EXPECT_EQ(shown(7), "14");
    EXPECT_EQ(app.platform.log.count("-3"), 1);
}

TEST_F(Gear, CodeZeroShowsNoAttributeAndChangesNone) {
    addEntry("canvasPersonajeAug", "addAugmentation");
    addEntry("canvasPersonajeOtherGear", "addOtherGear");
    editAugmentation(0, {"Eye implants", "0", "0.2", ""}, Body);
    editGear(0, {"Glasses", "0"}, Body);
    const auto before = effectiveValues();
    editAugmentation(0, {"Eye implants", "4", "0.2", ""}, None);
    editGear(0, {"Glasses", "4"}, None);
    EXPECT_EQ(effectiveValues(), before);
    EXPECT_EQ(labelText("Aumentos0", 0), "");
    EXPECT_EQ(labelText("OtherGear0", 2), "");
    EXPECT_EQ(records(ListId::Augmentations)[0][4], "0");
    EXPECT_EQ(records(ListId::OtherGear)[0][2], "0");
}

TEST_F(Gear, ACodeAFileHoldsOutOfRangeNamesNoAttributeAndOneThatIsNoNumberKeepsTheEditorShut) {
    const auto before = effectiveValues();
    struct Case {
        const char* code;
        bool opens;
    } cases[] = {{"12", true}, {"-1", true}, {"9", true},   {"2147483647", true},
                 {"x", false}, {"", false},  {"3.0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        openWithGearCode(c.code);
        app.tree.setValue(widget(kAugEditor, ui::Kind::Dropdown, 0), Charisma);
        app.tree.setValue(widget(kGearEditor, ui::Kind::Dropdown, 0), Charisma);
        call("abrirModificarAugmentation", 0);
        call("abrirModificarOtherGear", 0);
        EXPECT_EQ(node(kAugEditor).shown, c.opens);
        EXPECT_EQ(node(kGearEditor).shown, c.opens);
        if (c.opens) {
            // Such a code gives its bonus to no attribute, as "none" does.
            EXPECT_EQ(widget(kAugEditor, ui::Kind::Dropdown, 0).value, None);
            EXPECT_EQ(widget(kGearEditor, ui::Kind::Dropdown, 0).value, None);
        }
        app.tree.setShown(node(kAugEditor), false);
        app.tree.setShown(node(kGearEditor), false);
    }
    // An apply with a dropdown holding a value that no option has names no row either.
    openWithGearCode("0");
    call("abrirModificarAugmentation", 0);
    type(kAugEditor, {"Arm", "5", "", ""});
    app.tree.setValue(widget(kAugEditor, ui::Kind::Dropdown, 0), 12);
    apply(kAugEditor);
    EXPECT_EQ(effectiveValues(), before);
    EXPECT_EQ(records(ListId::Augmentations)[0][4], "12");
}

TEST_F(Gear, OpeningACharacterShowsTheCodesNamesAndAppliesNoBonusAgain) {
    writeFile("personajes.data", "Ann\n");
    storage::CharacterFile ann;
    ann.personajeLista = std::vector<std::string>(11);
    ann.puntosAtributos[6] = {3, 5};
    ann.listaAumentos = {{"Reaction enhancer", "2", "2", "", "7"}};
    ann.listaOtherGear = {{"Charm", "1", "8"}, {"Odd", "1", "12"}};
    ann.listaArmor = {{"Vest", "9", ""}};
    ASSERT_TRUE(storage::writeCharacterFile(dir / "Ann.data", ann).ok);
    call("abrirFicheros", "Ann");
    EXPECT_EQ(labels("Aumentos0", 5), (Texts{"Intuition", "Reaction enhancer", "2", "2", ""}));
    EXPECT_EQ(labelText("OtherGear0", 2), "Charisma");
    EXPECT_EQ(gm().session().character.puntosAtributos[6][1], 5);
    EXPECT_EQ(shown(6), "5");
    // The saved totals stand; the next apply adds only what it changes.
    relay("Armor0", "modificarArmor");
    type(kArmorEditor, {"Vest", "10", ""});
    apply(kArmorEditor);
    EXPECT_EQ(effective(20), 1);
}

TEST_F(Gear, WithoutAnAttributeTableAnApplyChangesNothing) {
    addEntry("canvasPersonajeArmor", "addArmor");
    addEntry("canvasPersonajeAug", "addAugmentation");
    addEntry("canvasPersonajeOtherGear", "addOtherGear");
    gm().session().character.puntosAtributos = {};
    const struct {
        const char* entry;
        const char* method;
        const char* editor;
    } editors[] = {{"Armor0", "modificarArmor", kArmorEditor},
                   {"Aumentos0", "modificarAugmentation", kAugEditor},
                   {"OtherGear0", "modificarOtherGear", kGearEditor}};
    for (const auto& e : editors) {
        SCOPED_TRACE(e.editor);
        relay(e.entry, e.method);
        ASSERT_TRUE(ui::input::type(app.tree, widget(e.editor, ui::Kind::Input, 1), "3"));
        apply(e.editor);
        EXPECT_TRUE(node(e.editor).shown);
    }
    EXPECT_TRUE(gm().session().character.puntosAtributos.empty());
    EXPECT_EQ(records(ListId::Armor)[0][1], "0");
}

TEST_F(Gear, BeforeACharacterExistsEveryHandlerDoesNothing) {
    gm().session().nombreArchivo.clear();
    gm().session().character.puntosAtributos = {};
    for (const char* handler :
         {"crearNuevaArmor", "modificarArmor", "crearNuevaAugmentation", "modificarAugmentation",
          "crearNuevaOtherGear", "modificarOtherGear"})
        gm().handlers().deliver(handler, {});
    for (const char* handler :
         {"abrirModificarArmor", "abrirModificarAugmentation", "abrirModificarOtherGear"})
        for (int x : {0, -1, INT32_MAX})
            gm().handlers().deliver(handler, x);
    EXPECT_TRUE(records(ListId::Armor).empty());
    EXPECT_TRUE(records(ListId::Augmentations).empty());
    EXPECT_TRUE(records(ListId::OtherGear).empty());
    for (const char* editor : {kArmorEditor, kAugEditor, kGearEditor})
        EXPECT_FALSE(node(editor).shown) << editor;
}

} // namespace
