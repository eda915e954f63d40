#pragma once
// A thumb-sized button: a caption, an optional picture, a look from the layout's style, and a
// long press (held for half a second, or a right click with a mouse) besides the plain press.

#include <QAbstractButton>
#include <QColor>
#include <QTimer>
#include <string>

#include "ui/qt/render_context.h"
#include "ui/qt/text_fit.h"

namespace ui::qt {

enum class ButtonLook {
    Plain,   // a raised surface with a border
    Primary, // the accent colour: the one action a panel is for
    Danger,  // red: deletes or discards
    Swatch,  // filled with its own colour (condition-monitor boxes, background choices)
    Card,    // a list entry's card: the whole entry is the press area
    Flat,    // no surface until pressed
    Tab,     // an item of a tab bar: flat, picture above caption, marked by its colour
    HitArea, // no caption and no picture: an invisible press area over an entry card
};

class TouchButton : public QAbstractButton {
    Q_OBJECT

  public:
    static constexpr int kLongPressMs = 500;

    TouchButton(RenderContext& context, QWidget* parent);
    void setLook(ButtonLook look);
    void setPicture(const std::string& picture);
    // A swatch's fill; on other looks a colour other than white marks the button (the
    // controller colours the chosen tab, for one).
    void setColour(const QColor& colour);
    void setFontName(const std::string& fontName);
    void setUnit(double pixelsPerUnit);
    // A condition-monitor box: when marked (filled red) it also carries a cross, so that a mark
    // never rests on colour alone.
    void setMonitorBox(bool monitorBox);
    // Whether it draws the cross now.
    bool showsMark() const;
    ButtonLook look() const { return look_; }
    // The caption as last painted: its pixel size and its text (which may end in an ellipsis).
    const FittedText& shownCaption() const { return shown_; }

  signals:
    // Held down for kLongPressMs (the press that would follow is dropped), or right-clicked.
    void longPressed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QSize sizeHint() const override;

  private:
    void holdElapsed();
    bool marked() const;
    QColor contentColour() const;
    void paintSurface(QPainter& painter, const QRectF& r);
    // paintSurface, from a picture of it kept for every button that looks the same.
    void drawSurface(QPainter& painter);
    void paintContent(QPainter& painter, const QRectF& r);

    RenderContext& context_;
    ButtonLook look_ = ButtonLook::Plain;
    std::string picture_;
    std::string fontName_;
    QColor colour_ = Qt::white;
    double unit_ = 1;
    QTimer hold_;
    bool longFired_ = false;
    bool monitorBox_ = false;
    FittedText shown_;
};

} // namespace ui::qt
