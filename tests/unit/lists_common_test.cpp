// The mechanism every item list shares, on the real layout: each list's template, containers
// and panels; building entry i from record i; finding an entry by its index; containers growing
// with their entries; the chosen font on new entries; and handlers that meet an entry without
// its record, a record too narrow for its list, or an editor whose entry is gone.
#include "tests/unit/lists_fixture.h"

namespace {

using lists::ListId;

class ListsCommon : public ListsFixture {};

// Nodes of an entry whose traits are a copy of their own rather than the template's, by their
// place in pre-order; an entry shaped unlike its template counts every node.
int unsharedNodes(const ui::Node& entry, const ui::Node& templ) {
    if (entry.children.size() != templ.children.size()) return 1000;
    int unshared = &entry.traits() == &templ.traits() ? 0 : 1;
    for (std::size_t i = 0; i < entry.children.size(); ++i)
        unshared += unsharedNodes(*entry.children[i], *templ.children[i]);
    return unshared;
}

bool isWithin(const ui::Node& node, const ui::Node& ancestor) {
    for (const ui::Node* n = &node; n; n = n->parent)
        if (n == &ancestor) return true;
    return false;
}

TEST_F(ListsCommon, EveryListHasItsTemplateContainersAndPanelsInTheLayout) {
    // The sections laid out with these lists; the others' sections are laid out elsewhere.
    const std::vector<ListId> laidOut = {ListId::Skills, ListId::Qualities, ListId::Contacts,
                                         ListId::Ranged, ListId::Melee,     ListId::Spells};
    for (const lists::ListDescriptor& d : lists::kLists) {
        SCOPED_TRACE(std::string(d.field));
        const ItemLists::ListLayout& bound = gm().lists().listLayout(d.id);
        ASSERT_NE(bound.entryTemplate, nullptr);
        const ui::Node& templ = *bound.entryTemplate;
        EXPECT_EQ(templ.traits().relay, d.relay);
        EXPECT_EQ(templ.parent, &node("plantillas"));
        // Child i of a container sits at 100 i: a template must fit its slot.
        EXPECT_LE(templ.traits().rect.h, 100);
        EXPECT_LE(templ.traits().rect.w, 500);
        // A new entry's widgets must agree with its new record: toggles off, dropdowns at 0.
        std::function<void(const ui::Node&)> fresh = [&](const ui::Node& n) {
            if (n.kind == ui::Kind::Toggle) {
                EXPECT_FALSE(n.on);
            }
            if (n.kind == ui::Kind::Dropdown) {
                EXPECT_EQ(n.value, 0);
            }
            for (const auto& c : n.children)
                fresh(*c);
        };
        fresh(templ);
        ASSERT_NE(bound.listPanel, nullptr);
        ASSERT_NE(bound.editorPanel, nullptr);
        EXPECT_EQ(bound.editorPanel->traits().style, "overlay");
        const bool ours = std::find(laidOut.begin(), laidOut.end(), d.id) != laidOut.end();
        if (ours || !bound.listPanel->children.empty()) {
            ASSERT_NE(bound.sheetContainer, nullptr);
            EXPECT_EQ(bound.sheetContainer->kind, ui::Kind::Container);
            EXPECT_TRUE(isWithin(*bound.sheetContainer, *bound.listPanel));
        }
        for (std::size_t s = 0; s < d.wizard.size(); ++s) {
            if (d.wizard[s].panel.empty()) continue;
            ASSERT_NE(bound.wizardPanels[s], nullptr);
            ASSERT_NE(bound.wizardContainers[s], nullptr);
            EXPECT_EQ(bound.wizardContainers[s]->kind, ui::Kind::Container);
            // Only containers after it in its step, so that its entries never come before the
            // step's own widgets in their count.
            ui::Node& step = *bound.wizardPanels[s];
            EXPECT_EQ(bound.wizardContainers[s]->parent, &step);
            bool after = false;
            for (const auto& c : step.children) {
                if (after) {
                    EXPECT_EQ(c->kind, ui::Kind::Container) << c->name;
                }
                after = after || c.get() == bound.wizardContainers[s];
            }
        }
    }
}

TEST_F(ListsCommon, EditorsHaveAFieldPerEditedFieldAndPanelsOnlyModesThatHaveAPool) {
    struct Panel {
        const char* editor;
        int inputs;
        const char* list;
        std::vector<std::size_t> options; // of its dropdowns, in order
        int buttons = 3;
    } panels[] = {
        // The skill editor's buttons 3 and 4 buy a rating point and the specialty with karma.
        {"canvasPersonajeSkillMod", 3, "canvasPersonajeSkill", {3}, 5},
        {"canvasPersonajeCualidadesMod", 3, "canvasPersonajeCualidades", {}},
        {"canvasPersonajeContactoMod", 3, "canvasPersonajeContactos", {}},
        // Mode 0 rolls nothing; then one mode per pool; then the three roll kinds.
        {"canvasPersonajeWeaponRangedMod", 8, "canvasPersonajeWeaponRanged", {5, 3}},
        {"canvasPersonajeWeaponMeleeMod", 4, "canvasPersonajeWeaponMelee", {3, 3}},
        {"canvasPersonajeSpellMod", 6, "canvasPersonajeSpell", {5, 3}},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.list);
        EXPECT_EQ(ui::Tree::count(node(p.editor), ui::Kind::Input), p.inputs);
        // Button 0 applies the editor; button 1 leaves it without applying; button 2 deletes.
        EXPECT_EQ(ui::Tree::count(node(p.editor), ui::Kind::Button), p.buttons);
        EXPECT_EQ(ui::Tree::widget(node(p.editor), ui::Kind::Button, 2)->traits().binding.method,
                  "eliminarElemento");
        EXPECT_NE(ui::Tree::widget(node(p.editor), ui::Kind::Button, 0)->traits().binding.method,
                  "cerrarEditor");
        EXPECT_EQ(ui::Tree::widget(node(p.editor), ui::Kind::Button, 1)->traits().binding.method,
                  "cerrarEditor");
        ui::Node& panel = node(p.list);
        std::vector<std::size_t> options;
        // The panel's own dropdowns come before its container, whose entries may carry more.
        for (const auto& child : panel.children) {
            if (child->kind == ui::Kind::Container) break;
            if (child->kind == ui::Kind::Dropdown)
                options.push_back(child->traits().options.size());
        }
        EXPECT_EQ(options, p.options);
    }
}

