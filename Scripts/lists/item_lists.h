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

#include "storage/character_file.h"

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
    Fields,       // label k shows field k, for every field
    Skill,        // labels 0-2 show fields 0-2; toggle 0 is on for field 3 "True", toggle 1 for 4
    Augmentation, // label 0 the attribute name of field 4; labels 1-4 fields 0-3
    OtherGear,    // labels 0-1 fields 0-1; label 2 the attribute name of field 2
    QuickRoll,    // labels 0-4 fields 0-4; dropdown 0 the whole number in field 5
};

// A wizard step that shows the list: while `panel` is on screen, new entries go to `container`.
struct WizardSlot {
    std::string_view panel;
    std::string_view container;
};

inline constexpr std::size_t kMaxWidth = 8;

// The sheet keeps ten item lists.
inline constexpr std::size_t kItemListCount = 10;

struct ListDescriptor {
    ListId id;
    storage::CharacterFile::Records storage::CharacterFile::*records;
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
    // The input fields of the editor that mirror the entry's fields one for one (input k edits
    // field k), or for augmentations fields 0-3 shown on labels 1-4.
    std::size_t editorFields;
    std::string_view relay;
    EntryView view;
    // The list's handlers by the names the layout and the relays use: adding an entry, opening
    // and applying its editor, rolling it. A list whose editor or roll is the plain one has it
    // made from this table (lists/list_handlers.cpp); the others have handlers of their own.
    struct Handlers {
        std::string_view add, open, apply, roll;
        bool plainOpen = true;
        bool plainApply = true;
    } handlers;
    // Rolled by the list panel's roll mode: pools 1 to `pools` are labels 1 + poolOffset on;
    // 0 pools: the list rolls in a way of its own, or not at all.
    int pools = 0;
    int poolOffset = 0;
    // What a new entry costs on the karma step's tab (0 where the list has no such tab).
    std::int32_t newEntryKarma = 0;
    // The methods of the list's relay component that open an entry's editor and roll it; they
    // send the open and roll handlers above. Empty: the component has no such method.
    std::string_view relayOpen = {};
    std::string_view relayRoll = {};
};

