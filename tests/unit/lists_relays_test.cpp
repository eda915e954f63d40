// The relay components of list entries and monitor boxes: each cuts its entry's prefix, reads
// the rest as the index and sends its message with it; a rest that is no whole number sends
// nothing; a box turns red or green and sends +1 or -1. Then, through the whole app, a press
// reaching an entry whose index has no record.
#include <gtest/gtest.h>

#include "Scripts/lists/relays.h"
#include "tests/unit/lists_fixture.h"

namespace {

// A controller that records every whole number it receives, by method.
class Recorder {
  public:
    explicit Recorder(const std::vector<std::string>& methods) {
        for (const std::string& m : methods)
            table.add(m, ui::ArgKind::Int,
                      [this, m](const ui::Argument& a) { got.emplace_back(m, std::get<int>(a)); });
    }
    ui::HandlerTable table;
    std::vector<std::pair<std::string, int>> got;
};

ui::Node entryNamed(const std::string& name, const std::string& component) {
    ui::Node entry;
    entry.name = name;
    entry.ownTraits().relay = component;
    return entry;
}

struct IndexRelay {
    const char* component;
    const char* method;
    const char* prefix;
    const char* message;
};

// Every index relay, as the entries' controls invoke them.
constexpr IndexRelay kIndexRelays[] = {
    {"accesoRapidoScript", "modificar", "AccesoRapido", "abrirModificarAccesoRapido"},
    {"accesoRapidoScript", "lanzar", "AccesoRapido", "lanzarAccesoRapido"},
    {"accesoRapidoScript", "penalizador", "AccesoRapido", "cambioPenalizador"},
    {"armorScript", "modificarArmor", "Armor", "abrirModificarArmor"},
    {"augmentationScript", "modificarAugmentation", "Aumentos", "abrirModificarAugmentation"},
    {"contactosScript", "modificarOtherGear", "Contacto", "abrirModificarContacto"},
    {"cualidadScript", "modificarCualidad", "Qua", "abrirModificarCualidad"},
    {"otherGearScript", "modificarOtherGear", "OtherGear", "abrirModificarOtherGear"},
    {"skillScript", "modificarSkill", "Skill", "abrirModificarSkill"},
    {"skillScript", "lanzarSkill", "Skill", "lanzarSkill"},
    {"skillScript", "activarEspecializacion", "Skill", "abrirActivarEspeSkill"},
    {"spellScript", "modificarSpell", "Spell", "abrirModificarSpell"},
    {"spellScript", "lanzarSpell", "Spell", "lanzarSpell"},
    {"weaponMelee", "modificarMeleedWeapon", "Melee", "abrirModificarMeleedWeapon"},
    {"weaponMelee", "lanzarMeleeWeapon", "Melee", "lanzarMeleeWeapon"},
    {"weaponRangedScript", "modificarRangedWeapon", "Ranged", "abrirModificarRangedWeapon"},
    {"weaponRangedScript", "lanzarRangedWeapon", "Ranged", "lanzarRangedWeapon"},
};

TEST(IndexRelays, SendTheirMessageWithTheIndexAfterThePrefixWhateverItsDigits) {
    for (const IndexRelay& r : kIndexRelays) {
        SCOPED_TRACE(std::string(r.component) + "." + r.method);
        Recorder controller({r.message});
        for (const char* index : {"0", "7", "12", "1234567"}) {
            ui::Node entry = entryNamed(std::string(r.prefix) + index, r.component);
            EXPECT_TRUE(relays::run(entry, r.method, controller.table));
        }
        EXPECT_EQ(controller.got,
                  (std::vector<std::pair<std::string, int>>{
                      {r.message, 0}, {r.message, 7}, {r.message, 12}, {r.message, 1234567}}));
    }
}

TEST(IndexRelays, SendNothingWhenTheRestIsNoWholeNumber) {
    Recorder controller({"lanzarSkill", "abrirModificarCualidad"});
    for (const char* name : {"Skill", "Ski", "", "Skillx", "Skill7a", "Skill9999999999"}) {
        ui::Node entry = entryNamed(name, "skillScript");
        EXPECT_TRUE(relays::run(entry, "lanzarSkill", controller.table)) << name;
    }
    // The prefix is cut by its length alone: a quality is "Qua" and three characters go.
    ui::Node quality = entryNamed("Qua0", "cualidadScript");
    relays::run(quality, "modificarCualidad", controller.table);
    EXPECT_EQ(controller.got,
              (std::vector<std::pair<std::string, int>>{{"abrirModificarCualidad", 0}}));
    // A method the component does not have is refused.
    ui::Node skill = entryNamed("Skill1", "skillScript");
    EXPECT_FALSE(relays::run(skill, "lanzarSpell", controller.table));
}

TEST(IndexRelays, EveryRelayMethodIsOfferedForTheLayoutCheck) {
    for (const IndexRelay& r : kIndexRelays) {
        const auto methods = relays::methodsOf(r.component);
        EXPECT_NE(std::find(methods.begin(), methods.end(), r.method), methods.end()) << r.method;
    }
    EXPECT_EQ(relays::methodsOf("botonesCondiciona"),
              (std::vector<std::string_view>{"cambiarEstadoFisico", "cambiarEstadoStun",
                                             "cambiarEstadoMatrix"}));
    EXPECT_EQ(relays::methodsOf("character").size(), 2u);
}

TEST(BoxRelays, AGreenBoxTurnsRedAndARedOneGreenAnyOtherBoxDoesNothing) {
    constexpr ui::Colour kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kGrey{0.5, 0.5, 0.5, 1};
    struct Case {
        const char* method;
        const char* message;
        ui::Colour before;
        ui::Colour after;
        int sent; // 0: nothing sent
    } cases[] = {
        {"cambiarEstadoFisico", "modificarPenalizadorFisico", kGreen, kRed, 1},
        {"cambiarEstadoFisico", "modificarPenalizadorFisico", kRed, kGreen, -1},
        // A box beyond the monitor's size is no box of its track.
        {"cambiarEstadoStun", "modificarPenalizadorStun", kGrey, kGrey, 0},
        {"cambiarEstadoMatrix", "modificarPenalizadorMatrix", {0, 1, 0.000001, 1}, kRed, 1},
        {"cambiarEstadoMatrix", "modificarPenalizadorMatrix", {0, 0.99, 0, 1}, {0, 0.99, 0, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        ui::Tree tree;
        auto made = std::make_unique<ui::Node>();
        made->kind = ui::Kind::Button;
        made->ownTraits().relay = "botonesCondiciona";
        made->ownTraits().colour = c.before;
        ui::Node& box = tree.addChild(tree.root(), std::move(made));
        Recorder controller({c.message});
        EXPECT_TRUE(relays::run(tree, box, c.method, controller.table));
        EXPECT_TRUE(ui::sameColour(box.traits().colour, c.after));
        const std::vector<std::pair<std::string, int>> sent =
            c.sent == 0 ? std::vector<std::pair<std::string, int>>{}
                        : std::vector<std::pair<std::string, int>>{{c.message, c.sent}};
        EXPECT_EQ(controller.got, sent);
        // Without the tree a box cannot recolour itself, so it sends nothing either.
        EXPECT_TRUE(relays::run(box, c.method, controller.table));
        EXPECT_EQ(controller.got, sent);
    }
}

class RelaysInTheApp : public ListsFixture {};

TEST_F(RelaysInTheApp, APressOnTheLastOfManyEntriesReachesItsOwnRecord) {
    storage::CharacterFile kestrel = blankCharacter();
    for (int i = 0; i < 12; ++i)
        kestrel.listaSkills.push_back(
            {i == 10 ? "Pistols" : "Skill " + std::to_string(i), "0", "0", "False", "False"});
    openCharacter("Kestrel", kestrel);
    showOnScreen("canvasPersonajeSkill");
    relay("Skill10", "modificarSkill");
    EXPECT_EQ(gm().lists().editing(), 10);
    EXPECT_EQ(widget("canvasPersonajeSkillMod", ui::Kind::Input, 0).text, "Pistols");
}

TEST_F(RelaysInTheApp, APressOnAnEntryWhoseIndexHasNoRecordDoesNothing) {
    showOnScreen("canvasPersonajeWeaponMelee");
    call("crearNuevaMeleeWeapon");
    call("crearNuevaMeleeWeapon");
    call("cerrarEditor"); // the last one added opened its editor
    // A new list read in while the entries stay (the wizard replaces lists at its steps).
    records(lists::ListId::Melee) = {};
    relay("Melee1", "modificarMeleedWeapon");
    relay("Melee1", "lanzarMeleeWeapon");
    EXPECT_FALSE(node("canvasPersonajeWeaponMeleeMod").shown);
    EXPECT_FALSE(node("canvasLanzarDados").shown);
    EXPECT_TRUE(records(lists::ListId::Melee).empty());
}

} // namespace