TEST_F(ListsCommon, EntryIIsBuiltFromRecordIAsItsListShowsIt) {
    struct Case {
        ListId list;
        std::vector<std::string> record;
        Texts labels;
    } cases[] = {
        {ListId::Skills, {"Pistols", "4", "9", "True", "False"}, {"Pistols", "4", "9"}},
        {ListId::Qualities, {"Thick Skin", "Positive", "note"}, {"Thick Skin", "Positive", "note"}},
        {ListId::Contacts, {"Broker", "4", "2"}, {"Broker", "4", "2"}},
        {ListId::Ranged,
         {"Service pistol", "8", "-1", "8", "10", "12", "14", "15 rounds"},
         {"Service pistol", "8", "-1", "8", "10", "12", "14", "15 rounds"}},
        {ListId::Melee, {"Sword", "7", "9", "11"}, {"Sword", "7", "9", "11"}},
        {ListId::Armor, {"Jacket", "12", "lined"}, {"Jacket", "12", "lined"}},
        {ListId::Augmentations,
         {"Reaction enhancer", "2", "2.0", "alpha", "7"},
         {"Intuition", "Reaction enhancer", "2", "2.0", "alpha"}},
        {ListId::OtherGear, {"Goggles", "1", "3"}, {"Goggles", "1", "Reaction"}},
        {ListId::Spells,
         {"Spark Lance", "Combat", "5", "6", "7", "8"},
         {"Spark Lance", "Combat", "5", "6", "7", "8"}},
        {ListId::QuickRolls, {"Dodge", "6", "4", "2", "0", "2"}, {"Dodge", "6", "4", "2", "0"}},
    };
    for (const Case& c : cases) {
        const lists::ListDescriptor& d = lists::descriptor(c.list);
        SCOPED_TRACE(std::string(d.field));
        // Containers outside this layout's sections stand in for the sheet's.
        ui::Node& container = node("padreRanged");
        const double before = container.height;
        records(c.list) = {std::vector<std::string>(d.width, "0"), c.record};
        ui::Node* entry = gm().lists().addListEntry(c.list, 1, container);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->name, std::string(d.prefix) + "1");
        EXPECT_EQ(entry->tag, d.tag);
        EXPECT_EQ(entry->scale, 1);
        EXPECT_EQ(entry->parent, &container);
        EXPECT_TRUE(entry->shown);
        EXPECT_EQ(container.height, before + 100);
        EXPECT_EQ(labels(entry->name, static_cast<int>(c.labels.size())), c.labels);
        EXPECT_EQ(gm().lists().listEntry(c.list, 1), entry);
        // Showing the record and fitting the font change only the entry's own data: its looks,
        // places and bindings stay the template's, shared.
        EXPECT_EQ(unsharedNodes(*entry, *gm().lists().listLayout(c.list).entryTemplate), 0);
        if (c.list == ListId::Skills) {
            EXPECT_TRUE(widget(entry->name, ui::Kind::Toggle, 0).on);
            EXPECT_FALSE(widget(entry->name, ui::Kind::Toggle, 1).on);
        }
        if (c.list == ListId::QuickRolls) {
            EXPECT_EQ(widget(entry->name, ui::Kind::Dropdown, 0).value, 2);
        }
        // A record that does not exist builds nothing.
        EXPECT_EQ(gm().lists().addListEntry(c.list, 2, container), nullptr);
        EXPECT_EQ(container.height, before + 100);
        app.tree.removeTagged(std::string(d.tag));
    }
}

