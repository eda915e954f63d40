// Finishing the wizard: the character built from what the wizard collected, saved before the
// controller takes it, and shown on the sheet as an opened character is; a save that fails
// leaves everything as it was.
#include "tests/unit/creation_wizard_fixture.h"

#include <gmock/gmock.h>

#include "Scripts/lists/item_lists.h"
#include "Scripts/rules/condition_monitor.h"
#include "storage/character_file.h"

namespace {

using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

class CreationBuild : public WizardFixture {
  protected:
    // A Troll adept (2 Magic: 4 spell points) with ¥6,000 walked to the contacts step, every
    // list of the record filled, and a character opened before whose quick rolls and monitor
    // marks must not come along.
    void prepare(const std::string& character = "Wren") {
        ASSERT_NO_FATAL_FAILURE(newCharacter(character)
                                    .role("Night courier", "Runs parcels")
                                    .history("Wren Halloway", "27")
                                    .priorities({3, 2, 4, 1, 5})
                                    .metatype(5)
                                    .magic(4)
                                    .attributes({3, 2, 4, 5, 4, 3, 2, 1, 6})
                                    .toStep(kContacts));
        gm().session().character.listaSkills = {{"Climbing", "3", "Strength", "True", "False"}};
        gm().session().character.listaCualidades = {{"Keen Eyes", "Positive", ""}};
        gm().session().character.listaWeaponRange = {
            {"Slingshot", "1", "2", "3", "4", "5", "6", "7"},
            {"Crossbow", "", "", "0", "0", "0", "0", ""},
            {"Flare gun", "", "", "0", "0", "0", "0", ""}};
        gm().session().character.listaWeaponMelee = {{"Baton", "1", "2", "3"}};
        gm().session().character.listaArmor = {{"Vest", "3", ""}, {"Helmet", "2", ""}};
        gm().session().character.listaSpell = {{"Glow", "a", "b", "c", "d", "e"}};
        gm().session().character.listaAumentos = {{"Wired arm", "2", "x", "y", "4"},
                                                  {"Odd", "5", "", "", "9"}};
        gm().session().character.listaOtherGear = {{"Charm", "1", "7"}};
        gm().session().character.listaContactos = {{"Old Tam", "Fixer", "3"}};
        gm().session().character.listaAccesoRapido = {{"left over", "1", "1", "1", "1", "0"}};
        setMarks(0, 3);
        setMarks(2, 2);
        app.tree.setColour(*ui::buttonOf((&node("condicionMatrix")), 0), monitors::kMarked);
        // Back on the gear step its entries show the gear; forward to the contacts step again.
        back(kContacts);
        ASSERT_EQ(node("padreRanged").children.size(), 3u);
        const Strings vehicle{"Scooter", "2", "3", "4", "5", "6"};
        for (int k = 0; k < 6; ++k)
            type("canvasCrearGearVehicle", k, vehicle[static_cast<std::size_t>(k)]);
        next(kGear);
        ASSERT_TRUE(onScreen(kContacts));
    }
    int greenBoxes(ui::Node* monitor) {
        int green = 0;
        ui::forEachOfKind(*monitor, ui::Kind::Button, [&](ui::Node& b) {
            green += ui::sameColour(b.traits().colour, monitors::kUnmarked);
        });
        return green;
    }
};

TEST_F(CreationBuild, TheFileHoldsTheCharacterTheWizardCollected) {
    prepare();
    finish();
    const auto read = storage::readCharacterFile(dir / "Wren.data");
    ASSERT_TRUE(read.file) << read.error;
    const storage::CharacterFile& file = *read.file;
    EXPECT_THAT(file.personajeLista,
                ElementsAre("Wren Halloway", "27", "Troll", "Adept: 2 Magic", "6000", "0", "",
                            "Night courier: Runs parcels", "", "", ""));
    // Base and effective values; the gear raised Strength by 2, Intuition by 1 and the armor
    // row by 5, and the sums of Strength and Intuition (the initiatives among them) with them.
    const std::array<double, 2> rows[21] = {
        {3, 3}, {2, 2}, {4, 4}, {5, 7}, {4, 4}, {3, 3}, {2, 3}, {1, 1},   {6, 6},  {0, 0}, {4, 4},
        {6, 7}, {6, 7}, {4, 6}, {5, 5}, {6, 7}, {5, 6}, {7, 7}, {10, 10}, {9, 11}, {3, 8}};
    ASSERT_EQ(file.puntosAtributos.size(), 21u);
    for (std::size_t r = 0; r < 21; ++r)
        EXPECT_EQ(file.puntosAtributos[r], rows[r]) << r;
    EXPECT_EQ(file.iniciativas,
              (std::array<std::array<std::int32_t, 2>, 3>{{{1, 6}, {1, 6}, {2, 6}}}));
    EXPECT_EQ(file.listaSkills, gm().session().character.listaSkills);
    EXPECT_EQ(file.listaWeaponRange.size(), 3u);
    EXPECT_EQ(file.listaAumentos, gm().session().character.listaAumentos);
    EXPECT_EQ(file.listaVehiculo, gm().session().character.listaVehiculo);
    EXPECT_TRUE(file.listaAccesoRapido.empty());
    EXPECT_EQ(file.listaMatrix, Strings(6));
    // What the file holds is what the controller now has.
    EXPECT_EQ(gm().session().character.personajeLista, file.personajeLista);
    EXPECT_EQ(gm().session().character.puntosAtributos, file.puntosAtributos);
    EXPECT_TRUE(gm().session().character.listaAccesoRapido.empty());
}

TEST_F(CreationBuild, TheSheetShowsTheNewCharacterAsAnOpenedOneIs) {
    prepare();
    // Marks once kept for a character of this name whose file was lost by hand.
    std::filesystem::create_directories(dir / "play");
    storage::PlayState kept;
    kept.of(storage::MonitorId::Physical) = {0};
    ASSERT_TRUE(storage::writePlayStateFile(dir / "play" / "Wren.data", kept).ok);
    auto marksOfWren = [&] {
        int files = 0;
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec))
            files += entry.path().stem() == "Wren" && entry.path().parent_path() != dir;
        return files;
    };
    ASSERT_EQ(marksOfWren(), 1);
    finish();
    ASSERT_TRUE(shown("canvasPersonaje"));
    const struct {
        int label;
        const char* text;
    } labels[] = {{5, "3"},    {6, "3"},   {14, "5"}, {15, "7"},   {23, "2"},
                  {24, "3"},   {36, "4"},  {39, "6"}, {41, "1D6"}, {45, "1D6"},
                  {49, "2D6"}, {63, "10"}, {69, "3"}, {70, "8"}};
    for (const auto& l : labels)
        EXPECT_EQ(labelText("canvasPersonajeAtributos", l.label), l.text) << l.label;
    const Strings personal{"Wren Halloway", "27", "Troll", "Adept: 2 Magic", "6000", "0"};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(widget("canvasPersonajePerData", ui::Kind::Input, k).text,
                  personal[static_cast<std::size_t>(k)]);
    EXPECT_EQ(widget("canvasPersonajeDescrip", ui::Kind::Input, 1).text,
              "Night courier: Runs parcels");
    EXPECT_EQ(widget("canvasPersonajeVehicle", ui::Kind::Input, 0).text, "Scooter");
    // Every entry on the sheet, none left in the wizard's containers.
    EXPECT_TRUE(node("padreRanged").children.empty());
    EXPECT_EQ(node("padreRanged").height, 0);
    EXPECT_EQ(node("padreWeaponRanged").children.size(), 3u);
    EXPECT_EQ(app.tree.find("Ranged0")->parent, &node("padreWeaponRanged"));
    EXPECT_EQ(app.tree.find("Ranged2")->parent, &node("padreWeaponRanged"));
    EXPECT_EQ(ui::labelOf(app.tree.find("Aumentos0"), 0)->text, "Strength");
    EXPECT_FALSE(app.tree.exists("AccesoRapido0"));
    EXPECT_TRUE(ui::toggleOf(app.tree.find("Skill0"), 0)->on);
    // Body 3 and Willpower 4 open 10 boxes each; no monitor carries a mark.
    EXPECT_EQ(greenBoxes((&node("condicionFisica"))), 10);
    EXPECT_EQ(greenBoxes((&node("condicionStun"))), 10);
    EXPECT_EQ(greenBoxes((&node("condicionMatrix"))), 0);
    ui::forEachOfKind(node("condicionMatrix"), ui::Kind::Button, [](ui::Node& b) {
        EXPECT_TRUE(ui::sameColour(b.traits().colour, monitors::kBeyondSize));
    });
    EXPECT_EQ(gm().sheet().monitorMarks(0), 0);
    EXPECT_EQ(gm().sheet().monitorMarks(2), 0);
    EXPECT_EQ(marksOfWren(), 0);
    // The sheet, once the caller shows it, opens on the personal data.
    EXPECT_TRUE(shown("canvasPersonajePerDesCon"));
    EXPECT_TRUE(shown("canvasPersonajePerData"));
    EXPECT_FALSE(shown("canvasPersonajeAtrCon"));
}

