#pragma once
// The sheet's panels, one row each, in the order the font refit walks them: the five tabs (each a
// row of section buttons), the sections of each tab (the first one is where a tab opens when none
// of its sections is shown), the editors and the dice panel. Navigation, emptying the sheet,
// opening a character, the editors' cancel and the font refit all derive their panel lists from
// this table.

#include <array>
#include <cstdint>
#include <string_view>

namespace sheet {

enum class PanelRole : std::uint8_t {
    Tab,     // one of the five tabs; shown by its tab button, hiding the other tabs
    Section, // a section of a tab; shown by its section button, hiding the tab's other sections
    Editor,  // an overlay that edits one entry or value; left with its confirm or cancel button
    Overlay, // any other overlay of the sheet (the dice panel, the roll history)
};

struct SheetPanel {
    std::string_view name;
    PanelRole role;
    std::string_view handler; // the navigation handler that shows a tab or a section
    std::string_view tab;     // a section's tab
    // A section whose input fields hold the character's texts: emptied with the sheet.
    bool textSection = false;
};

using enum PanelRole;

inline constexpr std::array<SheetPanel, 36> kSheetPanels{{
    {"canvasPersonajePerDesCon", Tab, "abrirMenuPerDesCon", {}},
    {"canvasPersonajePerData", Section, "abrirMenuPersonalData", "canvasPersonajePerDesCon", true},
    {"canvasPersonajeDescrip", Section, "abrirMenuDescripcion", "canvasPersonajePerDesCon", true},
    {"canvasPersonajeContactos", Section, "abrirMenuContactos", "canvasPersonajePerDesCon"},
    {"canvasPersonajeContactoMod", Editor, {}, {}},
    {"canvasPersonajeAtrCon", Tab, "abrirMenuAtributcon", {}},
    {"canvasPersonajeAtributos", Section, "abrirMenuAtributos", "canvasPersonajeAtrCon"},
    {"canvasPersonajeAtributosModificar", Editor, {}, {}},
    {"canvasPersonajeIniciativaModificar", Editor, {}, {}},
    {"canvasLanzarDados", Overlay, {}, {}},
    {"canvasPersonajeCondicion", Section, "abrirMenuCondicion", "canvasPersonajeAtrCon", true},
    {"canvasPersonajeMatrix", Section, "abrirMenuMAtrix", "canvasPersonajeAtrCon", true},
    {"canvasPersonajeSkillQua", Tab, "abrirMenuSkillQ", {}},
    {"canvasPersonajeSkill", Section, "abrirMenuSkill", "canvasPersonajeSkillQua"},
    {"canvasPersonajeSkillMod", Editor, {}, {}},
    {"canvasPersonajeCualidades", Section, "abrirMenuCualidades", "canvasPersonajeSkillQua"},
    {"canvasPersonajeCualidadesMod", Editor, {}, {}},
    {"canvasPersonajeWeapon", Tab, "abrirMenuWeapArmor", {}},
    {"canvasPersonajeWeaponRanged", Section, "abrirMenuRanged", "canvasPersonajeWeapon"},
    {"canvasPersonajeWeaponRangedMod", Editor, {}, {}},
    {"canvasPersonajeWeaponMelee", Section, "abrirMenuMelee", "canvasPersonajeWeapon"},
    {"canvasPersonajeWeaponMeleeMod", Editor, {}, {}},
    {"canvasPersonajeArmor", Section, "abrirMenuArmor", "canvasPersonajeWeapon"},
    {"canvasPersonajeArmorMod", Editor, {}, {}},
    {"canvasPersonajeSpell", Section, "abrirMenuSpell", "canvasPersonajeWeapon"},
    {"canvasPersonajeSpellMod", Editor, {}, {}},
    {"canvasPersonajeAugGear", Tab, "abrirMenuAugGear", {}},
    {"canvasPersonajeAug", Section, "abrirMenuAugme", "canvasPersonajeAugGear"},
    {"canvasPersonajeAugMod", Editor, {}, {}},
    {"canvasPersonajeOtherGear", Section, "abrirMenuOthersGears", "canvasPersonajeAugGear"},
    {"canvasPersonajeOtherGearMod", Editor, {}, {}},
    {"canvasPersonajeVehicle", Section, "abrirMenuVehicle", "canvasPersonajeAugGear", true},
    {"canvasPersonajeAccesoRapido", Section, "abrirMenuAccesoRapido", "canvasPersonajeSkillQua"},
    {"canvasPersonajeAccesoRapidoMod", Editor, {}, {}},
    // The roll history and its question before clearing.
    {"canvasHistorial", Overlay, {}, {}},
    {"canvasConfirmarHistorial", Overlay, {}, {}},
}};

// The section a tab opens on when none of its sections is shown: its first in the table.
constexpr std::string_view firstSectionOf(std::string_view tab) {
    for (const SheetPanel& p : kSheetPanels)
        if (p.role == Section && p.tab == tab) return p.name;
    return {};
}

// The panel the navigation handler `handler` shows, or nullptr when it is none.
constexpr const SheetPanel* panelShownBy(std::string_view handler) {
    for (const SheetPanel& p : kSheetPanels)
        if (!p.handler.empty() && p.handler == handler) return &p;
    return nullptr;
}

// Whether `other` belongs to the same group as `panel` (the tabs, or one tab's sections), so that
// showing one hides the other.
constexpr bool sameGroup(const SheetPanel& panel, const SheetPanel& other) {
    if (panel.role != other.role) return false;
    return panel.role == Tab || (panel.role == Section && panel.tab == other.tab);
}

// Every tab has a section to open on, and every section names a tab of the table.
constexpr bool tableIsWhole() {
    for (const SheetPanel& p : kSheetPanels) {
        if (p.role == Tab && firstSectionOf(p.name).empty()) return false;
        if (p.role == Section) {
            bool found = false;
            for (const SheetPanel& t : kSheetPanels)
                found = found || (t.role == Tab && t.name == p.tab);
            if (!found) return false;
        }
    }
    return true;
}
static_assert(tableIsWhole());

} // namespace sheet
