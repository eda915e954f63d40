// The wizard's gear and contacts steps on the real layout: paying from the two amounts, the six
// gear tabs, gear, vehicle and contacts kept across going back and forward, a finish whose save
// fails, and the handlers doing nothing while their step is not on screen.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "Scripts/creation/guide_texts.h"
#include "storage/character_file.h"
#include "tests/unit/creation_wizard_fixture.h"
#include "tests/unit/lists_fixture.h"

namespace {

using lists::ListId;

class GearSteps : public ListsFixture {
  protected:
    // Kestrel on the roster, and Wren Halloway walked to the gear step with ¥8,000 in cash
    // (¥6,000 and one trade) and ¥5,000 of credit (one trade).
    void SetUp() override {
        ListsFixture::SetUp();
        writeFile("personajes.data", "Kestrel\n");
        writeFile("Kestrel.data", "");
        restart();
        ASSERT_NO_FATAL_FAILURE(WizardBuilder(app, "Wren Halloway")
                                    .role("Courier", "Rides fast")
                                    .history("Wren", "24")
                                    .priorities({1, 3, 2, 4, 5})
                                    .attributes({3, 3, 3, 3, 3, 3, 3, 3, 1})
                                    .karmaTrades(1, 1)
                                    .toStep(kGear));
    }
    void restart() {
        std::destroy_at(&app);
        std::construct_at(&app);
        start();
    }
    // The app killed and started again on the draft it kept, with the cash and credit left
    // written in it as given (a draft is a file: any whole 32-bit number may stand there), and
    // the character continued.
    void continueWithBooks(std::int32_t cash, std::int32_t credit) {
        std::string draft = readFile("creation.txt");
        for (const auto& [key, value] :
             {std::pair{"\npuntosResources\t", cash}, std::pair{"\npuntosDebito\t", credit}}) {
            const auto at = draft.find(key);
            ASSERT_NE(at, std::string::npos) << key;
            const auto from = at + std::string(key).size();
            draft.replace(from, draft.find('\n', from) - from, std::to_string(value));
        }
        writeFile("creation.txt", draft);
        restart();
        press("grupoBorrador", 0); // Continue
        ASSERT_TRUE(ui::Tree::onScreen(node(kGear)));
    }
    const Wizard::Budgets& budgets() { return gm().wizard().budgets(); }
    // A step's Next, its question answered Go on.
    void next(const std::string& step) { pressAnswering(step, "Next"); }
    bool shown(const std::string& name) { return node(name).shown; }
    void typeInto(const std::string& panel, int field, const std::string& text) {
        ASSERT_TRUE(ui::input::type(app.tree, widget(panel, ui::Kind::Input, field), text));
    }
    std::string field(const std::string& panel, int k) {
        return widget(panel, ui::Kind::Input, k).text;
    }

