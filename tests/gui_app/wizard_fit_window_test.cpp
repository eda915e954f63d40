// Every step of the wizard in each of the three fonts, walked as a player would with a long
// skill name on the way: every text in the font chosen, every caption drawn whole, a short one
// never broken over two lines, the tabs of a bar at one size, no text laid over another, and the
// header's name and step at the caption's size.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QScrollArea>
#include <QStringList>

#include <cmath>
#include <map>
#include <sstream>

#include "tests/gui_app/screen_tour.h"
#include "ui/qt/fonts.h"
#include "ui/qt/label_view.h"
#include "ui/qt/touch_button.h"
#include "ui/script/runner.h"

namespace {

// The walk: each `shot` line is a place where the screen is checked.
const char* const kWalk = R"(press canvasMenuPrincipal button 0
type canvasCrearPersonaje input 0 "Wren Halloway"
press canvasCrearPersonaje button 1
type canvasDefineRole2 input 0 "Night courier"
shot role
press canvasDefineRole2 button 1
shot history
press canvasCrearHistoria button 1
choose canvasPrioridades dropdown 0 1
choose canvasPrioridades dropdown 1 2
choose canvasPrioridades dropdown 2 4
choose canvasPrioridades dropdown 3 3
choose canvasPrioridades dropdown 4 5
shot priorities
press canvasPrioridades button 1
choose canvasResume dropdown 0 3
choose canvasResume dropdown 1 4
press canvasResume button 3
press canvasResume button 3
press canvasResume button 3
press canvasResume button 5
press canvasResume button 5
press canvasResume button 7
press canvasResume button 7
press canvasResume button 9
press canvasResume button 9
press canvasResume button 11
press canvasResume button 11
press canvasResume button 13
press canvasResume button 13
press canvasResume button 15
press canvasResume button 15
press canvasResume button 17
press canvasResume button 17
press canvasResume button 17
press canvasResume button 1
press canvasResume button 1
shot attributes
call siguienteAtributos
press canvasCrearSkill button 0
relay Skill0 modificarSkill
type canvasPersonajeSkillMod input 0 "Riverboat navigation by starlight"
type canvasPersonajeSkillMod input 1 "4"
press canvasPersonajeSkillMod button 0
shot skills
call siguienteSkill
shot spells
call siguienteSpell
shot qualities
call siguienteCualidades
shot karma
press canvasCrearCosteAdv button 0
shot karma_attributes
press canvasCrearCosteAdv button 1
shot karma_qualities
press canvasCrearCosteAdv button 2
shot karma_spells
press canvasCrearCosteAdv button 3
shot karma_skills
call siguienteKarma
shot gear
press canvasCrearGear button 0
shot gear_ranged
press canvasCrearGear button 4
shot gear_vehicle
call siguienteGear
shot contacts
call terminarCreacion
shot review
)";

const char* const kFonts[] = {"fuente1", "fuente2", "fuente3"};

int words(const QString& text) {
    return static_cast<int>(text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
}

// How many lines text takes in a box `width` wide, drawn in font at pixelSize.
int linesAt(QFont font, int pixelSize, const QString& text, int width) {
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, text);
    return static_cast<int>(std::lround(double(needed.height()) / metrics.lineSpacing()));
}

bool laidOver(QWidget* w) {
    if (qobject_cast<QAbstractButton*>(w)) {
        auto* button = dynamic_cast<ui::qt::TouchButton*>(w);
        // An entry's card and its bare press areas lie under its texts by design.
        return button && button->look() != ui::qt::ButtonLook::Card &&
               button->look() != ui::qt::ButtonLook::HitArea;
    }
    return dynamic_cast<ui::qt::LabelView*>(w) != nullptr;
}

