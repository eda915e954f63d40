// Ranged and melee weapons and spells: their new records, their editors, the wizard steps that
// hold them, and rolls by the list panel's roll mode and roll kind.
#include "tests/unit/creation_wizard_fixture.h"
#include "tests/unit/lists_fixture.h"

namespace {

using lists::ListId;

// Runs the same checks over three lists whose entries carry dice pools, by describing each list as
// data: its panels, the names that add, open and roll an entry, and its field values. The
// fixture's helpers take such a description, add and edit an entry, then roll it and read the dice
// panel. A last test walks the wizard to see where entries land and what a spell costs. The
// descriptions are filled by position, so the order of the fields here matters.
struct PooledList {
    ListId list;
    const char* panel;
    const char* editor;
    // This and the roll name are methods of the entry's relay; the add name is called on the
    // dispatcher directly.
    const char* open;
    const char* roll;
    const char* add;
    // One text per field, in the order shared by the record, the entry's labels and the editor's
    // inputs; its size is the list's field count.
    std::vector<std::string> blank;
    std::vector<std::string> edited;
};

// The pools are fields 3 to 6, so mode 1 throws 8 dice and mode 4 throws 14. In the other two
// lists the pools start at field 2.
const PooledList kRanged{ListId::Ranged,
                         "canvasPersonajeWeaponRanged",
                         "canvasPersonajeWeaponRangedMod",
                         "modificarRangedWeapon",
                         "lanzarRangedWeapon",
                         "crearNuevaRangedWeapon",
                         {"", "", "", "0", "0", "0", "0", ""},
                         {"Service pistol", "8", "-1", "8", "10", "12", "14", "15 rounds"}};
const PooledList kMelee{
    ListId::Melee,           "canvasPersonajeWeaponMelee", "canvasPersonajeWeaponMeleeMod",
    "modificarMeleedWeapon", "lanzarMeleeWeapon",          "crearNuevaMeleeWeapon",
    {"", "", "0", "0"},      {"Sword", "7", "9", "11"}};
const PooledList kSpells{ListId::Spells,
                         "canvasPersonajeSpell",
                         "canvasPersonajeSpellMod",
                         "modificarSpell",
                         "lanzarSpell",
                         "crearNuevaSpell",
                         {"", "", "0", "0", "0", "0"},
                         {"Spark Lance", "Combat", "5", "6", "7", "8"}};

class PooledLists : public ListsFixture {
  protected:
    // Adds an entry from the list panel and edits it to `texts` through its editor.
    std::string add(const PooledList& l, const std::vector<std::string>& texts) {
        showOnScreen(l.panel);
        app.dispatcher->call(l.add, {});
        // A new entry is the last record, so its index is the size less one: with three records in
        // the ranged list it is Ranged2.
        const std::string entry = std::string(lists::descriptor(l.list).prefix) +
                                  std::to_string(records(l.list).size() - 1);
        relay(entry, l.open);
        type(l.editor, texts);
        apply(l.editor);
        return entry;
    }
    // The pool a roll threw, or "" when nothing was rolled.
    std::string rollWith(const PooledList& l, const std::string& entry, int mode) {
        // Closed first, so that a dice panel seen afterwards was opened by this roll.
        closeDice();
        // This is the label rolled() reads. Without clearing it, a refused roll would return the
        // text of the roll before.
        app.tree.setText(widget("canvasLanzarDados", ui::Kind::Label, 1), "");
        // Dropdown 0 is the roll mode. It is set in the tree itself, not through the dispatcher as
        // choose() does.
        app.tree.setValue(widget(l.panel, ui::Kind::Dropdown, 0), mode);
        relay(entry, l.roll);
        return rolled();
    }
};

TEST_F(PooledLists, ANewEntryIsBlankAndItsEditorCarriesEveryField) {
    for (const PooledList* l : {&kRanged, &kMelee, &kSpells}) {
        SCOPED_TRACE(l->panel);
        const int width = static_cast<int>(l->blank.size());
        showOnScreen(l->panel);
        app.dispatcher->call(l->add, {});
        const std::string entry = std::string(lists::descriptor(l->list).prefix) + "0";
        EXPECT_EQ(records(l->list), (storage::CharacterFile::Records{l->blank}));
        EXPECT_EQ(labels(entry, width), l->blank);
        relay(entry, l->open);
        EXPECT_TRUE(node(l->editor).shown);
        EXPECT_EQ(inputs(l->editor, width), l->blank);
        type(l->editor, l->edited);
        apply(l->editor);
        EXPECT_FALSE(node(l->editor).shown);
        EXPECT_EQ(labels(entry, width), l->edited);
        EXPECT_EQ(records(l->list)[0], l->edited);
        relay(entry, l->open);
        EXPECT_EQ(inputs(l->editor, width), l->edited);
        // Applying the unchanged texts closes the reopened editor before the next list's turn.
        apply(l->editor);
    }
}

// Modes count the pools from 1: ranged mode 3 reads field 5 and throws 12, while spell mode 3
// reads field 4 and throws 7.
TEST_F(PooledLists, TheRollModePicksThePoolAndTheRollKindIsPassedOn) {
    struct Case {
        const PooledList* list;
        int mode;
        const char* rolled;
    } cases[] = {
        {&kRanged, 1, "Rolled 8 dice. Result:"},  {&kRanged, 3, "Rolled 12 dice. Result:"},
        {&kRanged, 4, "Rolled 14 dice. Result:"}, {&kMelee, 1, "Rolled 9 dice. Result:"},
        {&kMelee, 2, "Rolled 11 dice. Result:"},  {&kSpells, 3, "Rolled 7 dice. Result:"},
        {&kSpells, 4, "Rolled 8 dice. Result:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list->panel) + " mode " + std::to_string(c.mode));
        const std::string entry = add(*c.list, c.list->edited);
        EXPECT_EQ(rollWith(*c.list, entry, c.mode), c.rolled);
        EXPECT_TRUE(node("canvasLanzarDados").shown);
        EXPECT_EQ(rollTitle(), c.list->edited[0]);
        // The second dropdown is the roll kind: a single re-roll writes its count.
        choose(c.list->panel, 1, 1);
        // Twenty faces cover the largest pool, 14, and none is a six, so the re-roll count is
        // written and is 0.
        dice(std::vector<int>(20, 2));
        rollWith(*c.list, entry, c.mode);
        EXPECT_EQ(labelText("canvasLanzarDados", 4), "Re-Rolls: 0");
        // Later cases use the same panel, so the roll kind is put back.
        choose(c.list->panel, 1, 0);
    }
}

TEST_F(PooledLists, ARollThatThrowsNothingOpensNoDicePanelAndSaysWhy) {
    for (const PooledList* l : {&kRanged, &kMelee, &kSpells}) {
        SCOPED_TRACE(l->panel);
        const std::string entry = add(*l, l->edited);
        // Pools the editor would refuse can still come from a file.
        const int firstPool = l == &kRanged ? 3 : 2;
        // Only the labels are changed, not the record: a roll takes its pool from the entry as
        // shown.
        app.tree.setText(widget(entry, ui::Kind::Label, firstPool), "eight");
        app.tree.setText(widget(entry, ui::Kind::Label, firstPool + 1), "2000000");
        // Only as many modes as pools: one more would read a descriptive field.
        const int pools = l == &kMelee ? 2 : 4;
        // Built anew for each list because the first mode past the end depends on its pools: 3 for
        // melee, 5 for the others.
        const struct {
            int mode;
            const char* why;
        } cases[] = {
            {0, "Not rolled: choose a roll mode first"},
            {pools + 1, "Not rolled: choose a roll mode first"},
            {1, "Not rolled: the dice pool \"eight\" is not a whole number"},
            {2, "Not rolled: more than 1000000 dice"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.mode);
            // Hidden before each roll, so that a message shown afterwards belongs to this case.
            app.tree.setShown(node("canvasMensaje"), false);
            EXPECT_EQ(rollWith(*l, entry, c.mode), "");
            EXPECT_FALSE(node("canvasLanzarDados").shown);
            EXPECT_TRUE(node("canvasMensaje").shown);
            EXPECT_EQ(labelText("canvasMensaje", 0), c.why);
        }
    }
}

// Covers the gear steps, then the spells step refusing and accepting by its points, then the karma
// tab, which charges but does not refuse.
TEST_F(PooledLists, TheWizardsStepsTakeTheirEntriesAndTheKarmaTabChargesFivePerSpell) {
    showOnScreen("canvasCrearGearRange");
    call("crearNuevaRangedWeapon");
    EXPECT_EQ(node("Ranged0").parent, &node("padreRanged"));
    showOnScreen("canvasCrearGearMelee");
    call("crearNuevaMeleeWeapon");
    EXPECT_EQ(node("Melee0").parent, &node("padreMelee"));

    // A new character without a magic or resonance option (magic on the poorest row: only
    // "Mundane"): no spells on the spells step.
    ASSERT_NO_FATAL_FAILURE(
        WizardBuilder(app).priorities({1, 2, 3, 5, 4}).toStep("canvasCrearSpell"));
    EXPECT_FALSE(app.tree.exists("Ranged0")) << "the gear entries went with the new character";
    // Taken before the walk back, so the comparison at the end covers the changed priorities as
    // well as the spells.
    const std::int32_t skillPoints = gm().wizard().budgets().puntosSkill;
    call("crearNuevaSpell");
    EXPECT_FALSE(app.tree.exists("Spell0"));
    EXPECT_EQ(node("spellStepRefusal").text, "Spells need a magic or resonance option");
    EXPECT_TRUE(node("spellStepRefusal").shown);
    // Back to the priorities for magic on row D ("Full: 1 Magic" gives 2), and forward again.
    pressAnswering("canvasCrearSpell", "Back");
    pressAnswering("canvasCrearSkill", "Back");
    pressAnswering("canvasResume", "Back");
    // The two dropdowns trade options, 5 and 4, so that the five priorities are all different
    // again before Next.
    choose("canvasPrioridades", 3, 4);
    choose("canvasPrioridades", 4, 5);
    pressAnswering("canvasPrioridades", "Next");
    choose("canvasResume", 1, 1);
    pressAnswering("canvasResume", "Next");
    pressAnswering("canvasCrearSkill", "Next");
    ASSERT_TRUE(node("canvasCrearSpell").shown);
    EXPECT_EQ(labelText("canvasCrearSpell", 0), "Magic/Resonance Points: 2");
    call("crearNuevaSpell");
    EXPECT_EQ(node("Spell0").parent, &node("padreSpellCrear"));
    // The refusal from the first visit must be gone once a spell is accepted.
    EXPECT_FALSE(node("spellStepRefusal").shown);
    EXPECT_EQ(gm().wizard().budgets().puntosKarma2, 0) << "the spells step charges no karma";
    // Each spell takes one of the points; none left, none more.
    call("crearNuevaSpell");
    EXPECT_EQ(gm().wizard().budgets().puntosSpellsLeft, 0);
    EXPECT_EQ(labelText("canvasCrearSpell", 0), "Magic/Resonance Points: 0");
    // The two points went to Spell0 and Spell1, so this third request is refused and the list
    // stays at two.
    call("crearNuevaSpell");
    EXPECT_EQ(records(ListId::Spells).size(), 2u);
    EXPECT_EQ(node("spellStepRefusal").text, "No magic or resonance points left");
    // On the karma step's spells tab each spell costs 5 of the 50.
    pressAnswering("canvasCrearSpell", "Next");
    pressAnswering("canvasCualidades", "Next");
    press("canvasCrearCosteAdv", 2); // Spells
    ASSERT_TRUE(ui::Tree::onScreen(node("canvasCrearSpell2")));
    // Ten spells at 5 use up exactly the 50 karma. Numbering continues from the spells step, so
    // they are Spell2 to Spell11.
    for (int n = 0; n < 10; ++n)
        call("crearNuevaSpell");
    EXPECT_EQ(node("Spell2").parent, &node("padreSpellCrear2"));
    EXPECT_EQ(gm().wizard().budgets().puntosKarma2, 0);
    EXPECT_EQ(labelText("canvasCrearCosteAdv", 0), "Karma Points: 0");
    // Unlike the points of the spells step, karma may go below zero: the eleventh spell here is
    // added, giving 2 + 11 = 13 records and 0 - 5 = -5.
    call("crearNuevaSpell");
    EXPECT_EQ(records(ListId::Spells).size(), 13u) << "overspent as a player may";
    EXPECT_EQ(gm().wizard().budgets().puntosKarma2, -5);
    // Applying a spell's editor charges nothing anywhere.
    relay("Spell2", "modificarSpell");
    type("canvasPersonajeSpellMod", kSpells.edited);
    apply("canvasPersonajeSpellMod");
    EXPECT_EQ(gm().wizard().budgets().puntosKarma2, -5);
    EXPECT_EQ(gm().wizard().budgets().puntosSkill, skillPoints);
    EXPECT_EQ(records(ListId::Spells).size(), 13u);
}

} // namespace
