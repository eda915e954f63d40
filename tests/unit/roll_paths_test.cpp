// Every roll path of the sheet writes every figure of the dice panel anew: a plain roll after a
// chained one shows no re-roll count and no re-rolled die, and a roll that throws nothing opens
// no panel but says why.
#include "tests/unit/lists_fixture.h"

namespace {

class RollPaths : public ListsFixture {
  protected:
    struct Path {
        const char* name;
        const char* panel; // the list panel, with its roll-kind dropdown
        int kindDropdown;
        const char* entry; // the entry whose pool label is set; "" for the attribute panel
        int poolLabel;     // that pool's label on the entry (or the panel)
        const char* addButton;
        const char* rollMethod; // the entry relay's roll method
    };
    void roll(const Path& p) {
        if (p.entry[0])
            relay(p.entry, p.rollMethod);
        else
            call("lanzarAtributos", 6); // row 0's effective value, label 6
    }
    void setPool(const Path& p, const std::string& text) {
        ui::Node& within = p.entry[0] ? node(p.entry) : node(p.panel);
        app.tree.setText(*ui::Tree::widget(within, ui::Kind::Label, p.poolLabel), text);
    }
    Texts panelLabels() { return labels("canvasLanzarDados", 5); }
};

TEST_F(RollPaths, EachWritesEveryFigureAnewAndRefusesWhatItCannotThrow) {
    const Path paths[] = {
        {"attribute", "canvasPersonajeAtributos", 0, "", 6, nullptr, ""},
        {"skill", "canvasPersonajeSkill", 0, "Skill0", 2, "addSkill", "lanzarSkill"},
        {"ranged", "canvasPersonajeWeaponRanged", 1, "Ranged0", 3, "addRangedWeapon",
         "lanzarRangedWeapon"},
        {"melee", "canvasPersonajeWeaponMelee", 1, "Melee0", 2, "addMeleeWeapon",
         "lanzarMeleeWeapon"},
        {"spell", "canvasPersonajeSpell", 1, "Spell0", 2, "addSpell", "lanzarSpell"},
        {"quick roll", "canvasPersonajeAccesoRapido", 0, "AccesoRapido0", 1, "addQuickRoll",
         "lanzar"},
    };
    openCharacter("Kestrel", blankCharacter());
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        showOnScreen(p.panel);
        if (p.addButton) press(p.addButton, 0);
        // Weapons and spells roll their first pool.
        if (p.kindDropdown == 1) choose(p.panel, 0, 1);
        setPool(p, "2");

        closeDice();
        choose(p.panel, p.kindDropdown, 2); // chained
        dice({6, 2, 6, 3});
        roll(p);
        ASSERT_TRUE(node("canvasLanzarDados").shown);
        EXPECT_EQ(labelText("canvasLanzarDados", 4), "Re-Rolls: 2");
        EXPECT_EQ(node("Dados2").children.size(), 2u);

        // A plain roll over it, the panel still open.
        choose(p.panel, p.kindDropdown, 0);
        dice({5, 1});
        roll(p);
        EXPECT_EQ(panelLabels()[1], "Rolled 2 dice. Result:");
        EXPECT_EQ(panelLabels()[2], "Hits: 1");
        EXPECT_EQ(panelLabels()[3], "Glitch: 1");
        EXPECT_EQ(panelLabels()[4], "");
        EXPECT_EQ(node("Dados").children.size(), 2u);
        EXPECT_TRUE(node("Dados2").children.empty());

        // A pool it cannot throw: no panel, and the reason in one line.
        closeDice();
        setPool(p, "lots");
        roll(p);
        EXPECT_FALSE(node("canvasLanzarDados").shown);
        EXPECT_TRUE(node("canvasMensaje").shown);
        EXPECT_EQ(labelText("canvasMensaje", 0),
                  "Not rolled: the dice pool \"lots\" is not a whole number");
        EXPECT_EQ(labelText("canvasMensaje", 0).find('\n'), std::string::npos);
        call("cerrarMensaje");
        hide(p.panel);
    }
}

} // namespace