    // Every entry of a list's wizard container shows its own record, once, in record order.
    void expectEntriesMatchRecords(ListId list, const std::string& container) {
        const lists::ListDescriptor& d = lists::descriptor(list);
        const storage::CharacterFile::Records& recs = records(list);
        ui::Node& c = node(container);
        ASSERT_EQ(c.children.size(), recs.size()) << container;
        EXPECT_EQ(c.height, 100.0 * static_cast<double>(recs.size())) << container;
        for (std::size_t i = 0; i < recs.size(); ++i) {
            ui::Node& entry = *c.children[i];
            EXPECT_EQ(entry.name, std::string(d.prefix) + std::to_string(i));
            EXPECT_EQ(gm().lists().listEntry(list, static_cast<int>(i)), &entry);
            if (list == ListId::Ranged || list == ListId::Armor || list == ListId::Contacts) {
                EXPECT_EQ(labels(entry.name, static_cast<int>(d.width)), recs[i]) << entry.name;
            }
        }
    }
};

TEST_F(GearSteps, PayingTakesAWholePriceFromItsAmountAndRefusesAnythingElse) {
    struct Case {
        int field;
        std::int32_t cash, credit;
        const char* typed;
        std::int32_t cashAfter, creditAfter;
        const char* fieldAfter;
        const char* refusal; // nullptr: none shown
    } cases[] = {
        // Each case pays from what the one before left.
        {0, 8000, 5000, "1500", 6500, 5000, "", nullptr},
        {1, 6500, 5000, "2000", 6500, 3000, "", nullptr},
        {0, 6500, 3000, " 300 ", 6200, 3000, "", nullptr},
        // Gear is paid with what there is: more than is left, or a negative price, is refused.
        {0, 6200, 3000, "9000", 6200, 3000, "9000", "That is more than is left"},
        {0, 6200, 3000, "6200", 0, 3000, "", nullptr},
        {1, 0, 3000, "-500", 0, 3000, "-500", "A price is never negative"},
        {1, 0, 3000, "3000", 0, 0, "", nullptr},
        {1, 0, 0, "1", 0, 0, "1", "That is more than is left"},
        {0, 0, 0, "", 0, 0, "", nullptr},
        {0, 0, 0, "abc", 0, 0, "abc", "Type a whole amount"},
        {1, 0, 0, "12.5", 0, 0, "12.5", "Type a whole amount"},
        {0, 0, 0, "2147483648", 0, 0, "2147483648", "That amount is too large"},
        {1, 0, 0, "-99999999999", 0, 0, "-99999999999", "That amount is too large"},
        {0, 0, 0, "2147483647", 0, 0, "2147483647", "That is more than is left"},
        // No amount is carried past its range or below zero by a payment, whatever amounts a
        // draft brings back.
        {0, -10, 5000, "2147483647", -10, 5000, "2147483647", "That is more than is left"},
        {1, 8000, INT32_MAX, "-1", 8000, INT32_MAX, "-1", "A price is never negative"},
        {0, INT32_MIN + 5, 0, "5", INT32_MIN + 5, 0, "5", "That is more than is left"},
        {1, 8000, INT32_MAX, "2147483647", 8000, 0, "", nullptr},
    };
    const char* refusals[] = {"payRefusedCash", "payRefusedCredit"};
    for (const Case& c : cases) {
        const std::string what = std::string("field ") + std::to_string(c.field) + " " + c.typed;
        if (budgets().puntosResources != c.cash || budgets().puntosDebito != c.credit) {
            ASSERT_NO_FATAL_FAILURE(continueWithBooks(c.cash, c.credit)) << what;
        }
        EXPECT_EQ(labelText("canvasCrearGear", 10), creation::moneyText(c.cash)) << what;
        EXPECT_EQ(labelText("canvasCrearGear", 15), creation::moneyText(c.credit)) << what;
        typeInto("canvasCrearGear", c.field, c.typed);
        press("canvasCrearGear", 6 + c.field); // the pay buttons follow the six tabs
        EXPECT_EQ(budgets().puntosResources, c.cashAfter) << what;
        EXPECT_EQ(budgets().puntosDebito, c.creditAfter) << what;
        EXPECT_EQ(labelText("canvasCrearGear", 10), creation::moneyText(c.cashAfter)) << what;
        EXPECT_EQ(labelText("canvasCrearGear", 15), creation::moneyText(c.creditAfter)) << what;
        EXPECT_EQ(field("canvasCrearGear", c.field), c.fieldAfter) << what;
        ui::Node& refusal = node(refusals[c.field]);
        EXPECT_EQ(refusal.shown, c.refusal != nullptr) << what;
        if (c.refusal) {
            EXPECT_EQ(refusal.text, c.refusal) << what;
        }
        // The other field is untouched, and a price put right pays and clears the refusal.
        EXPECT_FALSE(node(refusals[1 - c.field]).shown) << what;
        typeInto("canvasCrearGear", c.field, "");
        press("canvasCrearGear", 6 + c.field);
        EXPECT_FALSE(refusal.shown) << what;
    }
    // Only the two pay fields pay: another number reads no field, even a vehicle field.
    const Wizard::Budgets before = budgets();
    typeInto("canvasCrearGearVehicle", 0, "100");
    call("comprarGearCash", 2);
    EXPECT_EQ(budgets().puntosDebito, before.puntosDebito);
    EXPECT_EQ(budgets().puntosResources, before.puntosResources);
    EXPECT_EQ(field("canvasCrearGearVehicle", 0), "100");
}

TEST_F(GearSteps, EachTabShowsItsPanelMarksItsButtonAndTakesTheNewEntriesOfItsList) {
    struct Case {
        const char* handler;
        const char* panel;
        const char* add; // the tab's add button, or nullptr for the vehicle tab
        ListId list;
        const char* container;
    } cases[] = {
        {"abrirGearRange", "canvasCrearGearRange", "padreRangedAdd", ListId::Ranged, "padreRanged"},
        {"abrirGearMelee", "canvasCrearGearMelee", "padreMeleeAdd", ListId::Melee, "padreMelee"},
        {"abrirGearArmor", "canvasCrearGearArmor", "padreArmorAdd", ListId::Armor, "padreArmor"},
        {"abrirGearAugmentations", "canvasCrearGearAugmentations", "padreAugmentationAdd",
         ListId::Augmentations, "padreAugmentation"},
        {"abrirGearVehicle", "canvasCrearGearVehicle", nullptr, ListId::Ranged, ""},
        {"abrirGearOthers", "canvasCrearGearOthers", "padreOtherGearAdd", ListId::OtherGear,
         "padreOtherGear"},
    };
    EXPECT_TRUE(node("gearNoTabHint").shown);
    for (int tab = 0; tab < 6; ++tab) {
        const Case& c = cases[tab];
        press("canvasCrearGear", tab);
        for (int t = 0; t < 6; ++t) {
            const ui::Colour expected = t == tab ? ui::Colour{1, 0, 0, 1} : ui::kWhite;
            EXPECT_TRUE(ui::sameColour(
                widget("canvasCrearGear", ui::Kind::Button, t).traits().colour, expected))
                << c.handler << " button " << t;
            EXPECT_EQ(shown(cases[t].panel), t == tab) << c.handler << " " << cases[t].panel;
        }
        EXPECT_FALSE(node("gearNoTabHint").shown);
        if (!c.add) continue;
        ui::Node& hint = node(std::string(c.container) + "Hint");
        EXPECT_TRUE(hint.shown) << c.container;
        press(c.add, 0);
        EXPECT_FALSE(hint.shown) << c.container;
        ASSERT_EQ(records(c.list).size(), 1u) << c.handler;
        EXPECT_EQ(node(c.container).children.size(), 1u);
        EXPECT_EQ(node(std::string(lists::descriptor(c.list).prefix) + "0").parent,
                  &node(c.container));
    }
    // Nothing went to the sheet's containers.
    EXPECT_TRUE(node("padreWeaponRanged").children.empty());
    EXPECT_TRUE(node("padreArmorPersonaje").children.empty());
}

TEST_F(GearSteps, GearVehicleAndContactsSurviveGoingBackAndForwardAndEntriesMatchRecords) {
    press("canvasCrearGear", 0);
    press("padreRangedAdd", 0);
    press("padreRangedAdd", 0);
    // The second weapon edited with the sheet's editor, opened from its card.
    press("Ranged1", 0);
    ASSERT_TRUE(shown("canvasPersonajeWeaponRangedMod"));
    type("canvasPersonajeWeaponRangedMod", {"Hollis Carbine", "7", "-1", "8", "9", "0", "0", "20"});
    apply("canvasPersonajeWeaponRangedMod");
    press("canvasCrearGear", 2);
    press("padreArmorAdd", 0);
    press("Armor0", 0);
    type("canvasPersonajeArmorMod", {"Padded Vest", "6", "light"});
    apply("canvasPersonajeArmorMod");
    press("canvasCrearGear", 4);
    typeInto("canvasCrearGearVehicle", 0, "Mule Van");
    typeInto("canvasCrearGearVehicle", 2, "90");
    press("canvasCrearGear", 1); // the vehicle fields are read whichever tab is shown

    call("siguienteGear");
    EXPECT_TRUE(shown("canvasCrearContacto"));
    EXPECT_FALSE(shown("canvasCrearGear"));
    EXPECT_FALSE(ui::Tree::onScreen(node("canvasCrearGearMelee")));
    EXPECT_EQ(gm().session().character.listaVehiculo, (Texts{"Mule Van", "", "90", "", "", ""}));
    EXPECT_TRUE(node("padreContactosCrearHint").shown);
    press("padreContactosCrearAdd", 0);
    EXPECT_FALSE(node("padreContactosCrearHint").shown);
    press("Contacto0", 0);
    type("canvasPersonajeContactoMod", {"Ines Okafor", "Fixer", "3"});
    apply("canvasPersonajeContactoMod");

    // Back to the gear step, back to the karma step, and forward twice.
    for (int round = 0; round < 2; ++round) {
        call("atrasContacto");
        ASSERT_TRUE(shown("canvasCrearGear"));
        EXPECT_EQ(labelText("canvasCrearGear", 10), "8,000");
        expectEntriesMatchRecords(ListId::Ranged, "padreRanged");
        expectEntriesMatchRecords(ListId::Armor, "padreArmor");
        EXPECT_EQ(field("canvasCrearGearVehicle", 0), "Mule Van");
        call("atrasGear");
        EXPECT_TRUE(shown("canvasCrearCosteAdv"));
        EXPECT_FALSE(shown("canvasCrearGear"));
        // The karma step's Next enters the gear step.
        next("canvasCrearCosteAdv");
        ASSERT_TRUE(shown("canvasCrearGear"));
        call("siguienteGear");
        ASSERT_TRUE(shown("canvasCrearContacto"));
        expectEntriesMatchRecords(ListId::Contacts, "padreContactosCrear");
    }
    EXPECT_EQ(records(ListId::Ranged).size(), 2u);
    EXPECT_EQ(records(ListId::Ranged)[1][0], "Hollis Carbine");
    EXPECT_EQ(records(ListId::Armor),
              (storage::CharacterFile::Records{{"Padded Vest", "6", "light"}}));
    EXPECT_EQ(records(ListId::Contacts),
              (storage::CharacterFile::Records{{"Ines Okafor", "Fixer", "3"}}));
    // An editor opened after the rebuild edits the entry it was opened from.
    press("Contacto0", 0);
    EXPECT_EQ(inputs("canvasPersonajeContactoMod", 3), (Texts{"Ines Okafor", "Fixer", "3"}));
}

TEST_F(GearSteps, EnteringTheGearStepShowsTheListsAsTheyAreNow) {
    press("canvasCrearGear", 2);
    press("padreArmorAdd", 0);
    press("padreArmorAdd", 0);
    call("siguienteGear");
    // Whatever changed the lists meanwhile, the step shows their records, each once.
    records(ListId::Armor) = {{"Field Jacket", "4", ""}};
    records(ListId::Melee) = {{"Shock Baton", "", "6", "0"}, {"Hatchet", "", "5", "0"}};
    call("atrasContacto");
    expectEntriesMatchRecords(ListId::Armor, "padreArmor");
    expectEntriesMatchRecords(ListId::Melee, "padreMelee");
    EXPECT_EQ(labelText("Armor0", 0), "Field Jacket");
    EXPECT_EQ(labelText("Melee1", 0), "Hatchet");
    EXPECT_FALSE(node("padreMeleeHint").shown);
    records(ListId::Armor) = {};
    call("siguienteGear");
    call("atrasContacto");
    EXPECT_TRUE(node("padreArmor").children.empty());
    EXPECT_TRUE(node("padreArmorHint").shown);
}

TEST_F(GearSteps, AFailedFinishStaysOnTheContactsStepAsItWasAndWritesNoRosterLine) {
    call("siguienteGear");
    press("padreContactosCrearAdd", 0);
    const auto before = gm().session().character.personajeLista;
    const auto contacts = records(ListId::Contacts);
    // The data directory can no longer be written: it lies under a plain file.
    writeFile("blocker", "");
    app.platform.dataDirectory = dir / "blocker" / "data";
    std::vector<std::string> logged;
    app.platform.log.setSink([&logged](std::string_view line) { logged.emplace_back(line); });

    press("canvasCrearContacto", 2); // Finish, then Finish on the review it shows
    press("canvasRevision", 1);
    EXPECT_TRUE(shown("canvasCrearContacto"));
    EXPECT_TRUE(shown("canvasCrearPersonaje2"));
    EXPECT_FALSE(shown("canvasPersonaje"));
    EXPECT_TRUE(shown("canvasMensaje"));
    EXPECT_EQ(labelText("canvasMensaje", 0), "The character could not be saved");
    EXPECT_EQ(gm().session().character.personajeLista, before);
    EXPECT_EQ(records(ListId::Contacts), contacts);
    expectEntriesMatchRecords(ListId::Contacts, "padreContactosCrear");
    EXPECT_EQ(readFile("personajes.data"), "Kestrel\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "Wren Halloway.data"));
    // It was the save that failed: the character itself was whole.
    EXPECT_NE(std::find_if(logged.begin(), logged.end(),
                           [](const std::string& line) {
                               return line.rfind("Could not save Wren Halloway.data", 0) == 0;
                           }),
              logged.end());
}

TEST_F(GearSteps, HandlersOutsideTheirStepChangeNothing) {
    press("canvasCrearGear", 2);
    press("padreArmorAdd", 0);
    typeInto("canvasCrearGear", 0, "700");
    typeInto("canvasCrearGearVehicle", 0, "Mule Van");
    struct Call {
        const char* handler;
        std::optional<int> arg;
    } calls[] = {{"comprarGearCash", 0},   {"comprarGearCash", 1},  {"abrirGearRange", {}},
                 {"abrirGearMelee", {}},   {"abrirGearArmor", {}},  {"abrirGearAugmentations", {}},
                 {"abrirGearVehicle", {}}, {"abrirGearOthers", {}}, {"siguienteGear", {}},
                 {"atrasGear", {}},        {"atrasContacto", {}},   {"siguienteContactos", {}}};
    const char* panels[] = {"canvasCrearCosteAdv",  "canvasCrearGear",      "canvasCrearContacto",
                            "canvasCrearGearRange", "canvasCrearGearArmor", "canvasCrearPersonaje2",
                            "canvasPersonaje",      "canvasMenuPrincipal",  "canvasMensaje"};
    // Each step in turn is the one on screen (the karma step, gone back to; then none at all,
    // the app started again on the main menu); the handlers of the other steps must leave
    // everything as it is.
    for (const char* onScreen : {"canvasCrearCosteAdv", ""}) {
        if (std::string(onScreen).empty()) {
            restart();
            ASSERT_TRUE(shown("canvasMenuPrincipal"));
        } else {
            call("atrasGear");
            ASSERT_TRUE(shown(onScreen));
        }
        std::vector<bool> shownBefore;
        for (const char* p : panels)
            shownBefore.push_back(shown(p));
        const auto general = gm().session().character.personajeLista;
        const std::int32_t cash = budgets().puntosResources;
        const std::string paying = field("canvasCrearGear", 0);
        const std::size_t armor = records(ListId::Armor).size();
        const std::size_t armorEntries = node("padreArmor").children.size();
        const ui::Colour armorTab = widget("canvasCrearGear", ui::Kind::Button, 2).traits().colour;
        for (const Call& c : calls) {
            call(c.handler, c.arg ? ui::Argument(*c.arg) : ui::Argument());
            for (std::size_t i = 0; i < std::size(panels); ++i)
                EXPECT_EQ(shown(panels[i]), shownBefore[i]) << c.handler << " " << panels[i];
            EXPECT_EQ(budgets().puntosResources, cash) << c.handler;
            EXPECT_EQ(field("canvasCrearGear", 0), paying) << c.handler;
            EXPECT_TRUE(gm().session().character.listaVehiculo.empty()) << c.handler;
            EXPECT_EQ(records(ListId::Armor).size(), armor) << c.handler;
            EXPECT_EQ(node("padreArmor").children.size(), armorEntries) << c.handler;
            EXPECT_EQ(gm().session().character.personajeLista, general) << c.handler;
            EXPECT_TRUE(ui::sameColour(
                widget("canvasCrearGear", ui::Kind::Button, 2).traits().colour, armorTab))
                << c.handler;
        }
        if (!std::string(onScreen).empty()) {
            EXPECT_EQ(cash, 8000);
            EXPECT_EQ(paying, "700");
            EXPECT_EQ(armor, 1u);
            EXPECT_TRUE(ui::sameColour(armorTab, ui::Colour{1, 0, 0, 1}));
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "Wren Halloway.data"));
    EXPECT_EQ(readFile("personajes.data"), "Kestrel\n");
}

TEST_F(GearSteps, ANewCharacterStartsBothStepsClean) {
    press("canvasCrearGear", 0);
    press("padreRangedAdd", 0);
    press("padreRangedAdd", 0);
    press("canvasCrearGear", 5);
    press("padreOtherGearAdd", 0);
    typeInto("canvasCrearGear", 0, "abc");
    press("canvasCrearGear", 6);
    typeInto("canvasCrearGear", 1, "40");
    typeInto("canvasCrearGearVehicle", 3, "12");
    call("siguienteGear");
    press("padreContactosCrearAdd", 0);

    // The character left, step by step back to the role step and discarded there, and a new
    // one begun: its gear and contacts steps start clean.
    for (const char* step :
         {"canvasCrearContacto", "canvasCrearGear", "canvasCrearCosteAdv", "canvasCualidades",
          "canvasCrearSpell", "canvasCrearSkill", "canvasResume", "canvasPrioridades",
          "canvasCrearHistoria", "canvasDefineRole2"}) {
        ASSERT_TRUE(shown(step)) << step;
        pressAnswering(step, "Back");
    }
    ASSERT_TRUE(shown("canvasMenuPrincipal"));
    ASSERT_NO_FATAL_FAILURE(WizardBuilder(app, "Sable").toStep(kRoleStep));
    for (ListId list : {ListId::Ranged, ListId::Melee, ListId::Armor, ListId::Augmentations,
                        ListId::OtherGear, ListId::Contacts}) {
        const std::string container(lists::descriptor(list).wizard[0].container);
        EXPECT_TRUE(records(list).empty()) << container;
        EXPECT_TRUE(node(container).children.empty()) << container;
        EXPECT_EQ(node(container).height, 0) << container;
        EXPECT_TRUE(node(container + "Hint").shown) << container;
    }
    EXPECT_TRUE(gm().session().character.listaVehiculo.empty());
    for (int k = 0; k < ui::Tree::count(node("canvasCrearGearVehicle"), ui::Kind::Input); ++k)
        EXPECT_EQ(field("canvasCrearGearVehicle", k), "");
    EXPECT_EQ(field("canvasCrearGear", 0), "");
    EXPECT_EQ(field("canvasCrearGear", 1), "");
    EXPECT_FALSE(node("payRefusedCash").shown);
    for (int t = 0; t < 6; ++t)
        EXPECT_TRUE(ui::sameColour(widget("canvasCrearGear", ui::Kind::Button, t).traits().colour,
                                   ui::kWhite));
    EXPECT_FALSE(node("canvasCrearGearRange").shown);
    EXPECT_FALSE(node("canvasCrearGearOthers").shown);
    EXPECT_TRUE(node("gearNoTabHint").shown);
}

// The same steps reached through the whole wizard, as a player walks it.
class GearWizard : public WizardFixture {
  protected:
    void walkToGear(const std::string& character) {
        walkToAttributes(character);
        choose("canvasResume", 0, 1);
        choose("canvasResume", 1, 1);
        for (std::size_t i = 0; i < 7; ++i)
            plus(i, i < 6 ? 3 : 2);
        for (const char* step : {"canvasResume", "canvasCrearSkill", "canvasCrearSpell",
                                 "canvasCualidades", "canvasCrearCosteAdv"})
            next(step);
        ASSERT_TRUE(shown("canvasCrearGear"));
    }
    // A step's Next answers its question Go on; Finish goes through the review.
    void tap(const std::string& panel, const std::string& caption) {
        if (caption == "Finish") return finish();
        ui::input::press(*app.dispatcher, buttonCalled(panel, caption));
        if (caption == "Next") goOn();
    }
};

TEST_F(GearWizard, FinishingSavesListsTheCharacterStartsTheTimedSaveAndOpensTheSheet) {
    walkToGear("Wren");
    tap("canvasCrearGear", "Armor");
    tap("canvasCrearGearArmor", "Add armor");
    // Back to the karma step and forward: the armor is shown once, from its record.
    back("canvasCrearGear");
    next("canvasCrearCosteAdv");
    ASSERT_EQ(node("padreArmor").children.size(), 1u);
    tap("canvasCrearGear", "Next");
    tap("canvasCrearContacto", "Add contact");
    tap("canvasCrearContacto", "Finish");

    EXPECT_FALSE(shown("canvasCrearPersonaje2"));
    EXPECT_TRUE(shown("canvasPersonaje"));
    EXPECT_TRUE(shown("canvasPersonajePerDesCon"));
    EXPECT_TRUE(shown("canvasPersonajePerData"));
    EXPECT_FALSE(shown("canvasPersonajeContactos"));
    EXPECT_EQ(readFile("personajes.data"), "Kestrel\nWren\n");
    EXPECT_TRUE(std::filesystem::exists(dir / "Wren.data"));
    // Each entry once, on the sheet.
    EXPECT_TRUE(node("padreArmor").children.empty());
    EXPECT_TRUE(node("padreContactosCrear").children.empty());
    EXPECT_EQ(node("Armor0").parent, &node("padreArmorPersonaje"));
    EXPECT_EQ(node("Contacto0").parent, &node("padreContactosPersonaje"));
    // The timed save runs.
    app.platform.scheduler.advance(60);
    EXPECT_EQ(app.platform.log.count("Guardando"), 1);
}

// Back from the gear step to the priorities: every step on the way, in order.
constexpr const char* kBackToPriorities[] = {"canvasCrearGear",  "canvasCrearCosteAdv",
                                             "canvasCualidades", "canvasCrearSpell",
                                             "canvasCrearSkill", "canvasResume"};
constexpr const char* kForwardToGear[] = {"canvasPrioridades", "canvasResume",
                                          "canvasCrearSkill",  "canvasCrearSpell",
                                          "canvasCualidades",  "canvasCrearCosteAdv"};

TEST_F(GearWizard, TheCashAndTheGearItPaidForGoTogetherThroughThePriorities) {
    walkToGear("Wren");
    tap("canvasCrearGear", "Armor");
    tap("canvasCrearGearArmor", "Add armor");
    type("canvasCrearGear", 0, "1000");
    tap("canvasCrearGear", "Pay from cash");
    ASSERT_EQ(labelText("canvasCrearGear", 10), "5,000");
    // The same ranking again: nothing asked, everything kept, the cash spent still spent.
    for (const char* step : kBackToPriorities)
        back(step);
    for (const char* step : kForwardToGear) {
        askedNext(step);
        // A budget left over may be asked of; nothing is reset.
        EXPECT_EQ(question().find("reset"), std::string::npos) << step << ": " << question();
        goOn();
    }
    ASSERT_TRUE(shown("canvasCrearGear"));
    EXPECT_EQ(labelText("canvasCrearGear", 10), "5,000");
    EXPECT_EQ(gm().session().character.listaArmor.size(), 1u);
    EXPECT_EQ(widget("canvasResume", ui::Kind::Dropdown, 0).value, 1) << "the metatype kept";
    EXPECT_EQ(gm().wizard().attributeValues()[0], 4) << "the attributes kept";
    // Resources on another row: the new cash comes with the gear it paid for gone, once asked.
    for (const char* step : kBackToPriorities)
        back(step);
    rank({1, 2, 4, 5, 3});
    askedNext("canvasPrioridades");
    ASSERT_TRUE(shown("canvasConfirmar"));
    EXPECT_EQ(labelText("canvasConfirmar", 0),
              "These priorities reset the gear and what it cost. Go on?");
    call("confirmarBorrado");
    EXPECT_TRUE(shown("canvasResume"));
    EXPECT_TRUE(gm().session().character.listaArmor.empty());
    EXPECT_EQ(gm().wizard().budgets().puntosResources, 50000);
    EXPECT_EQ(gm().wizard().budgets().puntosSkill, 18);
    EXPECT_EQ(gm().wizard().attributeValues()[0], 4) << "the attribute budget did not change";
    for (const char* step : {"canvasResume", "canvasCrearSkill", "canvasCrearSpell",
                             "canvasCualidades", "canvasCrearCosteAdv"})
        next(step);
    EXPECT_EQ(labelText("canvasCrearGear", 10), "50,000");
    EXPECT_TRUE(node("padreArmor").children.empty());
}

TEST_F(GearWizard, CashBoughtWithKarmaThatPaidForGearTakesTheGearWithItGoingBack) {
    walkToGear("Wren");
    back("canvasCrearGear");
    tap("canvasCrearCosteAdv", "Attributes");
    call("sumarCash", 1);
    next("canvasCrearCosteAdv");
    tap("canvasCrearGear", "Armor");
    tap("canvasCrearGearArmor", "Add armor");
    type("canvasCrearGear", 1, "1500");
    tap("canvasCrearGear", "Pay from credit");
    ASSERT_EQ(labelText("canvasCrearGear", 15), "3,500");
    back("canvasCrearGear");
    // Undoing the stage would leave the credit it bought short of what it paid: asked first.
    askedBack("canvasCrearCosteAdv");
    ASSERT_NE(question().find("the gear goes too"), std::string::npos) << question();
    call("cancelarBorrado");
    EXPECT_TRUE(shown("canvasCrearCosteAdv"));
    EXPECT_EQ(gm().wizard().budgets().puntosKarma2, 45);
    askedBack("canvasCrearCosteAdv");
    call("confirmarBorrado");
    EXPECT_TRUE(shown("canvasCualidades"));
    EXPECT_TRUE(gm().session().character.listaArmor.empty());
    EXPECT_EQ(gm().wizard().budgets().puntosDebito, 0);
    EXPECT_EQ(gm().wizard().budgets().puntosResources, 6000);
    next("canvasCualidades");
    EXPECT_EQ(gm().wizard().budgets().puntosKarma2, 50);
}

TEST_F(GearWizard, FinishKeepsTheCashInHandAndTheWholeCreditOwed) {
    walkToGear("Wren");
    back("canvasCrearGear");
    tap("canvasCrearCosteAdv", "Attributes");
    call("sumarCash", 1);
    next("canvasCrearCosteAdv");
    EXPECT_EQ(labelText("canvasCrearGear", 15), "5,000");
    type("canvasCrearGear", 1, "1500");
    tap("canvasCrearGear", "Pay from credit");
    type("canvasCrearGear", 0, "1000");
    tap("canvasCrearGear", "Pay from cash");
    next("canvasCrearGear");
    // The review before Finish names the credit as the sheet will: what is left and what is owed.
    ui::input::press(*app.dispatcher, buttonCalled("canvasCrearContacto", "Finish"));
    ASSERT_TRUE(shown("canvasRevision")) << question();
    std::vector<std::string> rows;
    for (const auto& row : node("padreRevision").children)
        rows.push_back(ui::textOf(ui::labelOf(row.get(), 0)));
    for (const char* expected :
         {"Cash left: \u00a55,000", "Credit left: \u00a53,500", "Debt: \u00a55,000"})
        EXPECT_NE(std::find(rows.begin(), rows.end(), expected), rows.end()) << expected;
    press("canvasRevision", 1);
    // ¥5,000 of credit taken, ¥1,500 of it spent: ¥3,500 more in hand, and ¥5,000 owed.
    const auto read = storage::readCharacterFile(dir / "Wren.data");
    ASSERT_TRUE(read.file) << read.error;
    EXPECT_EQ(read.file->personajeLista[4], "8500");
    EXPECT_EQ(read.file->personajeLista[5], "5000");
    EXPECT_EQ(widget("canvasPersonajePerData", ui::Kind::Input, 5).text, "5000");
    EXPECT_EQ(labelText("canvasPersonajePerData", 5), "Debt");
}

TEST_F(GearWizard, ASecondCharacterStartsTheGearAndContactsStepsClean) {
    walkToGear("Wren");
    tap("canvasCrearGear", "Ranged");
    tap("canvasCrearGearRange", "Add ranged weapon");
    type("canvasCrearGear", 1, "x");
    tap("canvasCrearGear", "Pay from credit");
    tap("canvasCrearGear", "Vehicle");
    type("canvasCrearGearVehicle", 0, "Mule Van");
    tap("canvasCrearGear", "Next");
    tap("canvasCrearContacto", "Add contact");
    tap("canvasCrearContacto", "Finish");
    call("atrasPersonaje");

    walkToGear("Sable");
    EXPECT_TRUE(gm().session().character.listaWeaponRange.empty());
    EXPECT_TRUE(gm().session().character.listaContactos.empty());
    EXPECT_TRUE(gm().session().character.listaVehiculo.empty());
    EXPECT_TRUE(node("padreRanged").children.empty());
    EXPECT_TRUE(node("padreRangedHint").shown);
    EXPECT_EQ(widget("canvasCrearGear", ui::Kind::Input, 1).text, "");
    EXPECT_FALSE(node("payRefusedCredit").shown);
    EXPECT_EQ(widget("canvasCrearGearVehicle", ui::Kind::Input, 0).text, "");
    for (int t = 0; t < 6; ++t)
        EXPECT_TRUE(ui::sameColour(widget("canvasCrearGear", ui::Kind::Button, t).traits().colour,
                                   ui::kWhite));
    EXPECT_TRUE(node("gearNoTabHint").shown);
    tap("canvasCrearGear", "Next");
    EXPECT_TRUE(node("padreContactosCrear").children.empty());
}

} // namespace
