#pragma once
// Panels and groups: plain containers at their rect, optionally drawn as a card, a tab bar, a
// dimming veil or a section heading (the group's text); and the overlay, which dims the whole
// canvas under its own card.

#include <QWidget>
#include <string>

#include "ui/qt/render_context.h"

namespace ui::qt {

enum class PanelLook { Plain, Card, TabBar, Dim, Heading };

class PanelView : public QWidget {
  public:
    PanelView(const RenderContext& context, QWidget* parent);
    void setLook(PanelLook look);
    void setUnit(double pixelsPerUnit);
    // The text a heading shows.
    void setHeading(const QString& text, const std::string& fontName);
    PanelLook look() const { return look_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const RenderContext& context_;
    PanelLook look_ = PanelLook::Plain;
    double unit_ = 1;
    QString heading_;
    std::string fontName_;
};

// Covers the whole canvas: paints the veil, a soft shadow under the card, and swallows presses
// that miss the card so that nothing under an open editor can be touched.
class OverlayView : public QWidget {
    Q_OBJECT

  public:
    OverlayView(const RenderContext& context, QWidget* parent);
    PanelView* card() const { return card_; }
    void setUnit(double pixelsPerUnit);

  signals:
    // Pressed and released on the veil, outside the card.
    void tappedOutside();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    const RenderContext& context_;
    PanelView* card_;
    double unit_ = 1;
    bool pressedOutside_ = false;
};

} // namespace ui::qt
