#pragma once
// The whole app with a hand on the wizard: naming a character, typing, choosing and pressing a
// step's Back and Next as a player would.

#include "tests/unit/app_fixture.h"

#include "ui/widgets.h"

class WizardFixture : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        writeFile("personajes.data", "Kestrel\n");
        writeFile("Kestrel.data", "");
        start();
    }

    // New character on the main menu, the name typed, Create pressed.
    void name(const std::string& text) {
        press("canvasMenuPrincipal", 0);
        type("canvasCrearPersonaje", 0, text);
        ui::input::press(*app.dispatcher, buttonCalled("canvasCrearPersonaje", "Create"));
    }
    void type(const std::string& target, int k, const std::string& text) {
        ASSERT_TRUE(ui::input::type(app.tree, widget(target, ui::Kind::Input, k), text));
    }
    void choose(const std::string& target, int k, int n) {
        ASSERT_TRUE(
            ui::input::choose(app.tree, *app.dispatcher, widget(target, ui::Kind::Dropdown, k), n));
    }
    // The button of `step` showing `text` ("Back", "Next", "Create", "+").
    ui::Node& buttonCalled(const std::string& step, const std::string& text, int nth = 0) {
        ui::Node* found = nullptr;
        ui::forEachOfKind(node(step), ui::Kind::Button, [&](ui::Node& b) {
            if (!found && b.text == text && nth-- == 0) found = &b;
        });
        EXPECT_NE(found, nullptr) << step << " has no button " << text;
        return *found;
    }
    // Next and Back as a player who answers the step's question (a budget left over, the
    // character discarded) with its confirming choice; askedNext and askedBack leave it open.
    void next(const std::string& step) {
        askedNext(step);
        goOn();
    }
    void back(const std::string& step) {
        askedBack(step);
        goOn();
    }
    void askedNext(const std::string& step) {
        ui::input::press(*app.dispatcher, buttonCalled(step, "Next"));
    }
    void askedBack(const std::string& step) {
        ui::input::press(*app.dispatcher, buttonCalled(step, "Back"));
    }
    // The question on screen, or empty; and its confirming choice pressed when one is asked.
    std::string question() {
        return node("canvasConfirmar").shown ? labelText("canvasConfirmar", 0) : std::string();
    }
    void goOn() {
        if (node("canvasConfirmar").shown) press("canvasConfirmar", 1);
    }
    // The contacts step's Finish, through the review it shows first.
    void finish() {
        ui::input::press(*app.dispatcher, buttonCalled("canvasCrearContacto", "Finish"));
        ASSERT_TRUE(node("canvasRevision").shown);
        press("canvasRevision", 1);
    }
    // Attribute i's plus (or minus) button, pressed `times` times.
    void plus(std::size_t i, int times = 1) {
        for (int t = 0; t < times; ++t)
            ui::input::press(*app.dispatcher,
                             buttonCalled("canvasResume", "+", static_cast<int>(i)));
    }
    void minus(std::size_t i) {
        ui::input::press(*app.dispatcher,
                         buttonCalled("canvasResume", "\u2212", static_cast<int>(i)));
    }

    // From the main menu to the attributes step: role, history, and rows A to E holding
    // metatype, attributes, magic, skills and resources.
    void walkToAttributes(const std::string& character = "Wren") {
        name(character);
        type("canvasDefineRole2", 0, "Night courier");
        type("canvasDefineRole2", 1, "Runs sealed parcels\nacross the river");
        next("canvasDefineRole2");
        type("canvasCrearHistoria", 0, "Wren Halloway");
        type("canvasCrearHistoria", 1, "27");
        next("canvasCrearHistoria");
        rank({1, 2, 4, 3, 5});
        next("canvasPrioridades");
    }
    void rank(const std::array<int, 5>& values) {
        for (int r = 0; r < 5; ++r)
            choose("canvasPrioridades", r, values[static_cast<std::size_t>(r)]);
    }
    bool shown(const std::string& panel) { return node(panel).shown; }
    std::vector<std::string> options(const std::string& target, int k) {
        return widget(target, ui::Kind::Dropdown, k).traits().options;
    }
};
