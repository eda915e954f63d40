#pragma once
// A whole app on the built-in layout, headless, over a fresh data directory: the controller is
// driven through the tree as a user would touch it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Scripts/creation/wizard_steps.h"
#include "Scripts/sheet/condition_monitors.h"
#include "Scripts/sheet/sheet_panels.h"
#include "app/app_context.h"
#include "storage/character_file.h"
#include "ui/user_input.h"
#include "ui/widgets.h"

// Lookups in a whole app's tree that say what is missing when a test reaches for it.
inline ui::Node& nodeNamed(ui::Tree& tree, const std::string& name) {
    ui::Node* n = tree.find(name);
    EXPECT_NE(n, nullptr) << name;
    return *n;
}
inline ui::Node& widgetOf(ui::Tree& tree, const std::string& target, ui::Kind kind, int k) {
    ui::Node* n = ui::Tree::widget(nodeNamed(tree, target), kind, k);
    EXPECT_NE(n, nullptr) << target << " " << ui::kindName(kind) << " " << k;
    return *n;
}
// The nth button of `panel` showing `text` ("Next", "Back", "+"), as a player finds it by its
// caption.
inline ui::Node& buttonShowing(ui::Tree& tree, const std::string& panel, const std::string& text,
                               int nth = 0) {
    ui::Node* found = nullptr;
    ui::forEachOfKind(nodeNamed(tree, panel), ui::Kind::Button, [&](ui::Node& b) {
        if (!found && b.text == text && nth-- == 0) found = &b;
    });
    EXPECT_NE(found, nullptr) << panel << " has no button " << text;
    return *found;
}

class AppFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        // The process id keeps two test runs at once (a sanitizer build beside a plain one) apart.
        dir = std::filesystem::temp_directory_path() /
              ("pocketsheet-test-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Builds the app on dataDir (the fixture's directory unless given) and runs start-up.
    void start(const std::filesystem::path& dataDir = {}) {
        const std::string error = buildApp(app, dataDir.empty() ? dir : dataDir, device);
        ASSERT_EQ(error, "");
        app.controller->start();
    }

    void writeFile(const std::string& name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary) << content;
    }
    std::string readFile(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // A character file with every section a sheet shows, all blank: 11 general entries, the 21
    // attribute rows at 0 and the six matrix fields. Tests fill in what they need.
    static storage::CharacterFile blankCharacter() {
        storage::CharacterFile c;
        c.personajeLista = std::vector<std::string>(11);
        c.listaMatrix = std::vector<std::string>(6);
        return c;
    }
    // Writes `file` as the character `name` in the data directory and opens it onto the sheet,
    // as its roster button does.
    void openCharacter(const std::string& name, const storage::CharacterFile& file) {
        ASSERT_TRUE(storage::writeCharacterFile(dir / (name + ".data"), file).ok);
        call("abrirFicheros", name);
        ASSERT_TRUE(app.controller->sheet().onScreen()) << name;
    }
    // Types `text` into personal data field k through the section's lock, as a player edits it.
    void editPersonalData(int k, const std::string& text) {
        call("modificarPersonalData");
        ASSERT_TRUE(
            ui::input::type(app.tree, widget("canvasPersonajePerData", ui::Kind::Input, k), text));
        call("modificarPersonalData");
    }
    // Whether the timed save runs: the virtual clock is moved on a period, and a save is logged.
    bool timedSaveRuns() {
        const auto before = app.platform.log.count("Guardando");
        app.platform.scheduler.advance(60);
        return app.platform.log.count("Guardando") > before;
    }
    // The option of the settings overlay's `method` ("cambiarFondo", "cambiarTextoFuente")
    // marked chosen when the player opens the settings; -1 when none is.
    static int chosenSetting(AppContext& on, const std::string& method) {
        EXPECT_EQ(on.controller->handlers().deliver("abrirAjustes", {}), ui::DeliverResult::Done);
        int chosen = -1;
        if (const ui::Node* settings = on.tree.find("canvasAjustes"))
            forEachButton(*settings, [&](const ui::Node& b) {
                if (b.traits().binding.method == method && b.traits().picture == "chosen" &&
                    b.traits().binding.arg)
                    chosen = *b.traits().binding.arg;
            });
        on.controller->handlers().deliver("cerrarAjustes", {});
        return chosen;
    }
    template <typename F> static void forEachButton(const ui::Node& n, const F& f) {
        if (n.kind == ui::Kind::Button) f(n);
        for (const auto& child : n.children)
            forEachButton(*child, f);
    }

    GameManager& gm() { return *app.controller; }
    // Delivers a handler by name, as a binding, a relay or a scripted run does.
    void call(const std::string& handler, ui::Argument arg = {}) {
        EXPECT_EQ(app.controller->handlers().deliver(handler, arg), ui::DeliverResult::Done)
            << handler;
    }
    ui::Node& node(const std::string& name) { return nodeNamed(app.tree, name); }
    ui::Node& widget(const std::string& target, ui::Kind kind, int k) {
        return widgetOf(app.tree, target, kind, k);
    }
    ui::Node& buttonCalled(const std::string& panel, const std::string& text, int nth = 0) {
        return buttonShowing(app.tree, panel, text, nth);
    }
    // The button of `panel` showing `text` pressed, and the question it asks (a budget left
    // over, a character discarded) answered with its confirming choice.
    void pressAnswering(const std::string& panel, const std::string& text) {
        ui::input::press(*app.dispatcher, buttonCalled(panel, text));
        if (node("canvasConfirmar").shown) press("canvasConfirmar", 1);
    }
    std::string labelText(const std::string& target, int k) {
        return widget(target, ui::Kind::Label, k).text;
    }
    void press(const std::string& target, int k) {
        ui::input::press(*app.dispatcher, widget(target, ui::Kind::Button, k));
    }
    std::vector<std::string> rosterLabels() {
        std::vector<std::string> out;
        for (auto& entry : node("padrePersonajes").children)
            out.push_back(ui::Tree::widget(*entry, ui::Kind::Label, 0)->text);
        return out;
    }

    // The node named `name` under `within`, found by walking its children as they are.
    static const ui::Node* childNamed(const ui::Node& within, const std::string& name) {
        if (within.name == name) return &within;
        for (const auto& child : within.children)
            if (const ui::Node* found = childNamed(*child, name)) return found;
        return nullptr;
    }
    // Sets monitor m's marks to v as its boxes' relay moves them: by the difference, through
    // the monitor's handler (the counter wraps, so any value is reached).
    void setMarks(std::size_t m, std::int32_t v) {
        const auto change =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(v) -
                                      static_cast<std::uint32_t>(gm().sheet().monitorMarks(m)));
        call(std::string(sheet::kMonitors[m].handler), change);
    }

    // The names of the wizard's panels and of the sheet's, in their tables' order.
    static std::vector<std::string> wizardPanels() {
        std::vector<std::string> out;
        for (const creation::WizardPanel& p : creation::kWizardPanels)
            out.emplace_back(p.panel);
        return out;
    }
    static std::vector<std::string> sheetPanels() {
        std::vector<std::string> out;
        for (const sheet::SheetPanel& p : sheet::kSheetPanels)
            out.emplace_back(p.name);
        return out;
    }

    std::filesystem::path dir;
    AppContext app;
    ui::Device device;
};
