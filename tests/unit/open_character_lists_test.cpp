// Opening a character builds the entries of every list; opening another leaves none behind.
#include "tests/unit/app_fixture.h"

#include "Scripts/lists/item_lists.h"
#include "storage/character_file.h"

namespace {

// Characters are written as real files and opened by pressing their entry, where Per0 stands for
// the first name in personajes.data. The tests then find list entries by name and position, such
// as Ranged2, and compare their widgets and the container heights with the records. In a long list
// entries are made when first reached, so a lookup is itself a step that changes the tree, and the
// order of checks matters. Leaving with atrasPersonaje clears the lists before the next character
// opens.
class OpenCharacterLists : public AppFixture {
  protected:
    void writeCharacter(const std::string& name, const storage::CharacterFile& c) {
        ASSERT_TRUE(storage::writeCharacterFile(dir / (name + ".data"), c).ok);
    }
    // Each list gets at least one record. Skills and ranged weapons get several, so that positions
    // beyond 0 are covered.
    static storage::CharacterFile everyList() {
        storage::CharacterFile c;
        c.personajeLista = std::vector<std::string>(11);
        c.listaSkills = {{"Pistols", "4", "8", "False", "True"},
                         {"Sneaking", "2", "5", "True", "False"}};
        c.listaCualidades = {{"Thick Skin", "9", ""}};
        c.listaContactos = {{"Broker", "4", "3"}};
        c.listaWeaponRange = {{"Pistol", "8", "-1", "3", "12", "0", "0", "clip"},
                              {"Rifle", "10", "-2", "5", "14", "0", "0", "belt"},
                              {"Taser", "9 stun", "-5", "3", "11", "0", "0", "cartridge"}};
        c.listaWeaponMelee = {{"Knife", "3P", "7", "0"}};
        c.listaArmor = {{"Vest", "9", ""}};
        c.listaSpell = {{"Mending Touch", "Health", "4", "6", "0", "0"}};
        c.listaAumentos = {{"Reaction enhancer", "2", "", "", "7"}};
        c.listaOtherGear = {{"Goggles", "1", "8"}};
        c.listaAccesoRapido = {{"Dodge", "6", "0", "0", "0", "2"}};
        c.listaMatrix = std::vector<std::string>(6);
        c.listaVehiculo = {"Bike", "", "", "", "", ""};
        return c;
    }
};

TEST_F(OpenCharacterLists, EveryListOpensAsEntriesNamedByPositionShowingTheirRecords) {
    writeFile("personajes.data", "Ann\nBo\n");
    writeCharacter("Ann", everyList());
    start();
    press("Per0", 0);
    for (const char* entry : {"Skill0", "Skill1", "Qua0", "Contacto0", "Ranged2", "Melee0",
                              "Armor0", "Spell0", "Aumentos0", "OtherGear0", "AccesoRapido0"})
        EXPECT_TRUE(app.tree.exists(entry)) << entry;
    EXPECT_FALSE(app.tree.exists("Ranged3"));
    EXPECT_EQ(labelText("Ranged1", 0), "Rifle");
    EXPECT_EQ(labelText("Skill0", 2), "8");
    EXPECT_FALSE(widget("Skill0", ui::Kind::Toggle, 0).on);
    EXPECT_TRUE(widget("Skill0", ui::Kind::Toggle, 1).on);
    // The record holds the attribute as a number and the entry shows its name: 7 reads Intuition
    // here, and the goggles' 8 reads Charisma below.
    EXPECT_EQ(labelText("Aumentos0", 0), "Intuition");
    EXPECT_EQ(labelText("Aumentos0", 1), "Reaction enhancer");
    EXPECT_EQ(labelText("OtherGear0", 2), "Charisma");
    EXPECT_EQ(widget("AccesoRapido0", ui::Kind::Dropdown, 0).value, 2);
    // Three weapons at a height of 100 each.
    EXPECT_EQ(node("padreWeaponRanged").height, 300);
    EXPECT_EQ(app.platform.log.count("1"), 1); // the number of contacts
    // Opening never applies gear bonuses again: the saved effective values stand.
    EXPECT_EQ(gm().session().character.puntosAtributos[6][1], 0);
}

TEST_F(OpenCharacterLists, OpeningAnotherCharacterLeavesNoEntryOfTheFirst) {
    writeFile("personajes.data", "Ann\nBo\n");
    writeCharacter("Ann", everyList());
    storage::CharacterFile bo;
    bo.personajeLista = std::vector<std::string>(11);
    bo.listaArmor = {{"Jacket", "12", ""}};
    writeCharacter("Bo", bo);
    start();
    press("Per0", 0);
    call("atrasPersonaje");
    press("Per1", 0);
    for (const char* entry : {"Skill0", "Qua0", "Contacto0", "Ranged0", "Melee0", "Spell0",
                              "Aumentos0", "OtherGear0", "AccesoRapido0", "Armor1"})
        EXPECT_FALSE(app.tree.exists(entry)) << entry;
    // Both characters have one armour record, so Armor0 exists either way and its text tells whose
    // it is.
    EXPECT_EQ(labelText("Armor0", 0), "Jacket");
    EXPECT_EQ(node("padreArmorPersonaje").height, 100);
    EXPECT_EQ(node("padreWeaponRanged").height, 0);
}

TEST_F(OpenCharacterLists, TheNextCharacterOpensWithNoDamageAndNoWoundPenaltyOfTheLast) {
    writeFile("personajes.data", "Ann\nBo\n");
    storage::CharacterFile c = everyList();
    c.puntosAtributos[0] = {4, 4}; // Body 4: 8 + 2 boxes
    writeCharacter("Ann", c);
    writeCharacter("Bo", c);
    start();
    press("Per0", 0);
    ui::Node& firstBox = widget("condicionFisica", ui::Kind::Button, 0);
    EXPECT_TRUE(ui::sameColour(firstBox.traits().colour, {0, 1, 0, 1}));
    // Ten boxes take positions 0 to 9, so box 10 is the first grey one.
    EXPECT_TRUE(ui::sameColour(widget("condicionFisica", ui::Kind::Button, 10).traits().colour,
                               {0.5, 0.5, 0.5, 1}));
    for (int k = 0; k < 3; ++k)
        ui::input::press(*app.dispatcher, widget("condicionFisica", ui::Kind::Button, k));
    EXPECT_EQ(gm().sheet().monitorMarks(0), 3);
    call("atrasPersonaje");
    press("Per1", 0);
    EXPECT_EQ(gm().sheet().monitorMarks(0), 0);
    EXPECT_EQ(gm().sheet().monitorMarks(1), 0);
    EXPECT_TRUE(ui::sameColour(widget("condicionFisica", ui::Kind::Button, 0).traits().colour,
                               {0, 1, 0, 1}));
}

TEST_F(OpenCharacterLists, TheTimedSaveWritesAnOpenedFileBackByteForByte) {
    writeFile("personajes.data", "Ann\n");
    writeCharacter("Ann", everyList());
    const std::string before = readFile("Ann.data");
    start();
    press("Per0", 0);
    // With the file gone, the comparison at the end can succeed only if the timed save writes it
    // again.
    std::filesystem::remove(dir / "Ann.data");
    app.platform.scheduler.advance(60);
    EXPECT_EQ(app.platform.log.count("Guardando"), 1);
    EXPECT_EQ(readFile("Ann.data"), before);
}

} // namespace