TEST_F(ListsCommon, AttributeCodesOutsideTheTableAndNarrowRecordsLeaveTheTemplatesTexts) {
    records(ListId::OtherGear) = {{"Goggles", "1", "9"}};
    ui::Node* gear = gm().lists().addListEntry(ListId::OtherGear, 0, node("padreOtherGear"));
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(labelText(gear->name, 2), "");
    // A record narrower than its list shows its missing fields as empty texts.
    records(ListId::Ranged) = {{"Knife"}};
    ui::Node* ranged = gm().lists().addListEntry(ListId::Ranged, 0, node("padreRanged"));
    ASSERT_NE(ranged, nullptr);
    EXPECT_EQ(labels(ranged->name, 8), (Texts{"Knife", "", "", "", "", "", "", ""}));
}

TEST_F(ListsCommon, ContainersGrowByOneSlotPerEntryWhereverTheEntryGoes) {
    showOnScreen("canvasPersonajeSkill");
    for (int i = 0; i < 3; ++i)
        call("crearNuevaSkill");
    EXPECT_EQ(height("padreSkillPersonaje"), 300);
    EXPECT_EQ(node("padreSkillPersonaje").children.size(), 3u);
    showOnScreen("canvasCrearSkill");
    call("crearNuevaSkill");
    EXPECT_EQ(height("padreSkillCrear"), 100);
    EXPECT_EQ(height("padreSkillPersonaje"), 300);
    EXPECT_EQ(records(ListId::Skills).size(), 4u);
    EXPECT_EQ(node("Skill3").parent, &node("padreSkillCrear"));
}

TEST_F(ListsCommon, NewEntriesTakeTheFontChosenLastOnEveryLabel) {
    for (int font : {0, 2}) {
        call("cambiarTextoFuente", font);
        const std::string chosen = font == 0 ? "fuente1" : "fuente3";
        showOnScreen("canvasPersonajeWeaponRanged");
        call("crearNuevaRangedWeapon");
        const std::string name = "Ranged" + std::to_string(records(ListId::Ranged).size() - 1);
        const int count = ui::Tree::count(node(name), ui::Kind::Label);
        ASSERT_GE(count, 8);
        for (int k = 0; k < count; ++k)
            EXPECT_EQ(widget(name, ui::Kind::Label, k).font, chosen) << name << " " << k;
    }
}

TEST_F(ListsCommon, AnEntryIsFoundOnlyByItsListsNameAndTag) {
    showOnScreen("canvasPersonajeSkill");
    call("crearNuevaSkill");
    EXPECT_EQ(gm().lists().listEntry(ListId::Skills, 0), &node("Skill0"));
    EXPECT_EQ(gm().lists().listEntry(ListId::Skills, 1), nullptr);
    EXPECT_EQ(gm().lists().listEntry(ListId::Skills, -1), nullptr);
    // A widget that happens to carry an entry's name is no entry.
    auto other = std::make_unique<ui::Node>();
    other->name = "Spell0";
    app.tree.addChild(app.tree.root(), std::move(other));
    records(ListId::Spells) = {{"", "", "0", "0", "0", "0"}};
    EXPECT_EQ(gm().lists().listEntry(ListId::Spells, 0), nullptr);
    call("abrirModificarSpell", 0);
    EXPECT_FALSE(node("canvasPersonajeSpellMod").shown);
}

TEST_F(ListsCommon, NothingIsAddedToTheSheetBeforeAnyCharacterExists) {
    gm().session().nombreArchivo = "";
    showOnScreen("canvasPersonajeSkill");
    call("crearNuevaSkill");
    call("crearNuevaCualidad");
    call("crearNuevaContacto");
    call("crearNuevaRangedWeapon");
    call("crearNuevaMeleeWeapon");
    call("crearNuevaSpell");
    for (const lists::ListDescriptor& d : lists::kLists)
        EXPECT_TRUE(records(d.id).empty());
    EXPECT_EQ(height("padreSkillPersonaje"), 0);
    // Nor does anything reach an entry: there is none.
    call("lanzarSkill", 0);
    call("abrirModificarSkill", 0);
    call("modificarSkill");
    call("abrirActivarEspeSkill", 0);
    EXPECT_FALSE(node("canvasLanzarDados").shown);
    EXPECT_FALSE(node("canvasPersonajeSkillMod").shown);
    // A wizard step on screen is a character in the making.
    showOnScreen("canvasCrearContacto");
    call("crearNuevaContacto");
    EXPECT_EQ(records(ListId::Contacts).size(), 1u);
}