inline constexpr std::array<ListDescriptor, kItemListCount> kLists{{
    {.id = ListId::Skills,
     .records = &storage::CharacterFile::listaSkills,
     .field = "listaSkills",
     .width = 5,
     .defaults = {"", "0", "0", "False", "False"},
     .prefix = "Skill",
     .tag = "Skill",
     .entryTemplate = "skill",
     .sheetContainer = "padreSkillPersonaje",
     .wizard = {{{"canvasCrearSkill", "padreSkillCrear"},
                 {"canvasCrearSkill2", "padreSkillCrear2"}}},
     .listPanel = "canvasPersonajeSkill",
     .editorPanel = "canvasPersonajeSkillMod",
     .editorFields = 3,
     .relay = "skillScript",
     .view = EntryView::Skill,
     .handlers = {"crearNuevaSkill", "abrirModificarSkill", "modificarSkill", "lanzarSkill", true,
                  false},
     .newEntryKarma = 3,
     .relayOpen = "modificarSkill",
     .relayRoll = "lanzarSkill"},
    {.id = ListId::Qualities,
     .records = &storage::CharacterFile::listaCualidades,
     .field = "listaCualidades",
     .width = 3,
     .defaults = {"", "", ""},
     .prefix = "Qua",
     .tag = "Cualidad",
     .entryTemplate = "cualidades",
     .sheetContainer = "padreCualidadesPersonaje",
     .wizard = {},
     .listPanel = "canvasPersonajeCualidades",
     .editorPanel = "canvasPersonajeCualidadesMod",
     .editorFields = 3,
     .relay = "cualidadScript",
     .view = EntryView::Fields,
     .handlers = {"crearNuevaCualidad", "abrirModificarCualidad", "modificarCualidad", {}},
     .relayOpen = "modificarCualidad"},
    {.id = ListId::Contacts,
     .records = &storage::CharacterFile::listaContactos,
     .field = "listaContactos",
     .width = 3,
     .defaults = {"", "", ""},
     .prefix = "Contacto",
     .tag = "Contacto",
     .entryTemplate = "contacto",
     .sheetContainer = "padreContactosPersonaje",
     .wizard = {{{"canvasCrearContacto", "padreContactosCrear"}, {}}},
     .listPanel = "canvasPersonajeContactos",
     .editorPanel = "canvasPersonajeContactoMod",
     .editorFields = 3,
     .relay = "contactosScript",
     .view = EntryView::Fields,
     .handlers =
         {"crearNuevaContacto", "abrirModificarContacto", "modificarContacto", {}, true, false},
     .relayOpen = "modificarOtherGear"},
    {.id = ListId::Ranged,
     .records = &storage::CharacterFile::listaWeaponRange,
     .field = "listaWeaponRange",
     .width = 8,
     .defaults = {"", "", "", "0", "0", "0", "0", ""},
     .prefix = "Ranged",
     .tag = "Ranged",
     .entryTemplate = "weaponRanged",
     .sheetContainer = "padreWeaponRanged",
     .wizard = {{{"canvasCrearGearRange", "padreRanged"}, {}}},
     .listPanel = "canvasPersonajeWeaponRanged",
     .editorPanel = "canvasPersonajeWeaponRangedMod",
     .editorFields = 8,
     .relay = "weaponRangedScript",
     .view = EntryView::Fields,
     .handlers = {"crearNuevaRangedWeapon", "abrirModificarRangedWeapon", "modificarRangedWeapon",
                  "lanzarRangedWeapon"},
     .pools = 4,
     .poolOffset = 2,
     .relayOpen = "modificarRangedWeapon",
     .relayRoll = "lanzarRangedWeapon"},
    {.id = ListId::Melee,
     .records = &storage::CharacterFile::listaWeaponMelee,
     .field = "listaWeaponMelee",
     .width = 4,
     .defaults = {"", "", "0", "0"},
     .prefix = "Melee",
     .tag = "Melee",
     .entryTemplate = "weaponMelee",
     .sheetContainer = "padreWeaponMelee",
     .wizard = {{{"canvasCrearGearMelee", "padreMelee"}, {}}},
     .listPanel = "canvasPersonajeWeaponMelee",
     .editorPanel = "canvasPersonajeWeaponMeleeMod",
     .editorFields = 4,
     .relay = "weaponMelee",
     .view = EntryView::Fields,
     .handlers = {"crearNuevaMeleeWeapon", "abrirModificarMeleedWeapon", "modificarMeleedWeapon",
                  "lanzarMeleeWeapon"},
     .pools = 2,
     .poolOffset = 1,
     .relayOpen = "modificarMeleedWeapon",
     .relayRoll = "lanzarMeleeWeapon"},
    {.id = ListId::Armor,
     .records = &storage::CharacterFile::listaArmor,
     .field = "listaArmor",
     .width = 3,
     .defaults = {"", "0", ""},
     .prefix = "Armor",
     .tag = "Armor",
     .entryTemplate = "armorPersonaje",
     .sheetContainer = "padreArmorPersonaje",
     .wizard = {{{"canvasCrearGearArmor", "padreArmor"}, {}}},
     .listPanel = "canvasPersonajeArmor",
     .editorPanel = "canvasPersonajeArmorMod",
     .editorFields = 3,
     .relay = "armorScript",
     .view = EntryView::Fields,
     .handlers = {"crearNuevaArmor", "abrirModificarArmor", "modificarArmor", {}, true, false},
     .relayOpen = "modificarArmor"},
    {.id = ListId::Augmentations,
     .records = &storage::CharacterFile::listaAumentos,
     .field = "listaAumentos",
     .width = 5,
     .defaults = {"", "0", "", "", "0"},
     .prefix = "Aumentos",
     .tag = "Aumentos",
     .entryTemplate = "augmentationPersonaje",
     .sheetContainer = "padreAugmentationPersonaje",
     .wizard = {{{"canvasCrearGearAugmentations", "padreAugmentation"}, {}}},
     .listPanel = "canvasPersonajeAug",
     .editorPanel = "canvasPersonajeAugMod",
     .editorFields = 4,
     .relay = "augmentationScript",
     .view = EntryView::Augmentation,
     .handlers = {"crearNuevaAugmentation",
                  "abrirModificarAugmentation",
                  "modificarAugmentation",
                  {},
                  false,
                  false},
     .relayOpen = "modificarAugmentation"},
    {.id = ListId::OtherGear,
     .records = &storage::CharacterFile::listaOtherGear,
     .field = "listaOtherGear",
     .width = 3,
     .defaults = {"", "0", "0"},
     .prefix = "OtherGear",
     .tag = "OtherGear",
     .entryTemplate = "otherGearPersonaje",
     .sheetContainer = "padreOtherGearPersonaje",
     .wizard = {{{"canvasCrearGearOthers", "padreOtherGear"}, {}}},
     .listPanel = "canvasPersonajeOtherGear",
     .editorPanel = "canvasPersonajeOtherGearMod",
     .editorFields = 2,
     .relay = "otherGearScript",
     .view = EntryView::OtherGear,
     .handlers =
         {"crearNuevaOtherGear", "abrirModificarOtherGear", "modificarOtherGear", {}, false, false},
     .relayOpen = "modificarOtherGear"},
    {.id = ListId::Spells,
     .records = &storage::CharacterFile::listaSpell,
     .field = "listaSpell",
     .width = 6,
     .defaults = {"", "", "0", "0", "0", "0"},
     .prefix = "Spell",
     .tag = "Spell",
     .entryTemplate = "spellPersonaje",
     .sheetContainer = "padreSpell",
     .wizard = {{{"canvasCrearSpell", "padreSpellCrear"},
                 {"canvasCrearSpell2", "padreSpellCrear2"}}},
     .listPanel = "canvasPersonajeSpell",
     .editorPanel = "canvasPersonajeSpellMod",
     .editorFields = 6,
     .relay = "spellScript",
     .view = EntryView::Fields,
     .handlers = {"crearNuevaSpell", "abrirModificarSpell", "modificarSpell", "lanzarSpell"},
     .pools = 4,
     .poolOffset = 1,
     .newEntryKarma = 5,
     .relayOpen = "modificarSpell",
     .relayRoll = "lanzarSpell"},
    {.id = ListId::QuickRolls,
     .records = &storage::CharacterFile::listaAccesoRapido,
     .field = "listaAccesoRapido",
     .width = 6,
     .defaults = {"", "0", "0", "0", "0", "0"},
     .prefix = "AccesoRapido",
     .tag = "AccesoRapido",
     .entryTemplate = "accesoRapido",
     .sheetContainer = "padreAccesoRapido",
     .wizard = {},
     .listPanel = "canvasPersonajeAccesoRapido",
     .editorPanel = "canvasPersonajeAccesoRapidoMod",
     .editorFields = 5,
     .relay = "accesoRapidoScript",
     .view = EntryView::QuickRoll,
     .handlers = {"crearNuevoAccesoRapido", "abrirModificarAccesoRapido", "modificarAccesoRapido",
                  "lanzarAccesoRapido", true, true},
     .relayOpen = "modificar",
     .relayRoll = "lanzar"},
}};

