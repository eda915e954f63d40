/*
 * Builds characters filled with predictable text, and writes bytes durably as a baseline for
 * saving. One builder serves all three sizes, which differ only in the number of records per list.
 * Each character is built on the first request and then shared by reference until the process
 * ends, so a first call made inside a timed section adds the building to the measurement.
 */
#include "bench/common/large_character.h"

#include <fcntl.h>
#include <unistd.h>

namespace bench {

namespace {

// The text carries the list, record and field numbers, so no two fields of a list are equal:
// records("armor", 2, 1) gives one record with "armor 0 field 0" and "armor 0 field 1".
storage::CharacterFile::Records records(const char* list, std::size_t fields, int count) {
    storage::CharacterFile::Records out;
    for (int r = 0; r < count; ++r) {
        auto& record = out.emplace_back();
        for (std::size_t f = 0; f < fields; ++f)
            record.push_back(std::string(list) + " " + std::to_string(r) + " field " +
                             std::to_string(f));
    }
    return out;
}

storage::CharacterFile makeCharacter(int count) {
    using namespace storage;
    CharacterFile c;
    for (int i = 0; i < 14; ++i)
        c.personajeLista.push_back("general entry " + std::to_string(i));
    // Row 1 holds 1.25 and 0.333..., so the table mixes short decimals with values that have no
    // exact one.
    for (std::size_t row = 0; row < kAttributeRows; ++row)
        c.puntosAtributos[row] = {static_cast<double>(row) * 1.25, static_cast<double>(row) / 3.0};
    c.listaArmor = records("armor", kArmorFields, count);
    c.listaAumentos = records("augmentation", kAugmentationFields, count);
    c.listaContactos = records("contact", kContactFields, count);
    c.listaCualidades = records("quality", kQualityFields, count);
    c.listaOtherGear = records("gear", kOtherGearFields, count);
    c.listaSkills = records("skill", kSkillFields, count);
    c.listaSpell = records("spell", kSpellFields, count);
    c.listaWeaponMelee = records("melee", kMeleeWeaponFields, count);
    c.listaWeaponRange = records("ranged", kRangedWeaponFields, count);
    c.listaAccesoRapido = records("roll", kQuickRollFields, count);
    for (int i = 0; i < count; ++i) {
        c.listaVehiculo.push_back("vehicle " + std::to_string(i));
        c.listaMatrix.push_back("matrix " + std::to_string(i));
    }
    return c;
}

} // namespace

const storage::CharacterFile& largeCharacter() {
    static const storage::CharacterFile c = makeCharacter(kRecordsPerList);
    return c;
}

const storage::CharacterFile& hugeCharacter() {
    static const storage::CharacterFile c = makeCharacter(kHugeRecordsPerList);
    return c;
}

const storage::CharacterFile& oneScreenCharacter() {
    static const storage::CharacterFile c = makeCharacter(kOneScreenRecords);
    return c;
}

bool writeAndSyncFloor(const std::filesystem::path& path, const std::string& bytes) {
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on "." + std::string at -O3.
    std::string name = ".";
    // For "dir/a.data" the temporary is "dir/.a.data.tmp"; sharing the directory lets rename
    // replace the target in one step.
    name += path.filename().string();
    name += ".tmp";
    const auto temporary = path.parent_path() / name;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    // A short write counts as failure, and the data is synced before the rename so that the final
    // name does not reach disk ahead of its contents.
    const bool ok = fd >= 0 &&
                    ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                    ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) return false;
    const int dirFd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

} // namespace bench