TEST_F(ListsCommon, ANewEntryOnTheSheetOpensItsEditorAndOneInTheWizardDoesNot) {
    const struct {
        const char* add;
        const char* editor;
        const char* panel;
    } cases[] = {
        {"crearNuevaSkill", "canvasPersonajeSkillMod", "canvasPersonajeSkill"},
        {"crearNuevaCualidad", "canvasPersonajeCualidadesMod", "canvasPersonajeCualidades"},
        {"crearNuevaContacto", "canvasPersonajeContactoMod", "canvasPersonajeContactos"},
        {"crearNuevaRangedWeapon", "canvasPersonajeWeaponRangedMod", "canvasPersonajeWeaponRanged"},
        {"crearNuevaMeleeWeapon", "canvasPersonajeWeaponMeleeMod", "canvasPersonajeWeaponMelee"},
        {"crearNuevaArmor", "canvasPersonajeArmorMod", "canvasPersonajeArmor"},
        {"crearNuevaAugmentation", "canvasPersonajeAugMod", "canvasPersonajeAug"},
        {"crearNuevaOtherGear", "canvasPersonajeOtherGearMod", "canvasPersonajeOtherGear"},
        {"crearNuevaSpell", "canvasPersonajeSpellMod", "canvasPersonajeSpell"},
        {"crearNuevoAccesoRapido", "canvasPersonajeAccesoRapidoMod", "canvasPersonajeAccesoRapido"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.add);
        showOnScreen(c.panel);
        app.dispatcher->call(c.add, {});
        app.dispatcher->call(c.add, {});
        EXPECT_TRUE(node(c.editor).shown);
        EXPECT_EQ(gm().lists().editing(), 1) << "the editor is the new entry's";
        call("cerrarEditor");
        hide(c.panel);
    }
    showOnScreen("canvasCrearContacto");
    call("crearNuevaContacto");
    EXPECT_FALSE(node("canvasPersonajeContactoMod").shown);
}

TEST_F(ListsCommon, AnEntryWithoutItsRecordOrWithANarrowRecordIsLeftAlone) {
    showOnScreen("canvasPersonajeSkill");
    for (int i = 0; i < 3; ++i)
        call("crearNuevaSkill");
    call("cerrarEditor"); // the last one added opened its editor
    // The list replaced by a shorter one while the entries stay: entry 2 has no record.
    records(ListId::Skills).pop_back();
    // And record 1 narrower than a skill.
    records(ListId::Skills)[1] = {"Sneaking", "3"};
    app.tree.setText(widget("Skill2", ui::Kind::Label, 2), "6");
    app.tree.setText(widget("Skill1", ui::Kind::Label, 2), "6");
    for (const char* entry : {"Skill1", "Skill2"}) {
        SCOPED_TRACE(entry);
        relay(entry, "lanzarSkill");
        EXPECT_FALSE(node("canvasLanzarDados").shown);
        relay(entry, "modificarSkill");
        EXPECT_FALSE(node("canvasPersonajeSkillMod").shown);
        ui::input::switchToggle(app.tree, *app.dispatcher, widget(entry, ui::Kind::Toggle, 0),
                                true);
    }
    EXPECT_EQ(records(ListId::Skills)[1], (std::vector<std::string>{"Sneaking", "3"}));
    // An editor applied for either does nothing either.
    for (int x : {1, 2}) {
        call("abrirModificarSkill", x);
        call("modificarSkill");
    }
    EXPECT_EQ(records(ListId::Skills).size(), 2u);
}

TEST_F(ListsCommon, AnEditorAppliedAfterItsEntryIsGoneChangesNothing) {
    showOnScreen("canvasPersonajeSpell");
    call("crearNuevaSpell");
    relay("Spell0", "modificarSpell");
    ASSERT_TRUE(node("canvasPersonajeSpellMod").shown);
    type("canvasPersonajeSpellMod", {"Ember Burst"});
    // The sheet is emptied while the editor is open (another character is opened).
    call("limpiarPersonaje");
    apply("canvasPersonajeSpellMod");
    EXPECT_EQ(records(ListId::Spells)[0][0], "");
    EXPECT_TRUE(node("canvasPersonajeSpellMod").shown);
}

} // namespace
