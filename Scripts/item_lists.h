#pragma once
// The ten item lists of the sheet, one table row each: the list field and its record width, the
// defaults of a new record, the entry prefix and tag, the entry template, the sheet's and the
// wizard's list containers, the list and editor panels, the relay component, and how an entry's
// widgets show its record. Everything that builds, finds or edits entries reads this table, so
// the names live in one place.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Scripts/GameManager.h"

namespace lists {

enum class ListId : std::uint8_t {
    Skills,
    Qualities,
    Contacts,
    Ranged,
    Melee,
    Armor,
    Augmentations,
    OtherGear,
    Spells,
    QuickRolls,
};

// How an entry's widgets show its record, whenever an entry is built from one.
enum class EntryView : std::uint8_t {
    Fields,        // label k shows field k, for every field
    Skill,         // labels 0-2 show fields 0-2; toggle 0 is on for field 3 "True", toggle 1 for 4
    Augmentation,  // label 0 the attribute name of field 4; labels 1-4 fields 0-3
    OtherGear,     // labels 0-1 fields 0-1; label 2 the attribute name of field 2
    QuickRoll,     // labels 0-4 fields 0-4; dropdown 0 the whole number in field 5
};

// A wizard step that shows the list: while `panel` is on screen, new entries go to `container`.
struct WizardSlot {
    std::string_view panel;
    std::string_view container;
};

inline constexpr std::size_t kMaxWidth = 8;

struct ListDescriptor {
    ListId id;
    GameManager::Records GameManager::*records;
    std::string_view field;
    std::size_t width;
    std::array<std::string_view, kMaxWidth> defaults; // the first `width` make a new record
    std::string_view prefix;
    std::string_view tag;
    std::string_view entryTemplate;
    std::string_view sheetContainer;
    std::array<WizardSlot, 2> wizard; // an empty panel name: no such step
    std::string_view listPanel;
    std::string_view editorPanel;
    std::string_view relay;
    EntryView view;
};

inline constexpr std::array<ListDescriptor, GameManager::kItemListCount> kLists{{
    {ListId::Skills, &GameManager::listaSkills, "listaSkills", 5,
     {"", "0", "0", "False", "False"}, "Skill", "Skill", "skill", "padreSkillPersonaje",
     {{{"canvasCrearSkill", "padreSkillCrear"}, {"canvasCrearSkill2", "padreSkillCrear2"}}},
     "canvasPersonajeSkill", "canvasPersonajeSkillMod", "skillScript", EntryView::Skill},
    {ListId::Qualities, &GameManager::listaCualidades, "listaCualidades", 3, {"", "", ""}, "Qua",
     "Cualidad", "cualidades", "padreCualidadesPersonaje", {}, "canvasPersonajeCualidades",
     "canvasPersonajeCualidadesMod", "cualidadScript", EntryView::Fields},
    {ListId::Contacts, &GameManager::listaContactos, "listaContactos", 3, {"", "", ""}, "Contacto",
     "Contacto", "contacto", "padreContactosPersonaje",
     {{{"canvasCrearContacto", "padreContactosCrear"}, {}}}, "canvasPersonajeContactos",
     "canvasPersonajeContactoMod", "contactosScript", EntryView::Fields},
    {ListId::Ranged, &GameManager::listaWeaponRange, "listaWeaponRange", 8,
     {"", "", "", "0", "0", "0", "0", ""}, "Ranged", "Ranged", "weaponRanged", "padreWeaponRanged",
     {{{"canvasCrearGearRange", "padreRanged"}, {}}}, "canvasPersonajeWeaponRanged",
     "canvasPersonajeWeaponRangedMod", "weaponRangedScript", EntryView::Fields},
    {ListId::Melee, &GameManager::listaWeaponMelee, "listaWeaponMelee", 4, {"", "", "0", "0"},
     "Melee", "Melee", "weaponMelee", "padreWeaponMelee",
     {{{"canvasCrearGearMelee", "padreMelee"}, {}}}, "canvasPersonajeWeaponMelee",
     "canvasPersonajeWeaponMeleeMod", "weaponMelee", EntryView::Fields},
    {ListId::Armor, &GameManager::listaArmor, "listaArmor", 3, {"", "0", ""}, "Armor", "Armor",
     "armorPersonaje", "padreArmorPersonaje", {{{"canvasCrearGearArmor", "padreArmor"}, {}}},
     "canvasPersonajeArmor", "canvasPersonajeArmorMod", "armorScript", EntryView::Fields},
    {ListId::Augmentations, &GameManager::listaAumentos, "listaAumentos", 5,
     {"", "0", "", "", "0"}, "Aumentos", "Aumentos", "augmentationPersonaje",
     "padreAugmentationPersonaje",
     {{{"canvasCrearGearAugmentations", "padreAugmentation"}, {}}}, "canvasPersonajeAug",
     "canvasPersonajeAugMod", "augmentationScript", EntryView::Augmentation},
    {ListId::OtherGear, &GameManager::listaOtherGear, "listaOtherGear", 3, {"", "0", "0"},
     "OtherGear", "OtherGear", "otherGearPersonaje", "padreOtherGearPersonaje",
     {{{"canvasCrearGearOthers", "padreOtherGear"}, {}}}, "canvasPersonajeOtherGear",
     "canvasPersonajeOtherGearMod", "otherGearScript", EntryView::OtherGear},
    {ListId::Spells, &GameManager::listaSpell, "listaSpell", 6, {"", "", "0", "0", "0", "0"},
     "Spell", "Spell", "spellPersonaje", "padreSpell",
     {{{"canvasCrearSpell", "padreSpellCrear"}, {"canvasCrearSpell2", "padreSpellCrear2"}}},
     "canvasPersonajeSpell", "canvasPersonajeSpellMod", "spellScript", EntryView::Fields},
    {ListId::QuickRolls, &GameManager::listaAccesoRapido, "listaAccesoRapido", 6,
     {"", "0", "0", "0", "0", "0"}, "AccesoRapido", "AccesoRapido", "accesoRapido",
     "padreAccesoRapido", {}, "canvasPersonajeAccesoRapido", "canvasPersonajeAccesoRapidoMod",
     "accesoRapidoScript", EntryView::QuickRoll},
}};

constexpr std::size_t position(ListId id) { return static_cast<std::size_t>(id); }

constexpr const ListDescriptor& descriptor(ListId id) { return kLists[position(id)]; }

// Rows sit at their id's position, and no record is wider than the defaults can fill.
constexpr bool tableIsInOrder() {
    for (std::size_t i = 0; i < kLists.size(); ++i)
        if (position(kLists[i].id) != i || kLists[i].width > kMaxWidth) return false;
    return true;
}
static_assert(tableIsInOrder());

// The attribute name an augmentation or other-gear entry shows for its attribute code: "" for
// "0", "Body" to "Charisma" for "1" to "8"; nothing for any other text (the label then keeps
// what the template has).
std::optional<std::string_view> attributeName(std::string_view code);

} // namespace lists
