#pragma once
// The sheet's navigation: five tabs in a bar at the bottom, and in each tab a row of buttons that
// switch its sections. Every navigation handler shows one panel and hides the others of its
// group; this table is the one place that says which, and the handlers are registered from it.

#include <array>
#include <string_view>

namespace navigation {

struct Menu {
    std::string_view handler;
    std::string_view shows;
    // The other panels of the group; an empty name ends the list.
    std::array<std::string_view, 4> hides;
};

inline constexpr std::array<Menu, 21> kMenus{{
    // The five tabs.
    {"abrirMenuPerDesCon",
     "canvasPersonajePerDesCon",
     {"canvasPersonajeWeapon", "canvasPersonajeAtrCon", "canvasPersonajeAugGear",
      "canvasPersonajeSkillQua"}},
    {"abrirMenuAtributcon",
     "canvasPersonajeAtrCon",
     {"canvasPersonajeWeapon", "canvasPersonajeAugGear", "canvasPersonajeSkillQua",
      "canvasPersonajePerDesCon"}},
    {"abrirMenuSkillQ",
     "canvasPersonajeSkillQua",
     {"canvasPersonajeWeapon", "canvasPersonajeAtrCon", "canvasPersonajeAugGear",
      "canvasPersonajePerDesCon"}},
    {"abrirMenuWeapArmor",
     "canvasPersonajeWeapon",
     {"canvasPersonajeAtrCon", "canvasPersonajeAugGear", "canvasPersonajeSkillQua",
      "canvasPersonajePerDesCon"}},
    {"abrirMenuAugGear",
     "canvasPersonajeAugGear",
     {"canvasPersonajeWeapon", "canvasPersonajeAtrCon", "canvasPersonajeSkillQua",
      "canvasPersonajePerDesCon"}},
    // Profile: personal data, description, contacts.
    {"abrirMenuPersonalData",
     "canvasPersonajePerData",
     {"canvasPersonajeContactos", "canvasPersonajeDescrip"}},
    {"abrirMenuDescripcion",
     "canvasPersonajeDescrip",
     {"canvasPersonajeContactos", "canvasPersonajePerData"}},
    {"abrirMenuContactos",
     "canvasPersonajeContactos",
     {"canvasPersonajeDescrip", "canvasPersonajePerData"}},
    // Stats: attributes, condition, matrix.
    {"abrirMenuAtributos",
     "canvasPersonajeAtributos",
     {"canvasPersonajeCondicion", "canvasPersonajeMatrix"}},
    {"abrirMenuCondicion",
     "canvasPersonajeCondicion",
     {"canvasPersonajeAtributos", "canvasPersonajeMatrix"}},
    {"abrirMenuMAtrix",
     "canvasPersonajeMatrix",
     {"canvasPersonajeAtributos", "canvasPersonajeCondicion"}},
    // Skills: skills, qualities, quick rolls.
    {"abrirMenuSkill",
     "canvasPersonajeSkill",
     {"canvasPersonajeCualidades", "canvasPersonajeAccesoRapido"}},
    {"abrirMenuCualidades",
     "canvasPersonajeCualidades",
     {"canvasPersonajeSkill", "canvasPersonajeAccesoRapido"}},
    {"abrirMenuAccesoRapido",
     "canvasPersonajeAccesoRapido",
     {"canvasPersonajeSkill", "canvasPersonajeCualidades"}},
    // Combat: ranged, melee, armor, spells.
    {"abrirMenuRanged",
     "canvasPersonajeWeaponRanged",
     {"canvasPersonajeWeaponMelee", "canvasPersonajeArmor", "canvasPersonajeSpell"}},
    {"abrirMenuMelee",
     "canvasPersonajeWeaponMelee",
     {"canvasPersonajeWeaponRanged", "canvasPersonajeArmor", "canvasPersonajeSpell"}},
    {"abrirMenuArmor",
     "canvasPersonajeArmor",
     {"canvasPersonajeWeaponRanged", "canvasPersonajeWeaponMelee", "canvasPersonajeSpell"}},
    {"abrirMenuSpell",
     "canvasPersonajeSpell",
     {"canvasPersonajeWeaponRanged", "canvasPersonajeWeaponMelee", "canvasPersonajeArmor"}},
    // Gear: augmentations, other gear, vehicle.
    {"abrirMenuAugme",
     "canvasPersonajeAug",
     {"canvasPersonajeOtherGear", "canvasPersonajeVehicle"}},
    {"abrirMenuOthersGears",
     "canvasPersonajeOtherGear",
     {"canvasPersonajeAug", "canvasPersonajeVehicle"}},
    {"abrirMenuVehicle",
     "canvasPersonajeVehicle",
     {"canvasPersonajeAug", "canvasPersonajeOtherGear"}},
}};

// The sections of each tab, first the one a tab opens on when none of its sections is shown yet
// (opening a character hides them all but the personal data, and a tab showing no section at
// all would leave the player before an empty screen).
struct Tab {
    std::string_view panel;
    std::array<std::string_view, 4> sections;
};

inline constexpr std::array<Tab, 5> kTabs{{
    {"canvasPersonajePerDesCon",
     {"canvasPersonajePerData", "canvasPersonajeDescrip", "canvasPersonajeContactos"}},
    {"canvasPersonajeAtrCon",
     {"canvasPersonajeAtributos", "canvasPersonajeCondicion", "canvasPersonajeMatrix"}},
    {"canvasPersonajeSkillQua",
     {"canvasPersonajeSkill", "canvasPersonajeCualidades", "canvasPersonajeAccesoRapido"}},
    {"canvasPersonajeWeapon",
     {"canvasPersonajeWeaponRanged", "canvasPersonajeWeaponMelee", "canvasPersonajeArmor",
      "canvasPersonajeSpell"}},
    {"canvasPersonajeAugGear",
     {"canvasPersonajeAug", "canvasPersonajeOtherGear", "canvasPersonajeVehicle"}},
}};

// The tab whose panel is `panel`, or nullptr when it is a section.
inline const Tab* tabOf(std::string_view panel) {
    for (const Tab& t : kTabs)
        if (t.panel == panel) return &t;
    return nullptr;
}

// The row of handler `handler`, or nullptr when it is no navigation handler.
inline const Menu* menuOf(std::string_view handler) {
    for (const Menu& m : kMenus)
        if (m.handler == handler) return &m;
    return nullptr;
}

} // namespace navigation
