#pragma once
// The application's window: a portrait, phone-shaped, resizable window that draws the widget
// tree on the 540 x 960 layout canvas scaled uniformly to fit, letterboxed with the background
// colour, and drives the timed tasks with real time. At a larger text size the canvas is as
// much taller and scrolls up and down in the same place; the keyboard focus moves in reading
// order (Tab and the arrow keys), and what takes it is scrolled into view.

#include <QImage>
#include <QString>
#include <QWidget>
#include <memory>

#include "ui/dispatcher.h"
#include "ui/platform.h"
#include "ui/qt/theme.h"
#include "ui/tree.h"

namespace ui::qt {

class Clock;
class Renderer;
class CanvasScroll;

class Window : public QWidget {
  public:
    // 0.75 of the layout canvas.
    static constexpr int kDefaultWidth = 405;
    static constexpr int kDefaultHeight = 720;

    // Registers the embedded fonts if that was not done yet. The tree, dispatcher and platform
    // must outlive the window.
    Window(Tree& tree, Dispatcher& dispatcher, Platform& platform, QWidget* parent = nullptr);
    ~Window() override;

    // Applies every pending tree change to the widgets now (it happens by itself after each
    // handler; tests and shots call it to read the widgets at once). Until the first frame is
    // painted, lists have widgets only for the entries in their view (the margin around it
    // comes right after that frame); this makes the margins too.
    void sync();
    // The window as it looks now.
    QImage snapshot();
    // Saves snapshot() as a PNG. False when the file cannot be written.
    bool saveShot(const QString& path);

    // Whether real time drives the timed tasks (on at start). A scripted run in the window turns
    // it off, so that only its "wait" lines move the clock.
    void setRealTimeClock(bool on);
    bool realTimeClock() const;

    // The widget made for node, or nullptr while it has none (its panel never shown yet, or it
    // is a list entry scrolled far from the list's view).
    QWidget* widgetFor(const Node* node) const;
    std::size_t widgetCount() const;
    const Theme& theme() const;
    // Where the canvas is seen in the window (all of it at the layout's text size, a screen's
    // height of it at a larger one), and pixels per layout unit.
    QRect canvasGeometry() const;
    double pixelsPerUnit() const;
    // The canvas the widgets are drawn on (taller than canvasGeometry at a larger text size).
    QWidget* canvas() const { return canvas_; }
    // The player's text size, as the platform's display says it.
    void setTextScale(double scale);
    double textScale() const;
    // Scrolls the canvas, and any list holding the widget, so that it is seen.
    void reveal(QWidget* widget);

    // Delivers the Back key as a person pressing it does: a key event to the widget that has
    // the keyboard focus (or the window), which passes it up to the window unless it uses it.
    void pressBack();

  protected:
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void placeCanvas();
    void showCard(QWidget* card);

    Platform& platform_;
    CanvasScroll* scroll_;
    QWidget* canvas_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Clock> clock_;
    bool painted_ = false;
};

} // namespace ui::qt
