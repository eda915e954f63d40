#pragma once

// The one place that knows the order of the lists in a character file, the name each is
// logged under and each list's width; the writer and the reader both walk this.

#include "storage/character_file.h"

namespace storage {

// `File` is CharacterFile or const CharacterFile. The visitor provides
//   records(std::string_view logName, Records& list, std::size_t fields)
//   strings(std::string_view logName, std::vector<std::string>& list)
template <class File, class Visitor> void forEachListInFileOrder(File& file, Visitor& visitor) {
    visitor.records("Armor", file.listaArmor, kArmorFields);
    visitor.records("Aumentos", file.listaAumentos, kAugmentationFields);
    visitor.records("Contactos", file.listaContactos, kContactFields);
    visitor.records("Cualidades", file.listaCualidades, kQualityFields);
    visitor.records("OtherGear", file.listaOtherGear, kOtherGearFields);
    visitor.records("Skills", file.listaSkills, kSkillFields);
    visitor.records("Spells", file.listaSpell, kSpellFields);
    visitor.records("WeaponMelee", file.listaWeaponMelee, kMeleeWeaponFields);
    visitor.records("WeaponRange", file.listaWeaponRange, kRangedWeaponFields);
    visitor.strings("Vehiculo", file.listaVehiculo);
    visitor.records("AccesoRapido", file.listaAccesoRapido, kQuickRollFields);
    visitor.strings("Matrix", file.listaMatrix);
}

} // namespace storage
