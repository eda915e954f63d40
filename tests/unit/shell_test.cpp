// Messages, quitting, the settings overlay and the roster buttons, driven through the layout.
#include "tests/unit/app_fixture.h"

#include "Scripts/lists/relays.h"
#include "text/lines.h"

namespace {

using Shell = AppFixture;

// Two messages are sent before one close: the second replaces the first in the same label, so a
// single press has to hide the overlay rather than bring "first" back.
TEST_F(Shell, AMessageOverlaysTheSheetAndClosingItLeavesTheSheetAsItWas) {
    start();
    // The sheet is put on screen by hand, with the main menu hidden, so that the last two checks
    // would notice a close that went back to the menu.
    app.tree.setShown(node("canvasMenuPrincipal"), false);
    app.tree.setShown(node("canvasPersonaje"), true);
    call("mostrarMensaje", "first");
    call("mostrarMensaje", "second");
    EXPECT_EQ(labelText("canvasMensaje", 0), "second");
    EXPECT_TRUE(node("canvasMensaje").shown);
    press("canvasMensaje", 0);
    EXPECT_FALSE(node("canvasMensaje").shown);
    EXPECT_TRUE(node("canvasPersonaje").shown);
    EXPECT_FALSE(node("canvasMenuPrincipal").shown);
}

// The press leaves a request that the device object reports, so the test can read it afterwards
// and the process runs on.
TEST_F(Shell, QuitAsksThePlatformToEnd) {
    start();
    press("canvasMenuPrincipal", 2);
    EXPECT_TRUE(device.quitRequested());
}

TEST_F(Shell, BackgroundChoicesPaintAndRewriteTheSettingsKeepingTheFont) {
    // The lines are a heading, the background and the font. Font 2 differs from the first-run
    // default of 1, so a rewrite that fell back to the default would show up in the comparison
    // below, where the heading "x" is also replaced.
    writeFile("info.data", "x\n0\n2\n");
    start();
    press("canvasMenuPrincipal", 1);
    EXPECT_TRUE(node("canvasAjustes").shown);
    press("canvasAjustes", 1);
    EXPECT_TRUE(ui::sameColour(node("imageFondo").traits().colour, ui::kBlack));
    EXPECT_EQ(plaintext::splitLines(readFile("info.data")),
              (std::vector<std::string>{"pocketsheet settings", "1", "2"}));
    press("canvasAjustes", 0);
    EXPECT_TRUE(ui::sameColour(node("imageFondo").traits().colour, ui::kWhite));
    EXPECT_EQ(plaintext::splitLines(readFile("info.data"))[1], "0");
    press("canvasAjustes", 5); // done
    EXPECT_FALSE(node("canvasAjustes").shown);
}

TEST_F(Shell, AFontChoiceRefitsEveryPanelButTheSettingsAndLeavesTheMainMenuShown) {
    start();
    press("canvasMenuPrincipal", 1);
    // A message is opened so that an overlay is on screen when the font changes; further down
    // canvasMensaje is expected to be hidden again.
    call("mostrarMensaje", "open");
    press("canvasAjustes", 4); // mono
    EXPECT_EQ(gm().shell().font(), "fuente3");
    for (const char* panel :
         {"canvasMenuPrincipal", "canvasCrearPersonaje", "canvasMensaje", "canvasMenuPersonaje"})
        EXPECT_EQ(widget(panel, ui::Kind::Label, 0).font, "fuente3") << panel;
    // Every label of every overlay, wizard panel and sheet panel, the editors that stand
    // outside the sheet's frame among them.
    std::vector<std::string> panels{"canvasConfirmar", "canvasConfirmarCopia"};
    // Both lists are joined to the two confirm overlays so that one loop covers them. A panel
    // without labels passes that loop with nothing compared.
    for (const auto& names : {wizardPanels(), sheetPanels()})
        panels.insert(panels.end(), names.begin(), names.end());
    for (const std::string& panel : panels)
        for (int k = 0; k < ui::Tree::count(node(panel), ui::Kind::Label); ++k)
            EXPECT_EQ(widget(panel, ui::Kind::Label, k).font, "fuente3") << panel << " " << k;
    // The settings panel keeps the empty font name it had at the start, which is why it is absent
    // from the list above.
    EXPECT_EQ(widget("canvasAjustes", ui::Kind::Label, 0).font, "");
    EXPECT_TRUE(node("canvasMenuPrincipal").shown);
    EXPECT_TRUE(node("canvasAjustes").shown);
    for (const char* panel : {"canvasMensaje", "canvasCrearPersonaje2", "canvasDefineRole2",
                              "canvasPersonaje", "canvasPersonajeSkill", "canvasLanzarDados"})
        EXPECT_FALSE(node(panel).shown) << panel;
    // The stored number is one lower than the one in the font's name: 2 stands for fuente3.
    EXPECT_EQ(plaintext::splitLines(readFile("info.data"))[2], "2");
}

TEST_F(Shell, AnUnknownFontNumberPicksTheSecondFontAndIsKept) {
    start();
    // 7 lies outside the choices 0 to 2. The font falls back to fuente2, but the file keeps the 7
    // itself and not the 1 that normally means that font.
    call("cambiarTextoFuente", 7);
    EXPECT_EQ(gm().shell().font(), "fuente2");
    EXPECT_EQ(plaintext::splitLines(readFile("info.data"))[2], "7");
}

TEST_F(Shell, RewritingTheRosterRebuildsEveryButtonFromTheList) {
    writeFile("personajes.data", "Ann\nBo\nCy\n");
    start();
    // The font is set before the rebuild, so buttons made afterwards have to take it up by
    // themselves; the last check of the test relies on this order.
    call("cambiarTextoFuente", 0);
    // Index 1 is "Bo", the middle name. Removing it makes a later entry move up, which removing
    // the last one would not show.
    gm().shell().removeFromRoster(gm().shell().roster()[1]);
    call("reescribirPersonajes");
    EXPECT_EQ(readFile("personajes.data"), "Ann\nCy\n");
    EXPECT_EQ(rosterLabels(), (std::vector<std::string>{"Ann", "Cy"}));
    // Button names follow the position in the list: Cy moves from Per2 to Per1, and a Per2 left
    // behind would be a button without an entry.
    EXPECT_EQ(labelText("Per1", 0), "Cy");
    EXPECT_FALSE(app.tree.exists("Per2"));
    // Rebuilt buttons keep the chosen font.
    EXPECT_EQ(widget("Per1", ui::Kind::Label, 0).font, "fuente1");
}

TEST_F(Shell, TheNameOverlayOpensEmptiedAndClosesWithoutChanges) {
    start();
    press("canvasMenuPrincipal", 0);
    EXPECT_TRUE(node("canvasCrearPersonaje").shown);
    // The typing has to succeed before the test goes on, because a field that was never filled
    // would let the final check for an empty text pass without proving anything.
    ASSERT_TRUE(
        ui::input::type(app.tree, widget("canvasCrearPersonaje", ui::Kind::Input, 0), "Ann"));
    press("canvasCrearPersonaje", 0);
    EXPECT_FALSE(node("canvasCrearPersonaje").shown);
    // The overlay was closed with "Ann" still typed in it, so the empty field seen after this
    // second opening shows that the old text is not carried over.
    press("canvasMenuPrincipal", 0);
    EXPECT_EQ(widget("canvasCrearPersonaje", ui::Kind::Input, 0).text, "");
}

TEST_F(Shell, AnEmptyRosterShowsAHintThatGoesWithTheFirstCharacter) {
    start();
    EXPECT_TRUE(node("rosterEmptyHint").shown);
    // The hint is checked after reescribirPersonajes has run on the changed list, once for a first
    // name and once for the last one going, so it must follow the list both ways.
    gm().shell().addToRoster("Ann");
    call("reescribirPersonajes");
    EXPECT_FALSE(node("rosterEmptyHint").shown);
    gm().shell().removeFromRoster("Ann");
    call("reescribirPersonajes");
    EXPECT_TRUE(node("rosterEmptyHint").shown);
}

TEST(CharacterRelay, SendsTheNameOnTheButtonAtTheMomentOfThePress) {
    ui::HandlerTable controller;
    std::vector<std::pair<std::string, std::string>> got;
    // Both handlers record into one list, in call order. The method pointer is captured by value
    // and points to a string literal, so it stays valid after the loop.
    for (const char* method : {"abrirFicheros", "abrirMenuPersonaje"})
        controller.add(method, ui::ArgKind::Text, [&got, method](const ui::Argument& a) {
            got.emplace_back(method, std::get<std::string>(a));
        });
    ui::Node entry;
    entry.ownTraits().relay = "character";
    auto name = std::make_unique<ui::Node>();
    name->kind = ui::Kind::Label;
    name->text = "Ann";
    entry.children.push_back(std::move(name));
    EXPECT_TRUE(relays::run(entry, "abrir", controller));
    // The label changes between the two presses. A relay that remembered the name from the first
    // run would send "Ann" again where "Bo" is expected.
    entry.children[0]->text = "Bo";
    EXPECT_TRUE(relays::run(entry, "abrirMenu", controller));
    // A method the relay cannot pass on gives false and runs neither handler, so the list below
    // still holds just two pairs.
    EXPECT_FALSE(relays::run(entry, "lanzarSkill", controller));
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{
                       {"abrirFicheros", "Ann"}, {"abrirMenuPersonaje", "Bo"}}));
}

} // namespace