namespace {

// A character with many skills: the sheet makes the entries it needs, and every way of reaching
// one answers as if all were there.
class OpenLargeList : public OpenCharacterLists {
  protected:
    // The 200 skills replace the two of everyList(), and the character is already open when a test
    // begins.
    void SetUp() override {
        OpenCharacterLists::SetUp();
        storage::CharacterFile c = everyList();
        c.listaSkills.clear();
        for (int i = 0; i < 200; ++i)
            c.listaSkills.push_back({"Skill " + std::to_string(i), "1", "2", "False", "False"});
        writeFile("personajes.data", "Ann\n");
        writeCharacter("Ann", c);
        start();
        press("Per0", 0);
    }
    // The container is asked from the list and not reached through an entry's name, so looking at
    // it makes no entries.
    ui::Node& skills() { return *gm().lists().listLayout(lists::ListId::Skills).sheetContainer; }
};

TEST_F(OpenLargeList, OpensWithoutItsEntriesAndMakesThemAsTheyAreReached) {
    // This check must come before any lookup by name: reaching Skill150 makes entries 0 to 150,
    // hence the 151 below.
    EXPECT_TRUE(skills().children.empty());
    EXPECT_EQ(skills().height, 20000); // the whole list's room, made or not
    EXPECT_EQ(labelText("Skill150", 0), "Skill 150");
    EXPECT_EQ(skills().children.size(), 151u);
    EXPECT_EQ(gm().lists().listEntry(lists::ListId::Skills, 160), &node("Skill160"));
    // Asking for a position past the last record makes nothing, so the count stays at 161.
    EXPECT_FALSE(app.tree.exists("Skill200"));
    EXPECT_EQ(skills().children.size(), 161u);
    // Leaving makes none and keeps none; the next open starts over.
    call("atrasPersonaje");
    EXPECT_TRUE(skills().children.empty());
    EXPECT_FALSE(app.tree.exists("Skill0"));
    EXPECT_EQ(skills().height, 0);
}

TEST_F(OpenLargeList, RemovingAddingAndAFontChangeKeepEntryIShowingRecordI) {
    labelText("Skill9", 0); // ten made
    // One of the ten made entries goes, and the later ones move up: entry 3 now shows "Skill 4",
    // which is the text of its record and not its position.
    ASSERT_TRUE(gm().lists().removeListItem(lists::ListId::Skills, 3));
    EXPECT_EQ(skills().children.size(), 9u);
    EXPECT_EQ(labelText("Skill3", 0), "Skill 4");
    EXPECT_EQ(labelText("Skill198", 0), "Skill 199");
    EXPECT_FALSE(app.tree.exists("Skill199"));
    // 199 records at 100 each, counted whether their entries are made or not.
    EXPECT_EQ(skills().height, 19900);

    // Entries made after a font change show it like those made before.
    call("cambiarTextoFuente", 2);
    EXPECT_EQ(widget("Skill0", ui::Kind::Label, 0).font, "fuente3");
    // Reaching Skill198 had already made all 199 entries, so the sheet is left and opened again to
    // get some that are made after the font change.
    call("atrasPersonaje");
    press("Per0", 0);
    EXPECT_EQ(widget("Skill50", ui::Kind::Label, 0).font, "fuente3");

    // A new skill comes after every record (199 since the removal, saved on leaving), with its
    // editor open.
    for (ui::Node* n = &node("canvasPersonajeSkill"); n; n = n->parent)
        app.tree.setShown(*n, true);
    call("crearNuevaSkill");
    // Reaching Skill50 made the entries up to it. By now the rest exist too, since the new one has
    // to stand after them at position 199.
    EXPECT_EQ(skills().children.size(), 200u);
    EXPECT_EQ(skills().height, 20000);
    EXPECT_EQ(labelText("Skill198", 0), "Skill 199");
    EXPECT_EQ(labelText("Skill199", 0), "");
    EXPECT_TRUE(node("canvasPersonajeSkillMod").shown);
}

} // namespace
