// Saving the open character: every list and table reaches the file, atomically.
#include "tests/unit/app_fixture.h"

#include "storage/character_file.h"

namespace {

using CharacterSave = AppFixture;

TEST_F(CharacterSave, WritesEveryListAndTableSoTheyReadBackIdentical) {
    start();
    gm().session().nombreArchivo = "Ann";
    gm().session().character.personajeLista = {
        "Ann", "Medic", "Elf", "Adept: 2 Magic", "1500", "0", "", "", "", "role: line\nbreak",
        "",    "",      "6"};
    gm().session().character.puntosAtributos[0] = {3.5, 4};
    gm().session().character.puntosAtributos[20] = {-2.25, 123456789012345};
    gm().session().character.iniciativas = {{{1, 6}, {2, 6}, {3, 6}}};
    gm().session().character.listaSkills = {{"Pistols", "5", "Agility", "True", "False"}};
    gm().session().character.listaArmor = {{"Vest", "9", ""}, {"Helmet", "2", ""}};
    gm().session().character.listaWeaponRange = {{"a", "b", "c", "d", "e", "f", "g", "h"}};
    gm().session().character.listaVehiculo = {"Bike", ""};
    gm().session().character.listaMatrix = {"", "", "", "", "", "9"};
    ASSERT_TRUE(gm().sheet().guardarFicheros());
    const auto read = storage::readCharacterFile(dir / "Ann.data");
    ASSERT_TRUE(read.file) << read.error;
    EXPECT_EQ(read.file->personajeLista[9], "role: line break");
    EXPECT_EQ(read.file->puntosAtributos, gm().session().character.puntosAtributos);
    EXPECT_EQ(read.file->iniciativas, gm().session().character.iniciativas);
    EXPECT_EQ(read.file->listaSkills, gm().session().character.listaSkills);
    EXPECT_EQ(read.file->listaArmor, gm().session().character.listaArmor);
    EXPECT_EQ(read.file->listaWeaponRange, gm().session().character.listaWeaponRange);
    EXPECT_EQ(read.file->listaVehiculo, gm().session().character.listaVehiculo);
    EXPECT_EQ(read.file->listaMatrix, gm().session().character.listaMatrix);
    EXPECT_TRUE(read.file->listaSpell.empty());
}

// (That the previous file survives a failed write byte for byte is the atomic writer's test.)
TEST_F(CharacterSave, AFailedSaveSaysWhyAndANameThatIsNoFileNameIsNeverWritten) {
    start();
    gm().session().nombreArchivo = "Ann";
    // A directory standing where the temporary file's rename must land makes the save fail.
    std::filesystem::remove(dir / "Ann.data");
    std::filesystem::create_directories(dir / "Ann.data" / "inside");
    std::vector<std::string> logged;
    app.platform.log.setSink([&](std::string_view l) { logged.emplace_back(l); });
    EXPECT_FALSE(gm().sheet().guardarFicheros());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].rfind("Could not save Ann.data: ", 0), 0u) << logged[0];
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Ann.data" / "inside"));
    // Names that are not plain file names are never written.
    gm().session().nombreArchivo = "../Ann";
    EXPECT_FALSE(gm().sheet().guardarFicheros());
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "Ann.data"));
}

} // namespace