TEST_F(CreationBuild, TheSavedCharacterOpensAfterARestartAsItWasBuilt) {
    prepare();
    finish();
    ASSERT_TRUE(shown("canvasPersonaje"));
    const auto general = gm().session().character.personajeLista;
    const auto table = gm().session().character.puntosAtributos;
    AppContext again;
    ui::Device device;
    ASSERT_EQ(buildApp(again, dir, device), "");
    again.controller->start();
    again.controller->handlers().deliver("abrirFicheros", "Wren");
    EXPECT_TRUE(again.tree.find("canvasPersonaje")->shown);
    EXPECT_EQ(again.controller->session().character.personajeLista, general);
    EXPECT_EQ(again.controller->session().character.puntosAtributos, table);
    ui::Node* attributes = again.tree.find("canvasPersonajeAtributos");
    EXPECT_EQ(ui::labelOf(attributes, 15)->text, "7");
    EXPECT_EQ(ui::labelOf(attributes, 49)->text, "2D6");
    EXPECT_EQ(ui::inputOf(again.tree.find("canvasPersonajeDescrip"), 1)->text,
              "Night courier: Runs parcels");
    EXPECT_EQ(again.tree.find("Ranged2")->parent, again.tree.find("padreWeaponRanged"));
}

TEST_F(CreationBuild, EachMonitorOpensEightBoxesAndHalfItsAttributeRoundedUp) {
    const struct {
        std::int32_t body, willpower;
        int physical, stun;
    } cases[] = {{3, 4, 10, 10}, {6, 7, 11, 12}, {1, 2, 9, 9}, {2, 10, 9, 13}, {9, 1, 13, 9}};
    int n = 0;
    for (const auto& c : cases) {
        // The 12 attribute points of row E: what Body and Willpower leave goes to the ninth.
        const std::int32_t rest = 12 - (c.body - 1) - (c.willpower - 1);
        ASSERT_NO_FATAL_FAILURE(newCharacter("Case" + std::to_string(n++))
                                    .priorities({1, 3, 4, 5, 2})
                                    .attributes({c.body, 1, 1, 1, c.willpower, 1, 1, 1, 1 + rest})
                                    .toStep(kContacts));
        finish();
        ASSERT_TRUE(shown("canvasPersonaje"));
        EXPECT_EQ(greenBoxes((&node("condicionFisica"))), c.physical) << c.body;
        EXPECT_EQ(greenBoxes((&node("condicionStun"))), c.stun) << c.willpower;
        call("atrasPersonaje");
        ASSERT_TRUE(shown("canvasMenuPrincipal"));
    }
}

