// The sheet's navigation on the real layout: every tab and section handler with the panels it
// shows and hides, the buttons that reach them, and the frame that marks the chosen tab and
// section and names the character.
#include "tests/unit/app_fixture.h"

namespace {

// A table of handlers drives these checks of how the sheet switches its panels. The tests walk it,
// reach a handler by pressing its button or delivering its name, and read the shown flags back
// from the tree. Tabs and sections are switched separately: a section handler leaves the tab
// alone, while a tab handler brings up its first section if none of its own is shown. The mark on
// a button is its colour, which follows the panels that are shown and not the handler that ran.
struct Menu {
    const char* handler;
    const char* shows;
    std::vector<const char*> hides;
    // The tab whose row holds the handler's button; nullptr for the five tabs, which sit in the
    // sheet's own tab bar.
    const char* tab;
};

// The hides column lists the rest of the handler's own group and nothing outside it. allPanels()
// reads the shows column, so a panel named under hides also needs a row that shows it, or the
// check on untouched panels would miss it. A new section has to be added to the hides of its
// siblings as well.
const Menu kMenus[] = {
    {"abrirMenuPerDesCon",
     "canvasPersonajePerDesCon",
     {"canvasPersonajeWeapon", "canvasPersonajeAtrCon", "canvasPersonajeAugGear",
      "canvasPersonajeSkillQua"},
     nullptr},
    {"abrirMenuAtributcon",
     "canvasPersonajeAtrCon",
     {"canvasPersonajeWeapon", "canvasPersonajeAugGear", "canvasPersonajeSkillQua",
      "canvasPersonajePerDesCon"},
     nullptr},
    {"abrirMenuSkillQ",
     "canvasPersonajeSkillQua",
     {"canvasPersonajeWeapon", "canvasPersonajeAtrCon", "canvasPersonajeAugGear",
      "canvasPersonajePerDesCon"},
     nullptr},
    {"abrirMenuWeapArmor",
     "canvasPersonajeWeapon",
     {"canvasPersonajeAtrCon", "canvasPersonajeAugGear", "canvasPersonajeSkillQua",
      "canvasPersonajePerDesCon"},
     nullptr},
    {"abrirMenuAugGear",
     "canvasPersonajeAugGear",
     {"canvasPersonajeWeapon", "canvasPersonajeAtrCon", "canvasPersonajeSkillQua",
      "canvasPersonajePerDesCon"},
     nullptr},
    {"abrirMenuPersonalData",
     "canvasPersonajePerData",
     {"canvasPersonajeContactos", "canvasPersonajeDescrip"},
     "canvasPersonajePerDesCon"},
    {"abrirMenuDescripcion",
     "canvasPersonajeDescrip",
     {"canvasPersonajeContactos", "canvasPersonajePerData"},
     "canvasPersonajePerDesCon"},
    {"abrirMenuContactos",
     "canvasPersonajeContactos",
     {"canvasPersonajeDescrip", "canvasPersonajePerData"},
     "canvasPersonajePerDesCon"},
    {"abrirMenuAtributos",
     "canvasPersonajeAtributos",
     {"canvasPersonajeCondicion", "canvasPersonajeMatrix"},
     "canvasPersonajeAtrCon"},
    {"abrirMenuCondicion",
     "canvasPersonajeCondicion",
     {"canvasPersonajeAtributos", "canvasPersonajeMatrix"},
     "canvasPersonajeAtrCon"},
    {"abrirMenuMAtrix",
     "canvasPersonajeMatrix",
     {"canvasPersonajeAtributos", "canvasPersonajeCondicion"},
     "canvasPersonajeAtrCon"},
    {"abrirMenuSkill",
     "canvasPersonajeSkill",
     {"canvasPersonajeCualidades", "canvasPersonajeAccesoRapido"},
     "canvasPersonajeSkillQua"},
    {"abrirMenuCualidades",
     "canvasPersonajeCualidades",
     {"canvasPersonajeSkill", "canvasPersonajeAccesoRapido"},
     "canvasPersonajeSkillQua"},
    {"abrirMenuAccesoRapido",
     "canvasPersonajeAccesoRapido",
     {"canvasPersonajeSkill", "canvasPersonajeCualidades"},
     "canvasPersonajeSkillQua"},
    {"abrirMenuRanged",
     "canvasPersonajeWeaponRanged",
     {"canvasPersonajeWeaponMelee", "canvasPersonajeArmor", "canvasPersonajeSpell"},
     "canvasPersonajeWeapon"},
    {"abrirMenuMelee",
     "canvasPersonajeWeaponMelee",
     {"canvasPersonajeWeaponRanged", "canvasPersonajeArmor", "canvasPersonajeSpell"},
     "canvasPersonajeWeapon"},
    {"abrirMenuArmor",
     "canvasPersonajeArmor",
     {"canvasPersonajeWeaponRanged", "canvasPersonajeWeaponMelee", "canvasPersonajeSpell"},
     "canvasPersonajeWeapon"},
    {"abrirMenuSpell",
     "canvasPersonajeSpell",
     {"canvasPersonajeWeaponRanged", "canvasPersonajeWeaponMelee", "canvasPersonajeArmor"},
     "canvasPersonajeWeapon"},
    {"abrirMenuAugme",
     "canvasPersonajeAug",
     {"canvasPersonajeOtherGear", "canvasPersonajeVehicle"},
     "canvasPersonajeAugGear"},
    {"abrirMenuOthersGears",
     "canvasPersonajeOtherGear",
     {"canvasPersonajeAug", "canvasPersonajeVehicle"},
     "canvasPersonajeAugGear"},
    {"abrirMenuVehicle",
     "canvasPersonajeVehicle",
     {"canvasPersonajeAug", "canvasPersonajeOtherGear"},
     "canvasPersonajeAugGear"},
};

class Navigation : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        start();
    }
    // The one button of the sheet bound to `handler`.
    ui::Node* buttonFor(const std::string& handler) {
        std::vector<ui::Node*> found;
        // A lambda cannot name itself, so the recursion goes through a std::function captured by
        // reference. Nodes are visited whether they are shown or not, so buttons of a hidden tab
        // are found too.
        std::function<void(ui::Node&)> walk = [&](ui::Node& n) {
            if (n.kind == ui::Kind::Button && n.traits().binding.method == handler)
                found.push_back(&n);
            for (auto& child : n.children)
                walk(*child);
        };
        walk(node("canvasPersonaje"));
        // EXPECT is used because ASSERT needs a function that returns void. No match gives nullptr
        // and several give the first in tree order; both record a failure.
        EXPECT_EQ(found.size(), 1u) << handler;
        return found.empty() ? nullptr : found.front();
    }
    static bool within(const ui::Node& n, const ui::Node& ancestor) {
        // The walk starts at the parent, so a node does not count as within itself.
        for (const ui::Node* p = n.parent; p; p = p->parent)
            if (p == &ancestor) return true;
        return false;
    }
    bool marked(const std::string& handler) {
        const ui::Node* b = buttonFor(handler);
        // White is the unmarked colour and anything else counts as a mark. A missing button reads
        // as unmarked, after buttonFor has recorded the failure.
        return b && !ui::sameColour(b->traits().colour, ui::kWhite);
    }
    // Every panel that some navigation handler shows or hides.
    std::vector<ui::Node*> allPanels() {
        std::vector<ui::Node*> out;
        for (const Menu& m : kMenus)
            out.push_back(&node(m.shows));
        return out;
    }
};

