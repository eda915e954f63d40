// Every panel at twice the text size: the text really larger, none of it cut that was whole at
// the layout's own size, nothing newly overlapping, and every control on a canvas that scrolls
// to it. The size is a setting applied at once and kept in a file of its own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

#include <map>
#include <set>

#include "tests/gui_app/screen_tour.h"
#include "ui/qt/label_view.h"
#include "ui/qt/list_view.h"
#include "ui/qt/touch_button.h"
#include "ui/widgets.h"

namespace {

struct Drawn {
    QString text;
    int pixels = 0;
    bool whole = true;
};

// The texts drawn on the canvas now, by widget.
std::map<QWidget*, Drawn> drawnTexts(QWidget& canvas) {
    canvas.grab(); // paints every widget, so the buttons measure their captions
    std::map<QWidget*, Drawn> out;
    for (QWidget* w : canvas.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&canvas)) continue;
        if (auto* label = dynamic_cast<ui::qt::LabelView*>(w)) {
            if (label->text().isEmpty() || label->spokenOnly()) continue;
            const QString shown = label->shownText();
            out[w] = {label->text(), label->shownPixelSize(), shown == label->text()};
        } else if (auto* button = dynamic_cast<ui::qt::TouchButton*>(w)) {
            const ui::qt::FittedText& shown = button->shownCaption();
            if (button->text().isEmpty() || shown.text.isEmpty()) continue;
            out[w] = {button->text(), shown.pixelSize, shown.text == button->text()};
        }
    }
    return out;
}

std::string describe(QWidget* w) {
    if (auto* label = dynamic_cast<ui::qt::LabelView*>(w))
        return "label \"" + label->text().toStdString() + "\"";
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return "button \"" + button->text().toStdString() + "\"";
    return w->metaObject()->className();
}

bool isDrawnControl(QWidget* w) {
    if (qobject_cast<QComboBox*>(w->parentWidget())) return false;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w) ||
           dynamic_cast<ui::qt::LabelView*>(w);
}

// Pairs of sibling widgets (texts and controls) that overlap.
std::set<std::pair<QWidget*, QWidget*>> overlaps(QWidget& canvas) {
    std::set<std::pair<QWidget*, QWidget*>> out;
    for (QWidget* parent : canvas.findChildren<QWidget*>()) {
        std::vector<QWidget*> kids;
        for (QObject* o : parent->children())
            if (auto* w = qobject_cast<QWidget*>(o);
                w && w->isVisibleTo(&canvas) && isDrawnControl(w) && !w->geometry().isEmpty())
                kids.push_back(w);
        for (std::size_t i = 0; i < kids.size(); ++i)
            for (std::size_t j = i + 1; j < kids.size(); ++j)
                if (kids[i]->geometry().intersects(kids[j]->geometry()))
                    out.insert({kids[i], kids[j]});
    }
    return out;
}

class TextSize : public tour::WindowWithCharacter {
  protected:
    void setScale(double scale) {
        app.platform.display.setTextScale(scale);
        window->sync();
        QApplication::processEvents();
        window->sync();
    }
};

TEST_F(TextSize, EveryPanelLaysOutAtTwiceTheTextSizeWithNothingCutOrOverlappingAndAllReachable) {
    tourEveryPanel([&](ui::Node&) {
        QWidget& canvas = *window->canvas();
        const std::map<QWidget*, Drawn> before = drawnTexts(canvas);
        const auto overlappingBefore = overlaps(canvas);
        setScale(2);
        EXPECT_NEAR(canvas.height(), 2 * window->canvasGeometry().height(), 1);

        const std::map<QWidget*, Drawn> after = drawnTexts(canvas);
        double grown = 0;
        for (const auto& [w, drawn] : after) {
            auto was = before.find(w);
            if (was == before.end()) continue; // made only now, in a taller list's view
            const std::string what = drawn.text.toStdString();
            if (was->second.whole) {
                EXPECT_TRUE(drawn.whole) << "cut at 200%: " << what;
            }
            EXPECT_GE(drawn.pixels, was->second.pixels) << "smaller at 200%: " << what;
            grown = std::max(grown, double(drawn.pixels) / std::max(1, was->second.pixels));
        }
        if (!after.empty()) {
            EXPECT_GE(grown, 1.5) << "no text grew";
        }

        for (const auto& pair : overlaps(canvas))
            EXPECT_TRUE(overlappingBefore.count(pair))
                << "overlap at 200%: " << pair.first->metaObject()->className() << " and "
                << pair.second->metaObject()->className();

        // Every control lies on the canvas, and inside its list's content: scrolling reaches it.
        for (QWidget* w : canvas.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&canvas) || !isDrawnControl(w) || w->size().isEmpty()) continue;
            // What lies in a list is reached by scrolling the list, the list by the canvas.
            QWidget* scrolled = w;
            for (QWidget* up = w->parentWidget(); up && up != &canvas; up = up->parentWidget())
                if (auto* list = dynamic_cast<ui::qt::ListView*>(up)) {
                    if (!list->content()->isAncestorOf(scrolled)) { // the empty list's hint
                        scrolled = list;
                        continue;
                    }
                    const QRect inList(scrolled->mapTo(list->content(), QPoint(0, 0)),
                                       scrolled->size());
                    EXPECT_TRUE(list->content()->rect().contains(inList))
                        << describe(w) << " at " << inList.y() << "+" << inList.height() << " of "
                        << list->content()->height();
                    scrolled = list;
                }
            const QRect onCanvas(scrolled->mapTo(&canvas, QPoint(0, 0)), scrolled->size());
            EXPECT_TRUE(canvas.rect().contains(onCanvas))
                << describe(w) << " at " << onCanvas.y() << "+" << onCanvas.height() << " of "
                << canvas.height();
        }
        setScale(1);
    });
}

TEST_F(TextSize, IsChosenOnTheSettingsAppliedAtOnceAndKeptInAFileOfItsOwn) {
    deliver("abrirAjustes");
    deliver("cambiarFondo", 1);
    auto* twice =
        qobject_cast<QAbstractButton*>(window->widgetFor(ui::buttonOf(&node("canvasAjustes"), 11)));
    ASSERT_NE(twice, nullptr);
    ASSERT_EQ(twice->text(), "200%");
    const int seen = window->canvasGeometry().height();
    twice->click();
    window->sync();
    EXPECT_EQ(window->textScale(), 2);
    EXPECT_NEAR(window->canvas()->height(), 2 * seen, 1);
    std::ifstream kept(dir / "textsize.data");
    std::string first, size;
    std::getline(kept, first);
    std::getline(kept, size);
    EXPECT_EQ(size, "200");
    // The settings file keeps its three lines.
    std::ifstream settings(dir / "info.data");
    std::string line;
    int lines = 0;
    while (std::getline(settings, line))
        ++lines;
    EXPECT_EQ(lines, 3);

    // The next start draws at the kept size before its first screen.
    window.reset();
    AppContext again;
    ui::qt::QtDevice otherDevice;
    ASSERT_EQ(buildApp(again, dir, otherDevice), "");
    again.controller->start();
    EXPECT_EQ(again.platform.display.textScale(), 2);
    ui::qt::Window next(again.tree, *again.dispatcher, again.platform);
    next.show();
    next.sync();
    EXPECT_NEAR(next.canvas()->height(), 2 * next.canvasGeometry().height(), 1);
}

} // namespace