class WizardFit : public tour::WindowWithCharacter, public ::testing::WithParamInterface<int> {
  protected:
    // Everything wrong with the text drawn now, one line each.
    std::vector<std::string> faults(const std::string& where) {
        QWidget& canvas = *window->canvas();
        canvas.grab(); // paints every widget, so the buttons measure their captions
        const double unit = canvas.width() / 540.0;
        std::vector<std::string> found;
        auto fault = [&](const QString& text, const std::string& why) {
            found.push_back(where + ": \"" + text.toStdString() + "\" " + why);
        };
        const QString family = ui::qt::makeFont(kFonts[GetParam()], 20, false).family();
        std::map<QWidget*, std::set<int>> tabSizes;
        for (QWidget* w : canvas.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&canvas) || w->size().isEmpty()) continue;
            if (auto* label = dynamic_cast<ui::qt::LabelView*>(w)) {
                if (label->text().isEmpty() || label->spokenOnly()) continue;
                const QString text = label->text();
                if (label->font().family() != family) fault(text, "is in another font");
                // What the player typed into an entry may end in an ellipsis; nothing else.
                bool typed = false;
                for (QWidget* up = label->parentWidget(); up && !typed; up = up->parentWidget())
                    typed = qobject_cast<QScrollArea*>(up) != nullptr;
                if (label->shownText() != text && !typed)
                    fault(text, "is cut");
                else if (words(text) <= 3 &&
                         linesAt(label->font(), label->shownPixelSize(), text, label->width()) > 1)
                    fault(text, "is broken over two lines");
            } else if (auto* button = dynamic_cast<ui::qt::TouchButton*>(w)) {
                const ui::qt::FittedText& shown = button->shownCaption();
                if (button->text().isEmpty() || shown.text.isEmpty()) continue;
                if (shown.text != button->text()) fault(button->text(), "is cut");
                // The caption's room: the button less its padding of 14 units each side.
                const int room = button->width() - static_cast<int>(std::lround(28 * unit));
                if (words(button->text()) <= 2 &&
                    linesAt(button->font(), shown.pixelSize, button->text(), room) > 1)
                    fault(button->text(), "is broken over two lines");
                if (button->look() == ui::qt::ButtonLook::Tab)
                    tabSizes[button->parentWidget()].insert(shown.pixelSize);
            }
        }
        for (const auto& [bar, sizes] : tabSizes)
            if (sizes.size() > 1) fault("tab bar", "has captions of different sizes");
        // Texts and controls beside each other never overlap.
        for (QWidget* parent : canvas.findChildren<QWidget*>()) {
            std::vector<QWidget*> kids;
            for (QObject* o : parent->children())
                if (auto* w = qobject_cast<QWidget*>(o);
                    w && w->isVisibleTo(&canvas) && !w->geometry().isEmpty() && laidOver(w))
                    kids.push_back(w);
            for (std::size_t i = 0; i < kids.size(); ++i)
                for (std::size_t j = i + 1; j < kids.size(); ++j)
                    if (kids[i]->geometry().intersects(kids[j]->geometry())) {
                        auto name = [](QWidget* w) {
                            if (auto* l = dynamic_cast<ui::qt::LabelView*>(w)) return l->text();
                            return qobject_cast<QAbstractButton*>(w)->text();
                        };
                        fault(name(kids[i]), "overlaps \"" + name(kids[j]).toStdString() + "\"");
                    }
        }
        // The header names the character and the step at the caption's size, or near it for a
        // long name in the widest font.
        ui::Node* header = app.tree.find("cabeceraCreacion");
        if (header && ui::Tree::onScreen(*header)) {
            auto* label = dynamic_cast<ui::qt::LabelView*>(
                window->widgetFor(ui::Tree::widget(*header, ui::Kind::Label, 0)));
            const int full = static_cast<int>(
                std::floor(0.85 * ui::qt::roleSize(ui::qt::TextRole::Caption) * unit));
            if (!label || label->shownPixelSize() < full)
                fault(label ? label->text() : QString("header"), "is drawn below its size");
        }
        return found;
    }
};

TEST_P(WizardFit, EveryStepFitsItsTextInTheFont) {
    deliver("cambiarTextoFuente", GetParam());
    std::vector<std::string> found;
    int checked = 0;
    script::Host host{app.tree,
                      *app.dispatcher,
                      app.platform,
                      [&](const std::string& where) {
                          window->sync();
                          QApplication::processEvents();
                          window->sync();
                          for (std::string& f : faults(where))
                              found.push_back(std::move(f));
                          ++checked;
                          return std::string();
                      },
                      [&] {
                          window->sync();
                          QApplication::processEvents();
                      },
                      {}};
    std::istringstream walk(kWalk);
    std::ostringstream out, err;
    ASSERT_EQ(script::run(walk, host, out, err), script::kPassed) << err.str();
    EXPECT_EQ(checked, 17) << "every step was reached";
    for (const std::string& f : found)
        ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Fonts, WizardFit, ::testing::Values(0, 1, 2));

} // namespace