TEST_F(Navigation, EveryHandlerShowsItsPanelHidesItsGroupAndLeavesTheRestAlone) {
    for (const Menu& m : kMenus) {
        SCOPED_TRACE(m.handler);
        // Every panel shown, so that a panel hidden by mistake shows up.
        for (ui::Node* p : allPanels())
            app.tree.setShown(*p, true);
        // The handler's own panel starts hidden, so finding it shown proves that the press did it.
        app.tree.setShown(node(m.shows), false);
        ui::Node* button = buttonFor(m.handler);
        ASSERT_NE(button, nullptr);
        // Pressing through the dispatcher tests the button's binding together with the handler.
        ui::input::press(*app.dispatcher, *button);
        EXPECT_TRUE(node(m.shows).shown);
        for (const char* hidden : m.hides)
            EXPECT_FALSE(node(hidden).shown) << hidden;
        for (ui::Node* p : allPanels()) {
            const bool inGroup = std::any_of(m.hides.begin(), m.hides.end(),
                                             [&](const char* h) { return p->name == h; });
            // The panel just shown is not in hides, so it is checked here again. For a tab this
            // covers its sections too: they were all shown beforehand, so the tab has no cause to
            // bring one up or hide one.
            if (!inGroup) {
                EXPECT_TRUE(p->shown) << p->name;
            }
        }
    }
}

TEST_F(Navigation, TabsSitInTheBottomBarAndEachSectionButtonInItsOwnTabsRow) {
    for (const Menu& m : kMenus) {
        SCOPED_TRACE(m.handler);
        ui::Node* button = buttonFor(m.handler);
        ASSERT_NE(button, nullptr);
        EXPECT_GE(button->traits().rect.h, 72);
        const ui::Node& row = *button->parent;
        if (m.tab) {
            EXPECT_TRUE(within(*button, node(m.tab)));
            EXPECT_EQ(row.traits().rect.y, 76); // under the top bar
        } else {
            // The row hangs directly from the sheet and not from a tab's panel, so hiding a tab
            // does not take the bar away with it.
            EXPECT_EQ(row.parent, &node("canvasPersonaje"));
            EXPECT_EQ(row.traits().rect.y, 872); // the bottom tab bar
        }
    }
}

