// Creating a character in the window, tap by tap: from New character on the main menu through
// every step of the wizard to the finished sheet, with a finger's clicks on the buttons the player
// sees and typing into the fields shown, then the stored file read back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/app_context.h"
#include "ui/qt/device_services.h"
#include "ui/qt/window.h"

namespace {

class WizardWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("pocketsheet-gui-wizard-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ASSERT_EQ(buildApp(app, dir, device), "");
        window = std::make_unique<ui::qt::Window>(app.tree, *app.dispatcher, app.platform);
        window->show();
        startApp(app);
        window->sync();
    }
    void TearDown() override {
        window.reset();
        std::filesystem::remove_all(dir);
    }

    // The nth button on screen inside `panel` whose caption is `caption`.
    ui::Node* buttonCalled(const std::string& panel, const std::string& caption, int nth = 0) {
        ui::Node* found = nullptr;
        std::function<void(ui::Node&)> walk = [&](ui::Node& n) {
            if (found || !n.shown) return;
            if (n.kind == ui::Kind::Button && n.text == caption && nth-- == 0) found = &n;
            for (auto& child : n.children)
                walk(*child);
        };
        walk(*app.tree.find(panel));
        return found;
    }

    // A finger on the middle of the widget drawn for `node`: whatever is drawn there takes the
    // click, so a covered button fails the test.
    void tapNode(ui::Node* node, const std::string& what) {
        ASSERT_NE(node, nullptr) << what;
        window->sync();
        QWidget* widget = window->widgetFor(node);
        ASSERT_NE(widget, nullptr) << what << " has no widget";
        ASSERT_TRUE(widget->isVisible()) << what;
        const QPoint centre = widget->mapTo(window.get(), widget->rect().center());
        QWidget* hit = window->childAt(centre);
        ASSERT_NE(hit, nullptr) << what;
        ASSERT_TRUE(hit == widget || widget->isAncestorOf(hit))
            << what << " is covered by " << hit->metaObject()->className();
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window.get(), centre));
        window->sync();
    }
    void tap(const std::string& panel, const std::string& caption, int nth = 0) {
        tapNode(buttonCalled(panel, caption, nth), panel + " \"" + caption + "\"");
    }
    // Types into input field k of a panel through its line or text editor.
    void typeInto(const std::string& panel, int k, const QString& text) {
        ui::Node* node = ui::Tree::widget(*app.tree.find(panel), ui::Kind::Input, k);
        ASSERT_NE(node, nullptr) << panel << " input " << k;
        window->sync();
        QWidget* widget = window->widgetFor(node);
        ASSERT_NE(widget, nullptr) << panel << " input " << k;
        tapNode(node, panel + " input");
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            line->selectAll();
            QTest::keyClicks(line, text);
        } else if (auto* area = qobject_cast<QPlainTextEdit*>(widget)) {
            QTest::keyClicks(area, text);
        } else {
            FAIL() << panel << " input " << k << " is no text field";
        }
        window->sync();
    }
    // Picks option n of dropdown k with the keyboard, as a player stepping through it would.
    void choose(const std::string& panel, int k, int n) {
        ui::Node* node = ui::Tree::widget(*app.tree.find(panel), ui::Kind::Dropdown, k);
        ASSERT_NE(node, nullptr) << panel << " dropdown " << k;
        window->sync();
        auto* box = qobject_cast<QComboBox*>(window->widgetFor(node));
        ASSERT_NE(box, nullptr) << panel << " dropdown " << k;
        box->setFocus();
        while (box->currentIndex() > n)
            QTest::keyClick(box, Qt::Key_Up);
        while (box->currentIndex() < n)
            QTest::keyClick(box, Qt::Key_Down);
        window->sync();
        ASSERT_EQ(node->value, n) << panel << " dropdown " << k;
    }
    bool shown(const std::string& panel) { return app.tree.find(panel)->shown; }
    // Back on a step and Next again, as a player checking what came before: the step left
    // keeps what was chosen on it.
    void backAndForth(const std::string& step, const std::string& before) {
        tap(step, "Back");
        ASSERT_TRUE(shown(before)) << step;
        tapNext(before);
        ASSERT_TRUE(shown(step)) << step;
    }
    // Next, and the question it asks, if any, answered Go on.
    void tapNext(const std::string& step) {
        tap(step, "Next");
        if (shown("canvasConfirmar")) tap("canvasConfirmar", "Go on");
    }
    std::vector<std::string> fileLines(const std::string& name) {
        std::ifstream in(dir / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::filesystem::path dir;
    AppContext app;
    ui::qt::QtDevice device;
    std::unique_ptr<ui::qt::Window> window;
};

TEST_F(WizardWindow, APlayerTapsFromTheMainMenuToTheFinishedSheet) {
    tap("canvasMenuPrincipal", "New character");
    typeInto("canvasCrearPersonaje", 0, "Wren");
    tap("canvasCrearPersonaje", "Create");
    ASSERT_TRUE(shown("canvasDefineRole2"));

    typeInto("canvasDefineRole2", 0, "Night courier");
    typeInto("canvasDefineRole2", 1, "Runs sealed parcels");
    // Back on the role step asks before the character goes; Cancel keeps it.
    tap("canvasDefineRole2", "Back");
    ASSERT_TRUE(shown("canvasConfirmar"));
    EXPECT_EQ(ui::Tree::widget(*app.tree.find("canvasConfirmar"), ui::Kind::Label, 0)->text,
              "Discard Wren?");
    tap("canvasConfirmar", "Cancel");
    ASSERT_TRUE(shown("canvasDefineRole2"));
    tap("canvasDefineRole2", "Next");
    typeInto("canvasCrearHistoria", 0, "Wren Halloway");
    typeInto("canvasCrearHistoria", 1, "27");
    tap("canvasCrearHistoria", "Next");
    backAndForth("canvasPrioridades", "canvasCrearHistoria");

    // Rows A to E: metatype, attributes, magic, skills, resources.
    const int ranks[] = {1, 2, 4, 3, 5};
    for (int row = 0; row < 5; ++row)
        choose("canvasPrioridades", row, ranks[row]);
    tap("canvasPrioridades", "Next");
    ASSERT_TRUE(shown("canvasResume"));
    backAndForth("canvasResume", "canvasPrioridades");

    choose("canvasResume", 0, 1);
    choose("canvasResume", 1, 1);
    // Twenty points on the six attributes in view: four each on the first two, three on the rest.
    for (int i = 0; i < 6; ++i)
        for (int t = 0; t < (i < 2 ? 4 : 3); ++t)
            tap("canvasResume", "+", i);
    tap("canvasResume", "Next");
    ASSERT_TRUE(shown("canvasCrearSkill"));
    backAndForth("canvasCrearSkill", "canvasResume");

    // The skill points are left: Next asks, naming them; Cancel stays.
    tap("canvasCrearSkill", "Next");
    ASSERT_TRUE(shown("canvasConfirmar"));
    EXPECT_EQ(ui::Tree::widget(*app.tree.find("canvasConfirmar"), ui::Kind::Label, 0)->text,
              "22 skill points unspent. Go on anyway?");
    tap("canvasConfirmar", "Cancel");
    ASSERT_TRUE(shown("canvasCrearSkill"));
    tapNext("canvasCrearSkill");
    ASSERT_TRUE(shown("canvasCrearSpell"));
    backAndForth("canvasCrearSpell", "canvasCrearSkill");
    tap("canvasCrearSpell", "Add spell");
    tapNext("canvasCrearSpell");
    ASSERT_TRUE(shown("canvasCualidades"));
    backAndForth("canvasCualidades", "canvasCrearSpell");
    tapNode(ui::Tree::widget(*app.tree.find("canvasCualidades"), ui::Kind::Toggle, 0),
            "the first quality");
    tapNext("canvasCualidades");
    ASSERT_TRUE(shown("canvasCrearCosteAdv"));
    backAndForth("canvasCrearCosteAdv", "canvasCualidades");
    tap("canvasCrearCosteAdv", "Attributes");
    tap("canvasCrearAtri2", "¥2,000 for 5 karma");
    tapNext("canvasCrearCosteAdv");
    ASSERT_TRUE(shown("canvasCrearGear"));
    backAndForth("canvasCrearGear", "canvasCrearCosteAdv");
    EXPECT_EQ(ui::Tree::widget(*app.tree.find("canvasCrearGear"), ui::Kind::Label, 10)->text,
              "8,000");

    // An armor bought, named and paid for.
    tap("canvasCrearGear", "Armor");
    tap("canvasCrearGearArmor", "Add armor");
    tapNode(ui::Tree::widget(*app.tree.find("Armor0"), ui::Kind::Button, 0), "the armor's card");
    ASSERT_TRUE(shown("canvasPersonajeArmorMod"));
    typeInto("canvasPersonajeArmorMod", 0, "Padded Vest");
    typeInto("canvasPersonajeArmorMod", 1, "6");
    tap("canvasPersonajeArmorMod", "Done");
    typeInto("canvasCrearGear", 0, "1500");
    tap("canvasCrearGear", "Pay from cash");
    EXPECT_EQ(ui::Tree::widget(*app.tree.find("canvasCrearGear"), ui::Kind::Label, 10)->text,
              "6,500");
    tap("canvasCrearGear", "Vehicle");
    typeInto("canvasCrearGearVehicle", 0, "Mule Van");
    tapNext("canvasCrearGear");

    ASSERT_TRUE(shown("canvasCrearContacto"));
    backAndForth("canvasCrearContacto", "canvasCrearGear");
    tap("canvasCrearContacto", "Add contact");
    tapNode(ui::Tree::widget(*app.tree.find("Contacto0"), ui::Kind::Button, 0),
            "the contact's card");
    typeInto("canvasPersonajeContactoMod", 0, "Ines Okafor");
    tap("canvasPersonajeContactoMod", "Done");
    // Finish shows the whole character first; its own Finish builds it.
    tap("canvasCrearContacto", "Finish");
    ASSERT_TRUE(shown("canvasRevision"));
    EXPECT_TRUE(shown("canvasCrearPersonaje2"));
    tap("canvasRevision", "Finish");

    // The finished character on its sheet, as an opened one shows.
    EXPECT_FALSE(shown("canvasCrearPersonaje2"));
    EXPECT_TRUE(shown("canvasPersonaje"));
    EXPECT_TRUE(shown("canvasPersonajePerData"));
    EXPECT_EQ(fileLines("personajes.data"), std::vector<std::string>{"Wren"});
    const auto lines = fileLines("Wren.data");
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[2], "Wren Halloway");
    EXPECT_EQ(lines[3], "27");
    EXPECT_EQ(lines[6], "6500");
    EXPECT_EQ(lines[7], "0");
    auto has = [&lines](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    EXPECT_TRUE(has("Light Sleeper"));
    EXPECT_TRUE(has("Padded Vest"));
    EXPECT_TRUE(has("Ines Okafor"));
    EXPECT_TRUE(has("Mule Van"));
    EXPECT_TRUE(has("Night courier: Runs sealed parcels"));
}

} // namespace
