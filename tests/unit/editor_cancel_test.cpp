// Leaving an editor without applying it changes nothing.
#include "tests/unit/app_fixture.h"

#include "Scripts/lists/item_lists.h"

namespace {

using EditorCancel = AppFixture;

TEST_F(EditorCancel, CancelHidesTheEditorAndKeepsTheRecordAndTheTable) {
    writeFile("personajes.data", "Ann\n");
    start();
    gm().session().nombreArchivo = "Ann";
    gm().session().character.listaSkills = {{"Pistols", "4", "8", "False", "False"}};
    gm().lists().addListEntry(lists::ListId{}, 0, node("padreSkillPersonaje"));
    ASSERT_TRUE(app.dispatcher->relay(node("Skill0"), "modificarSkill"));
    ASSERT_TRUE(node("canvasPersonajeSkillMod").shown);
    ui::input::type(app.tree, widget("canvasPersonajeSkillMod", ui::Kind::Input, 0), "Rifles");
    press("canvasPersonajeSkillMod", 1);
    EXPECT_FALSE(node("canvasPersonajeSkillMod").shown);
    EXPECT_EQ(gm().session().character.listaSkills[0][0], "Pistols");
    EXPECT_EQ(labelText("Skill0", 0), "Pistols");

    gm().session().character.puntosAtributos[0] = {3, 3};
    gm().sheet().mostrarAtributos();
    call("abrirModificarAtributo", 5);
    ui::input::type(app.tree, widget("canvasPersonajeAtributosModificar", ui::Kind::Input, 0), "9");
    press("canvasPersonajeAtributosModificar", 1);
    EXPECT_FALSE(node("canvasPersonajeAtributosModificar").shown);
    EXPECT_EQ(gm().session().character.puntosAtributos[0][0], 3);
    EXPECT_EQ(labelText("canvasPersonajeAtributos", 5), "3");
}

} // namespace
