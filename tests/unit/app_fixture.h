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

    std::filesystem::path dir;
    AppContext app;
    ui::Device device;
};