TEST_F(CreationBuild, AFailedSaveLeavesEveryListTableAndWidgetAsItWas) {
    prepare();
    const auto general = gm().session().character.personajeLista;
    const auto table = gm().session().character.puntosAtributos;
    const auto quickRolls = gm().session().character.listaAccesoRapido;
    const auto ranged = gm().session().character.listaWeaponRange;
    const std::string bodyLabel = labelText("canvasPersonajeAtributos", 5);
    std::vector<std::string> logged;
    app.platform.log.setSink([&](std::string_view l) { logged.emplace_back(l); });
    // The data directory is gone: a file stands in its place.
    std::filesystem::remove_all(dir);
    std::ofstream(dir) << "not a directory";
    finish();
    EXPECT_TRUE(shown("canvasMensaje"));
    EXPECT_EQ(labelText("canvasMensaje", 0), "The character could not be saved");
    EXPECT_EQ(gm().session().character.personajeLista, general);
    EXPECT_EQ(gm().session().character.puntosAtributos, table);
    EXPECT_EQ(gm().session().character.listaAccesoRapido, quickRolls);
    EXPECT_EQ(gm().session().character.listaWeaponRange, ranged);
    EXPECT_EQ(gm().sheet().monitorMarks(0), 3);
    EXPECT_EQ(labelText("canvasPersonajeAtributos", 5), bodyLabel);
    // The gear's entries are on its step again, one for each record, none on the sheet.
    EXPECT_EQ(node("padreRanged").children.size(), ranged.size());
    EXPECT_TRUE(node("padreWeaponRanged").children.empty());
    EXPECT_TRUE(onScreen(kContacts));
    EXPECT_TRUE(ui::sameColour(ui::buttonOf((&node("condicionMatrix")), 0)->traits().colour,
                               monitors::kMarked));
    EXPECT_THAT(logged, ::testing::Contains(::testing::StartsWith("Could not save Wren.data: ")));
    std::ifstream stand(dir);
    std::string text;
    std::getline(stand, text);
    EXPECT_EQ(text, "not a directory");
}

TEST_F(CreationBuild, AWizardThatCollectedNoWholeCharacterBuildsNothing) {
    prepare();
    // General data short of the entries before the cash: refused, said, nothing written.
    auto general = gm().session().character.personajeLista;
    gm().session().character.personajeLista.resize(5);
    finish();
    EXPECT_TRUE(shown("canvasMensaje"));
    EXPECT_EQ(labelText("canvasMensaje", 0), "The character could not be saved");
    call("cerrarMensaje");
    EXPECT_FALSE(std::filesystem::exists(dir / "Wren.data"));
    EXPECT_TRUE(onScreen(kContacts));
    // Made whole again, the same Finish builds it.
    gm().session().character.personajeLista = general;
    finish();
    EXPECT_TRUE(shown("canvasPersonaje"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Wren.data"));
}

} // namespace
