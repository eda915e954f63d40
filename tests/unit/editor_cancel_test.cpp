// Leaving an editor without applying it changes nothing.
#include "tests/unit/app_fixture.h"

namespace {

using EditorCancel = AppFixture;

// Does the same with a list entry and an attribute: open the editor, type over a value, press its
// second button. Record and label are both checked, since either could change without the other.
TEST_F(EditorCancel, CancelHidesTheEditorAndKeepsTheRecordAndTheTable) {
    writeFile("personajes.data", "Ann\n");
    start();
    storage::CharacterFile ann = blankCharacter();
    ann.listaSkills = {{"Pistols", "4", "8", "False", "False"}};
    ann.puntosAtributos[0] = {3, 3};
    openCharacter("Ann", ann);
    ASSERT_TRUE(app.dispatcher->relay(node("Skill0"), "modificarSkill"));
    ASSERT_TRUE(node("canvasPersonajeSkillMod").shown);
    ui::input::type(app.tree, widget("canvasPersonajeSkillMod", ui::Kind::Input, 0), "Rifles");
    press("canvasPersonajeSkillMod", 1);
    EXPECT_FALSE(node("canvasPersonajeSkillMod").shown);
    EXPECT_EQ(gm().session().character.listaSkills[0][0], "Pistols");
    EXPECT_EQ(labelText("Skill0", 0), "Pistols");

    // Index 5 is the number of the label on the attribute panel; its value is stored in row 0 of
    // puntosAtributos, set to 3 above. The typed 9 must reach neither.
    call("abrirModificarAtributo", 5);
    ui::input::type(app.tree, widget("canvasPersonajeAtributosModificar", ui::Kind::Input, 0), "9");
    press("canvasPersonajeAtributosModificar", 1);
    EXPECT_FALSE(node("canvasPersonajeAtributosModificar").shown);
    EXPECT_EQ(gm().session().character.puntosAtributos[0][0], 3);
    EXPECT_EQ(labelText("canvasPersonajeAtributos", 5), "3");
}

} // namespace
