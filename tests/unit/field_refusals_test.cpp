// Refused values: what each field kind takes, the line under the field that says why, the
// confirm button that says why it does nothing, and that a refused value changes nothing.
#include "Scripts/lists/number_fields.h"
#include "Scripts/rules/field_refusals.h"
#include "tests/unit/lists_fixture.h"
#include "ui/widgets.h"

namespace {

using lists::ListId;

// Runs the rules on plain text, without a panel. Spaces around a number and a leading plus are
// taken. The message depends on the rule as well as the text: an empty field asks for a whole
// number under kWhole but names the range under sides, and a number too long for an int gets the
// pool's own limit under kPool.
TEST(FieldRefusals, EachFieldKindRefusesWhatItCannotTakeAndSaysWhy) {
    // The two rules differ only in their lower end: there may be 0 dice, but a die needs at least
    // 1 side, so "0" is taken by the first and refused by the second.
    const refusals::Rule dice{true, 0, 1000};
    const refusals::Rule sides{true, 1, 1000};
    const struct {
        const char* text;
        refusals::Rule rule;
        const char* refused; // "" when taken
    } cases[] = {
        {"12", refusals::kWhole, ""},
        {" -7 ", refusals::kWhole, ""},
        {"+5", refusals::kWhole, ""},
        {"abc", refusals::kWhole, "Enter a whole number"},
        {"4.5", refusals::kWhole, "Enter a whole number"},
        {"", refusals::kWhole, "Enter a whole number"},
        {"-", refusals::kWhole, "Enter a whole number"},
        {"", refusals::kWholeOrEmpty, ""},
        {"12345678901", refusals::kWhole, "Enter a number from -2,147,483,648 to 2,147,483,647"},
        {"1000000", lists::kPool, ""},
        {"-3", lists::kPool, ""}, // a pool below zero rolls as no dice
        {"1000001", lists::kPool, "Enter a number up to 1,000,000"},
        {"9999999999", lists::kPool, "Enter a number up to 1,000,000"},
        {"0", dice, ""},
        {"1001", dice, "Enter a number from 0 to 1,000"},
        {"-1", dice, "Enter a number from 0 to 1,000"},
        {"", sides, "Enter a number from 1 to 1,000"},
        {"0", sides, "Enter a number from 1 to 1,000"},
        {"-6", sides, "Enter a number from 1 to 1,000"},
        {"6", sides, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No refusal is turned into empty text, so taken and refused values share one comparison.
        EXPECT_EQ(refusals::refusal(c.text, c.rule).value_or(""), c.refused);
    }
}

// One editor and a field of it that must refuse `typed`, with the message it shows.
struct EditorCase {
    const char* add; // the handler adding an entry (empty: the attribute panel)
    const char* open;
    // Passed to the open handler. For a list it is the entry's position, for the attribute and
    // initiative editors a number on the attribute panel.
    int index;
    const char* editor;
    const char* apply;
    // The position of the field among the editor's inputs. It also ends the name of the refusal
    // line under that field.
    int input;
    const char* typed;
    const char* refused;
};

// Opens editors on a real character, applies values they must refuse and compares the panel, the
// record and the saved file with what they were before.
class EditorRefusals : public ListsFixture {
  protected:
    void openSheet() {
        storage::CharacterFile kestrel = blankCharacter();
        kestrel.iniciativas = {{{1, 6}, {1, 6}, {2, 6}}};
        openCharacter("Kestrel", kestrel);
        showOnScreen("canvasPersonajeAtributos");
    }
};

// Each case opens its editor, types one bad value and applies it. The editor must stay open with
// the typed text in place, the reason under the field and a changed button; the data is then
// compared with copies taken beforehand. Closing and opening again must clear the marks.
TEST_F(EditorRefusals, ARefusedValueIsExplainedUnderItsFieldAndNothingChanges) {
    const EditorCase cases[] = {
        {"", "abrirModificarAtributo", 5, "canvasPersonajeAtributosModificar",
         "cerrarModificarAtributo", 0, "strong", "Enter a whole number"},
        {"", "abrirModificarAtributo", 8, "canvasPersonajeAtributosModificar",
         "cerrarModificarAtributo", 1, "2000000", "Enter a number up to 1,000,000"},
        {"", "abrirModificarIniciativa", 39, "canvasPersonajeIniciativaModificar",
         "cerrarModificarIniciativa", 2, "1001", "Enter a number from 0 to 1,000"},
        {"", "abrirModificarIniciativa", 43, "canvasPersonajeIniciativaModificar",
         "cerrarModificarIniciativa", 3, "0", "Enter a number from 1 to 1,000"},
        {"crearNuevaSkill", "abrirModificarSkill", 0, "canvasPersonajeSkillMod", "modificarSkill",
         1, "four", "Enter a whole number"},
        {"crearNuevaSkill", "abrirModificarSkill", 0, "canvasPersonajeSkillMod", "modificarSkill",
         2, "1000001", "Enter a number up to 1,000,000"},
        {"crearNuevaRangedWeapon", "abrirModificarRangedWeapon", 0,
         "canvasPersonajeWeaponRangedMod", "modificarRangedWeapon", 6, "x", "Enter a whole number"},
        {"crearNuevaMeleeWeapon", "abrirModificarMeleedWeapon", 0, "canvasPersonajeWeaponMeleeMod",
         "modificarMeleedWeapon", 3, "99999999999", "Enter a number up to 1,000,000"},
        {"crearNuevaArmor", "abrirModificarArmor", 0, "canvasPersonajeArmorMod", "modificarArmor",
         1, "heavy", "Enter a whole number"},
        {"crearNuevaAugmentation", "abrirModificarAugmentation", 0, "canvasPersonajeAugMod",
         "modificarAugmentation", 1, "", "Enter a whole number"},
        {"crearNuevaOtherGear", "abrirModificarOtherGear", 0, "canvasPersonajeOtherGearMod",
         "modificarOtherGear", 1, "1.5", "Enter a whole number"},
        {"crearNuevaSpell", "abrirModificarSpell", 0, "canvasPersonajeSpellMod", "modificarSpell",
         4, "--2", "Enter a whole number"},
        {"crearNuevoAccesoRapido", "abrirModificarAccesoRapido", 0,
         "canvasPersonajeAccesoRapidoMod", "modificarAccesoRapido", 3, "three",
         "Enter a whole number"},
    };
    openSheet();
    for (const EditorCase& c : cases) {
        SCOPED_TRACE(std::string(c.editor) + " input " + std::to_string(c.input));
        // An add button adds while its list is on screen.
        for (const lists::ListDescriptor& d : lists::kLists)
            if (d.editorPanel == c.editor) showOnScreen(std::string(d.listPanel));
        // Looks at the first character only: an empty name begins with the terminating zero, so
        // the attribute and initiative cases add nothing.
        if (*c.add) app.dispatcher->call(c.add, {});
        app.dispatcher->call(c.open, c.index);
        ASSERT_TRUE(node(c.editor).shown);
        // Taken after the entry is added and the editor opened, so that changes made by those two
        // steps are not blamed on the refused value.
        const std::string saved = readFile("Kestrel.data");
        // This and the following are copies, not references. A reference would follow the record
        // and compare it with itself.
        const auto table = gm().session().character.puntosAtributos;
        const auto dice = gm().session().character.iniciativas;
        const auto skills = gm().session().character.listaSkills;
        const auto ranged = gm().session().character.listaWeaponRange;
        const auto quick = gm().session().character.listaAccesoRapido;
        const std::vector<std::string> panel = labels("canvasPersonajeAtributos", 71);

        ui::Node& field = widget(c.editor, ui::Kind::Input, c.input);
        EXPECT_TRUE(field.traits().style.find("number") != std::string::npos) << "no number keypad";
        ASSERT_TRUE(ui::input::type(app.tree, field, c.typed));
        app.dispatcher->call(c.apply, {});

        EXPECT_TRUE(node(c.editor).shown) << "a refused value closes nothing";
        // For the skill editor's second field this gives "canvasPersonajeSkillModAviso1", as
        // inputs are counted from 0.
        const std::string lineName = std::string(c.editor) + "Aviso" + std::to_string(c.input);
        EXPECT_TRUE(node(lineName).shown);
        EXPECT_EQ(node(lineName).text, c.refused);
        EXPECT_EQ(field.text, c.typed) << "the value stays for the player to mend";
        // Found by the method it is bound to, so the check doesn't depend on the order of the
        // buttons. The pointer is used again after the editor is reopened, which relies on closing
        // to hide the editor and keep its nodes.
        ui::Node* confirm = nullptr;
        ui::forEachOfKind(node(c.editor), ui::Kind::Button, [&](ui::Node& b) {
            if (b.traits().binding.method == c.apply) confirm = &b;
        });
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->text, "Fix the value above");
        // Nothing changed: tables, lists, the attribute panel, the file.
        EXPECT_EQ(gm().session().character.puntosAtributos, table);
        EXPECT_EQ(gm().session().character.iniciativas, dice);
        EXPECT_EQ(gm().session().character.listaSkills, skills);
        EXPECT_EQ(gm().session().character.listaWeaponRange, ranged);
        EXPECT_EQ(gm().session().character.listaAccesoRapido, quick);
        EXPECT_EQ(labels("canvasPersonajeAtributos", 71), panel);
        EXPECT_EQ(readFile("Kestrel.data"), saved);

        // Opened again, the editor starts clean.
        call("cerrarEditor");
        app.dispatcher->call(c.open, c.index);
        EXPECT_FALSE(node(lineName).shown);
        EXPECT_EQ(confirm->text, "Done");
        // Leaves no editor open for the next case.
        call("cerrarEditor");
    }
}

// Applies the same editor three times, with two bad fields, then one, then none. Each apply judges
// all fields afresh, so a mended field loses its line and the button's count falls with it.
TEST_F(EditorRefusals, EveryRefusedFieldOfOneApplyIsMarkedAndTheButtonCountsThem) {
    showOnScreen("canvasPersonajeSkill");
    call("crearNuevaSkill");
    call("abrirModificarSkill", 0);
    // The name is free text and can't be refused here, which leaves the rating and the pool as the
    // two counted values.
    type("canvasPersonajeSkillMod", {"Climbing", "high", "many"});
    call("modificarSkill");
    EXPECT_EQ(node("canvasPersonajeSkillModAviso1").text, "Enter a whole number");
    EXPECT_EQ(node("canvasPersonajeSkillModAviso2").text, "Enter a whole number");
    EXPECT_EQ(widget("canvasPersonajeSkillMod", ui::Kind::Button, 0).text,
              "Fix the 2 values above");
    // Mending one leaves the other marked.
    type("canvasPersonajeSkillMod", {"Climbing", "3", "many"});
    call("modificarSkill");
    EXPECT_FALSE(node("canvasPersonajeSkillModAviso1").shown);
    EXPECT_TRUE(node("canvasPersonajeSkillModAviso2").shown);
    EXPECT_EQ(widget("canvasPersonajeSkillMod", ui::Kind::Button, 0).text, "Fix the value above");
    type("canvasPersonajeSkillMod", {"Climbing", "3", "5"});
    // With nothing left to refuse, the apply closes the editor and stores the three texts. The two
    // "False" entries of the row were never typed; they belong to the entry itself.
    call("modificarSkill");
    EXPECT_FALSE(node("canvasPersonajeSkillMod").shown);
    EXPECT_EQ(gm().session().character.listaSkills[0],
              (std::vector<std::string>{"Climbing", "3", "5", "False", "False"}));
}

// Compares the layout with the rules in both directions, before anything is typed: each number
// field needs the number style and a hidden refusal line, and no other input of a list editor may
// carry that style.
TEST_F(EditorRefusals, TheLayoutMarksEveryNumberFieldAndGivesItsRefusalLine) {
    // The assertion that the line exists guards the dereference after it. Failing it leaves only
    // this lambda, so the remaining fields are still checked.
    auto check = [&](const std::string& editor, int input) {
        SCOPED_TRACE(editor + " input " + std::to_string(input));
        const ui::Node& field = widget(editor, ui::Kind::Input, input);
        EXPECT_NE(field.traits().style.find("number"), std::string::npos);
        ASSERT_NE(refusals::refusalLine(app.tree, node(editor), input), nullptr);
        EXPECT_FALSE(refusals::refusalLine(app.tree, node(editor), input)->shown);
    };
    // These two editors have no entry in numberFields, so their inputs are counted out here: two
    // for an attribute and four for an initiative.
    for (int k = 0; k < 2; ++k)
        check("canvasPersonajeAtributosModificar", k);
    for (int k = 0; k < 4; ++k)
        check("canvasPersonajeIniciativaModificar", k);
    for (std::size_t l = 0; l < lists::kItemListCount; ++l) {
        const auto id = static_cast<ListId>(l);
        const std::string editor(lists::descriptor(id).editorPanel);
        int marked = 0;
        ui::forEachOfKind(node(editor), ui::Kind::Input, [&](ui::Node& in) {
            marked += in.traits().style.find("number") != std::string::npos;
        });
        // Equal counts, together with the check of each listed field below, mean that the marked
        // inputs are exactly the listed ones. An input marked without a rule would raise the
        // count, and a rule without a mark would fail the check.
        EXPECT_EQ(marked, static_cast<int>(lists::numberFields(id).size())) << editor;
        for (const refusals::Field& f : lists::numberFields(id))
            check(editor, f.input);
    }
}

} // namespace
