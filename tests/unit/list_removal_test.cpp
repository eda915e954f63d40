// Removing a list item from its editor, after being asked: the record and the entry go
// together, the later entries are renumbered and keep answering to their own records, gear
// bonuses are taken back, and the next save stores the shorter list.
#include "tests/unit/lists_fixture.h"

#include <functional>

#include "Scripts/lists/relays.h"
#include "storage/character_file.h"

namespace {

using lists::ListId;

class ListRemoval : public ListsFixture {
  protected:
    void SetUp() override {
        ListsFixture::SetUp();
        storage::CharacterFile kestrel = blankCharacter();
        for (auto& row : kestrel.puntosAtributos)
            row = {3, 3};
        openCharacter("Kestrel", kestrel);
    }
    // The list holds one record per name, each shown by its entry: the character is saved, the
    // list written into its file (with `change`, if any) and the character opened again.
    void fill(ListId list, const Texts& names,
              const std::function<void(storage::CharacterFile&)>& change = {}) {
        const lists::ListDescriptor& d = lists::descriptor(list);
        ASSERT_TRUE(gm().sheet().guardarFicheros());
        storage::CharacterFile file = *storage::readCharacterFile(dir / "Kestrel.data").file;
        storage::CharacterFile::Records& kept = file.*d.records;
        kept.clear();
        for (const std::string& name : names) {
            std::vector<std::string> r(d.defaults.begin(), d.defaults.begin() + d.width);
            r[0] = name;
            kept.push_back(r);
        }
        if (change) change(file);
        openCharacter("Kestrel", file);
        showOnScreen(std::string(d.listPanel));
        // Weapons and spells roll their first pool.
        if (list == ListId::Ranged || list == ListId::Melee || list == ListId::Spells)
            choose(std::string(d.listPanel), 0, 1);
    }
    std::string entryName(ListId list, std::size_t i) {
        return std::string(lists::descriptor(list).prefix) + std::to_string(i);
    }
    // What the player does: open the entry's editor through its relay, press Delete, answer.
    void openEditor(ListId list, std::size_t i) {
        const auto methods = relays::methodsOf(lists::descriptor(list).relay);
        relay(entryName(list, i), std::string(methods.front()));
    }
    void deleteFromEditor(ListId list, std::size_t i, bool confirm = true) {
        openEditor(list, i);
        press(std::string(lists::descriptor(list).editorPanel), 2);
        ASSERT_TRUE(node("canvasConfirmar").shown);
        press("canvasConfirmar", confirm ? 1 : 0);
    }
    // The relay method that rolls an entry of the list, for the lists that roll.
    static const char* rollMethod(ListId list) {
        switch (list) {
        case ListId::Skills:
            return "lanzarSkill";
        case ListId::Ranged:
            return "lanzarRangedWeapon";
        case ListId::Melee:
            return "lanzarMeleeWeapon";
        case ListId::Spells:
            return "lanzarSpell";
        case ListId::QuickRolls:
            return "lanzar";
        default:
            return nullptr;
        }
    }
    Texts names(ListId list) {
        Texts out;
        for (const auto& r : records(list))
            out.push_back(r[0]);
        return out;
    }
    // Every entry shows its own record and its relay opens that record's editor.
    void expectInStep(ListId list) {
        const lists::ListDescriptor& d = lists::descriptor(list);
        const std::size_t n = records(list).size();
        for (std::size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(entryName(list, i));
            openEditor(list, i);
            EXPECT_EQ(gm().lists().editing(), static_cast<int>(i));
            EXPECT_EQ(widget(std::string(d.editorPanel), ui::Kind::Input, 0).text,
                      records(list)[i][0]);
            call("cerrarEditor");
            // A list that rolls rolls the entry's own record.
            if (const char* roll = rollMethod(list)) {
                closeDice();
                relay(entryName(list, i), roll);
                EXPECT_TRUE(node("canvasLanzarDados").shown);
                EXPECT_EQ(rollTitle(), records(list)[i][0]);
            }
        }
        EXPECT_FALSE(app.tree.exists(entryName(list, n)));
        EXPECT_EQ(height(std::string(d.sheetContainer)), 100.0 * static_cast<double>(n));
    }
};

TEST_F(ListRemoval, TheFirstAMiddleAndTheLastItemOfEveryListLeaveWithTheirRecords) {
    for (const lists::ListDescriptor& d : lists::kLists) {
        SCOPED_TRACE(d.field);
        fill(d.id, {"Ash", "Birch", "Cedar", "Damson", "Elm"});
        // Asked first: Cancel keeps the item.
        deleteFromEditor(d.id, 1, false);
        EXPECT_EQ(names(d.id), (Texts{"Ash", "Birch", "Cedar", "Damson", "Elm"}));
        EXPECT_TRUE(node(std::string(d.editorPanel)).shown);
        call("cerrarEditor");

        deleteFromEditor(d.id, 0);
        EXPECT_FALSE(node(std::string(d.editorPanel)).shown);
        EXPECT_EQ(names(d.id), (Texts{"Birch", "Cedar", "Damson", "Elm"}));
        expectInStep(d.id);
        deleteFromEditor(d.id, 1);
        EXPECT_EQ(names(d.id), (Texts{"Birch", "Damson", "Elm"}));
        expectInStep(d.id);
        deleteFromEditor(d.id, 2);
        EXPECT_EQ(names(d.id), (Texts{"Birch", "Damson"}));
        expectInStep(d.id);
    }
    // The next save stores the shorter lists.
    ASSERT_TRUE(gm().sheet().guardarFicheros());
    const auto read = storage::readCharacterFile(dir / "Kestrel.data");
    ASSERT_TRUE(read.file);
    EXPECT_EQ(read.file->listaSkills, records(ListId::Skills));
    EXPECT_EQ(read.file->listaWeaponRange, records(ListId::Ranged));
    EXPECT_EQ(read.file->listaAccesoRapido.size(), 2u);
    EXPECT_EQ(read.file->listaArmor.size(), 2u);
}

TEST_F(ListRemoval, LaterEntriesRollTheirOwnPools) {
    fill(ListId::Skills, {"Climb", "Sneak", "Swim"},
         [](storage::CharacterFile& c) { c.listaSkills[1][2] = "4"; });
    deleteFromEditor(ListId::Skills, 0);
    dice({2, 2, 2, 2});
    relay("Skill0", "lanzarSkill");
    EXPECT_EQ(rollTitle(), "Sneak");
    EXPECT_EQ(rolled(), "Rolled 4 dice. Result:");
}

TEST_F(ListRemoval, ArmorAndGearTakeTheirBonusesBackAsTheyLeave) {
    fill(ListId::Armor, {"Vest", "Coat"});
    openEditor(ListId::Armor, 1);
    type("canvasPersonajeArmorMod", {"Coat", "4", ""});
    apply("canvasPersonajeArmorMod");
    EXPECT_EQ(gm().session().character.puntosAtributos[20][1], 7);
    deleteFromEditor(ListId::Armor, 1);
    EXPECT_EQ(gm().session().character.puntosAtributos[20][1], 3);

    // An augmentation of Agility (code 2) and a gear bonus to Charisma (code 8).
    fill(ListId::Augmentations, {"Reflex wire"}, [](storage::CharacterFile& c) {
        c.listaAumentos[0][1] = "2";
        c.listaAumentos[0][4] = "2";
        c.puntosAtributos[1][1] = 5;
    });
    fill(ListId::OtherGear, {"Charm"}, [](storage::CharacterFile& c) {
        c.listaOtherGear[0][1] = "1";
        c.listaOtherGear[0][2] = "8";
        c.puntosAtributos[7][1] = 4;
    });
    deleteFromEditor(ListId::Augmentations, 0);
    deleteFromEditor(ListId::OtherGear, 0);
    EXPECT_EQ(gm().session().character.puntosAtributos[1][1], 3);
    EXPECT_EQ(gm().session().character.puntosAtributos[7][1], 3);
    EXPECT_TRUE(records(ListId::Augmentations).empty());
    EXPECT_TRUE(records(ListId::OtherGear).empty());
    // The other attributes keep their values.
    EXPECT_EQ(gm().session().character.puntosAtributos[0][1], 3);
}

TEST_F(ListRemoval, AWizardStepsEntryLeavesThereAfterTheQuestionAndNothingWithoutAnEntry) {
    call("atrasPersonaje"); // the wizard is reached from the main menu
    showOnScreen("canvasCrearGearRange");
    call("crearNuevaRangedWeapon");
    call("crearNuevaRangedWeapon");
    ASSERT_EQ(records(ListId::Ranged).size(), 2u);
    openEditor(ListId::Ranged, 1);
    type("canvasPersonajeWeaponRangedMod", {"Second"});
    apply("canvasPersonajeWeaponRangedMod");
    ASSERT_EQ(records(ListId::Ranged)[1][0], "Second");
    openEditor(ListId::Ranged, 0);
    press("canvasPersonajeWeaponRangedMod", 2);
    ASSERT_TRUE(node("canvasConfirmar").shown);
    EXPECT_EQ(labelText("canvasConfirmar", 0), "Delete this entry? What it cost is given back.");
    call("confirmarBorrado");
    EXPECT_EQ(records(ListId::Ranged).size(), 1u);
    // The one after it is shown under its new index, in the wizard's container.
    EXPECT_EQ(node("Ranged0").parent, &node("padreRanged"));
    EXPECT_EQ(labelText("Ranged0", 0), "Second");
    EXPECT_FALSE(app.tree.exists("Ranged1"));
    EXPECT_FALSE(node("canvasPersonajeWeaponRangedMod").shown);
    // A direct removal of an index without its entry changes nothing.
    for (int x : {-1, 1, 99})
        EXPECT_FALSE(gm().lists().removeListItem(ListId::Spells, x));
}

} // namespace
