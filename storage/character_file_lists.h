#pragma once

// The one place that knows the order of the lists in a character file, the prefix of the
// debug log line that gives each list's count while a file is read (the count follows the
// prefix directly, so "Armor 2", "Cuali3"), and each list's width; the writer and the reader
// both walk this.

#include "storage/character_file.h"

namespace storage {

// `File` is CharacterFile or const CharacterFile. The visitor provides
//   records(std::string_view logName, Records& list, std::size_t fields)
//   strings(std::string_view logName, std::vector<std::string>& list)
template <class File, class Visitor> void forEachListInFileOrder(File& file, Visitor& visitor) {
    visitor.records("Armor ", file.listaArmor, kArmorFields);
    visitor.records("Aume ", file.listaAumentos, kAugmentationFields);
    visitor.records("Cont ", file.listaContactos, kContactFields);
    visitor.records("Cuali", file.listaCualidades, kQualityFields);
    visitor.records("Ohter", file.listaOtherGear, kOtherGearFields);
    visitor.records("Skill ", file.listaSkills, kSkillFields);
    visitor.records("Spell ", file.listaSpell, kSpellFields);
    visitor.records("Me ", file.listaWeaponMelee, kMeleeWeaponFields);
    visitor.records("Ra", file.listaWeaponRange, kRangedWeaponFields);
    visitor.strings("Veh", file.listaVehiculo);
    visitor.records("ACR", file.listaAccesoRapido, kQuickRollFields);
    visitor.strings("Mat", file.listaMatrix);
}

} // namespace storage