constexpr std::size_t position(ListId id) {
    return static_cast<std::size_t>(id);
}

constexpr const ListDescriptor& descriptor(ListId id) {
    return kLists[position(id)];
}

// Rows sit at their id's position, and no record is wider than the defaults can fill.
constexpr bool tableIsInOrder() {
    for (std::size_t i = 0; i < kLists.size(); ++i)
        if (position(kLists[i].id) != i || kLists[i].width > kMaxWidth) return false;
    return true;
}
static_assert(tableIsInOrder());

// Each list's width is the one the character file reads and writes for it, and an editor covers
// no more fields than its record has.
constexpr bool widthsMatchTheFile() {
    constexpr std::array<std::size_t, kItemListCount> file{
        storage::kSkillFields,        storage::kQualityFields,     storage::kContactFields,
        storage::kRangedWeaponFields, storage::kMeleeWeaponFields, storage::kArmorFields,
        storage::kAugmentationFields, storage::kOtherGearFields,   storage::kSpellFields,
        storage::kQuickRollFields};
    for (std::size_t i = 0; i < kLists.size(); ++i)
        if (kLists[i].width != file[i] || kLists[i].editorFields > kLists[i].width) return false;
    return true;
}
static_assert(widthsMatchTheFile());

// The number of input fields of a list's editor that mirror its entry.
constexpr int editorFields(ListId id) {
    return static_cast<int>(kLists[static_cast<std::size_t>(id)].editorFields);
}

} // namespace lists
