// Saving the open character: every list and table reaches the file, atomically.
#include "tests/unit/app_fixture.h"

#include "storage/character_file.h"

namespace {

using CharacterSave = AppFixture;

TEST_F(CharacterSave, WritesEveryListAndTableSoTheyReadBackIdentical) {
    start();
    storage::CharacterFile ann;
    ann.personajeLista = {"Ann", "Medic", "Elf", "Adept: 2 Magic", "1500", "0", "", "", "", "role",
                          "",    "",      "6"};
    ann.puntosAtributos[0] = {3.5, 4};
    ann.puntosAtributos[20] = {-2.25, 123456789012345};
    ann.iniciativas = {{{1, 6}, {2, 6}, {3, 6}}};
    ann.listaSkills = {{"Pistols", "5", "Agility", "True", "False"}};
    ann.listaArmor = {{"Vest", "9", ""}, {"Helmet", "2", ""}};
    ann.listaWeaponRange = {{"a", "b", "c", "d", "e", "f", "g", "h"}};
    ann.listaVehiculo = {"Bike", "", "", "", "", "7"};
    ann.listaMatrix = {"", "", "", "", "", "9"};
    openCharacter("Ann", ann);
    std::filesystem::remove(dir / "Ann.data");
    // The wizard's second role text may hold a line break, which no file line can.
    gm().session().character.personajeLista[9] = "role: line\nbreak";
    ASSERT_TRUE(gm().sheet().guardarFicheros());
    const auto read = storage::readCharacterFile(dir / "Ann.data");
    ASSERT_TRUE(read.file) << read.error;
    EXPECT_EQ(read.file->personajeLista[9], "role: line break");
    EXPECT_EQ(read.file->personajeLista[4], "1500");
    EXPECT_EQ(read.file->puntosAtributos, ann.puntosAtributos);
    EXPECT_EQ(read.file->iniciativas, ann.iniciativas);
    EXPECT_EQ(read.file->listaSkills, ann.listaSkills);
    EXPECT_EQ(read.file->listaArmor, ann.listaArmor);
    EXPECT_EQ(read.file->listaWeaponRange, ann.listaWeaponRange);
    EXPECT_EQ(read.file->listaVehiculo, ann.listaVehiculo);
    EXPECT_EQ(read.file->listaMatrix, ann.listaMatrix);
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
