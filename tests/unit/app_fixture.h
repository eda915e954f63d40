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
#include "ui/user_input.h"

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

    GameManager& gm() { return *app.controller; }
    // Delivers a handler by name, as a binding, a relay or a scripted run does.
    void call(const std::string& handler, ui::Argument arg = {}) {
        EXPECT_EQ(app.controller->handlers().deliver(handler, arg), ui::DeliverResult::Done)
            << handler;
    }
    ui::Node& node(const std::string& name) {
        ui::Node* n = app.tree.find(name);
        EXPECT_NE(n, nullptr) << name;
        return *n;
    }
    ui::Node& widget(const std::string& target, ui::Kind kind, int k) {
        ui::Node* n = ui::Tree::widget(node(target), kind, k);
        EXPECT_NE(n, nullptr) << target << " " << ui::kindName(kind) << " " << k;
        return *n;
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