TEST_F(Navigation, ASectionHandlerNeverChangesTheTabShown) {
    // deliver() reaches the handler by name without a button, so a section can be chosen while its
    // tab is hidden, as happens with the spells next.
    gm().handlers().deliver("abrirMenuAtributcon", {});
    gm().handlers().deliver("abrirMenuSpell", {});
    EXPECT_TRUE(node("canvasPersonajeAtrCon").shown);
    EXPECT_FALSE(node("canvasPersonajeWeapon").shown);
    // The shown flag belongs to the panel itself: it is true for the spells while the tab they are
    // reached from is hidden.
    EXPECT_TRUE(node("canvasPersonajeSpell").shown);
    // Back on the combat tab, the spells section is still the one chosen.
    gm().handlers().deliver("abrirMenuWeapArmor", {});
    // The tab finds a section already shown and so does not fall back to its first one, the ranged
    // weapons.
    EXPECT_TRUE(node("canvasPersonajeSpell").shown);
    EXPECT_FALSE(node("canvasPersonajeArmor").shown);
}

TEST_F(Navigation, ATabShowingNoSectionOpensOnItsFirstAndOtherwiseKeepsTheChosenOne) {
    // The first member is the section a tab falls back to. The others are the rest of that tab's
    // sections, and all of them must be hidden for the fallback to happen.
    struct Case {
        const char* tab;
        const char* first;
        std::vector<const char*> others;
    } cases[] = {
        {"abrirMenuPerDesCon",
         "canvasPersonajePerData",
         {"canvasPersonajeDescrip", "canvasPersonajeContactos"}},
        {"abrirMenuAtributcon",
         "canvasPersonajeAtributos",
         {"canvasPersonajeCondicion", "canvasPersonajeMatrix"}},
        {"abrirMenuSkillQ",
         "canvasPersonajeSkill",
         {"canvasPersonajeCualidades", "canvasPersonajeAccesoRapido"}},
        {"abrirMenuWeapArmor",
         "canvasPersonajeWeaponRanged",
         {"canvasPersonajeWeaponMelee", "canvasPersonajeArmor", "canvasPersonajeSpell"}},
        {"abrirMenuAugGear",
         "canvasPersonajeAug",
         {"canvasPersonajeOtherGear", "canvasPersonajeVehicle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        app.tree.setShown(node(c.first), false);
        for (const char* other : c.others)
            app.tree.setShown(node(other), false);
        gm().handlers().deliver(c.tab, {});
        EXPECT_TRUE(node(c.first).shown);
        // A section chosen before stays the only one shown.
        app.tree.setShown(node(c.first), false);
        // Taking the last of the others makes the kept section differ from the fallback: on the
        // combat tab the spells must stay and the ranged weapons must not come up.
        app.tree.setShown(node(c.others.back()), true);
        gm().handlers().deliver(c.tab, {});
        EXPECT_FALSE(node(c.first).shown);
        EXPECT_TRUE(node(c.others.back()).shown);
    }
}

TEST_F(Navigation, TheChosenTabAndSectionAreMarkedHoweverThePanelsWereShown) {
    writeFile("personajes.data", "Ann\n");
    writeFile("Ann.data", "1\n11\n\n\n\n\n\n\n\n\n\n\n\n");
    // A different tab and section are chosen first, so the check after opening also proves that
    // old marks are taken off.
    gm().handlers().deliver("abrirMenuWeapArmor", {});
    gm().handlers().deliver("abrirMenuArmor", {});
    EXPECT_TRUE(marked("abrirMenuWeapArmor"));
    EXPECT_TRUE(marked("abrirMenuArmor"));
    EXPECT_FALSE(marked("abrirMenuRanged"));
    EXPECT_FALSE(marked("abrirMenuPerDesCon"));

    // Opening shows the personal data section without any navigation handler.
    call("abrirFicheros", "Ann");
    for (const Menu& m : kMenus) {
        // Converting to std::string makes this compare text; two const char* would compare
        // addresses.
        const bool chosen = std::string(m.handler) == "abrirMenuPerDesCon" ||
                            std::string(m.handler) == "abrirMenuPersonalData";
        // The whole table is checked, so a surplus mark fails just as a missing one does.
        EXPECT_EQ(marked(m.handler), chosen) << m.handler;
    }
    EXPECT_EQ(node("sheetCharacterName").text, "Ann");
    // The top bar's back button leaves the sheet.
    ui::input::press(*app.dispatcher, *buttonFor("atrasPersonaje"));
    EXPECT_TRUE(node("canvasMenuPrincipal").shown);
    EXPECT_FALSE(node("canvasPersonaje").shown);
}

} // namespace
