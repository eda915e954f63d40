#pragma once
// The whole app in its window with one character, Kestrel, on the roster and open on the sheet,
// and a tour of every panel of the layout: each shown in turn over the panels it belongs to, so
// a check can read what a player (or a screen reader) would find on it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/app_context.h"
#include "ui/qt/device_services.h"
#include "ui/qt/window.h"

namespace tour {

// A character with an entry in most lists, as the screenshots use.
inline const char* const kKestrel =
    "1\n11\nMara Voss\n29\nElf\nAdept: 2 Magic\n2500\n0\nTall, grey coat, never smiles\n"
    "Bodyguard: quiet, careful\n\nBruised ribs\n4\n21\n5\n5\n4\n4\n5\n5\n4\n4\n3\n3\n2\n2\n4\n4\n"
    "3\n3\n2\n2\n0\n0\n4\n4\n9\n9\n9\n9\n8\n8\n5\n5\n7\n7\n6\n6\n8\n8\n10\n10\n9\n9\n5\n5\n1\n6\n"
    "1\n6\n2\n6\n2\nPadded coat\n12\nFire resistant\nHelmet\n2\n\n2\nReaction enhancer\n1\n2\n"
    "Second hand\n3\nEye implants\n0\n0.2\nLow-light\n0\n0\n0\n1\nLucky charm\n1\n8\n1\nPistols\n"
    "5\n9\nTrue\nFalse\n0\n0\n0\n6\nDirt bike\n4\n120\n8\n4\n2\n2\nPistols\n4\n5\n2\n0\n1\nDodge\n"
    "5\n3\n0\n0\n2\n6\nDeck\n3\n4\n5\n3\n4\n";

class WindowWithCharacter : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("pocketsheet-tour-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "personajes.data") << "Kestrel\nOld Tam\n";
        std::ofstream(dir / "Kestrel.data") << kKestrel;
        ASSERT_EQ(buildApp(app, dir, device), "");
        window = std::make_unique<ui::qt::Window>(app.tree, *app.dispatcher, app.platform);
        window->show();
        app.controller->start();
        window->sync();
    }
    void TearDown() override {
        window.reset();
        std::filesystem::remove_all(dir);
    }

    void deliver(const char* handler, ui::Argument arg = {}) {
        app.controller->handlers().deliver(handler, std::move(arg));
        window->sync();
        QApplication::processEvents();
        window->sync();
    }
    ui::Node& node(const char* name) {
        ui::Node* n = app.tree.find(name);
        EXPECT_NE(n, nullptr) << name;
        return *n;
    }

    // Shows `panel` as a player meets it: every panel around it shown, the panels beside each
    // of them hidden, unless it is an overlay, which shows over what is there.
    void showPanel(ui::Node& panel) {
        const bool overlay = panel.traits().style.find("overlay") != std::string::npos;
        for (ui::Node* n = &panel; n && n->parent; n = n->parent) {
            if (!overlay || n != &panel)
                for (auto& sibling : n->parent->children)
                    if (sibling.get() != n && sibling->kind == ui::Kind::Panel &&
                        sibling->traits().style.find("overlay") == std::string::npos)
                        app.tree.setShown(*sibling, false);
            app.tree.setShown(*n, true);
        }
        window->sync();
        QApplication::processEvents();
        window->sync();
    }

    // Every panel of the layout, in the tree's order.
    std::vector<ui::Node*> everyPanel() {
        std::vector<ui::Node*> panels;
        std::function<void(ui::Node&)> walk = [&](ui::Node& n) {
            if (n.kind == ui::Kind::Panel) panels.push_back(&n);
            for (auto& child : n.children)
                if (child->name != "plantillas") walk(*child);
        };
        walk(app.tree.root());
        return panels;
    }

    // Opens Kestrel and rolls Body, so the sheet's lists and the dice panel have something to
    // show; then shows each panel in turn and runs `check` on it.
    void tourEveryPanel(const std::function<void(ui::Node& panel)>& check) {
        deliver("abrirFicheros", std::string("Kestrel"));
        deliver("lanzarAtributos", 6);
        for (ui::Node* panel : everyPanel()) {
            SCOPED_TRACE(panel->name);
            showPanel(*panel);
            check(*panel);
        }
    }

    std::filesystem::path dir;
    AppContext app;
    ui::qt::QtDevice device;
    std::unique_ptr<ui::qt::Window> window;
};

} // namespace tour
