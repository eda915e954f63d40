/*
 * Paints containers in one of several looks, and an overlay made of a veil, a shadow and a child
 * PanelView as its card. The overlay paints the veil and shadow itself, and the card then paints
 * on top as a child widget. Its mouse handlers pair a press with its release through
 * pressedOutside_ to tell a tap on the veil from a drag.
 */
#include "ui/qt/panel_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/qt/fonts.h"

namespace ui::qt {

namespace {
constexpr double kCardRadius = 22; // layout units
constexpr double kHeadingText = 32;
constexpr double kHeadingInset = 24;
// Height of the strip kept free under the heading's text, with the rule in its middle: in a band
// 80 pixels tall at unit 1 the text ends at 66 and the rule lies at 73.
constexpr double kHeadingRule = 14;
} // namespace

PanelView::PanelView(const RenderContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {}

void PanelView::setLook(PanelLook look) {
    if (look_ == look) return;
    look_ = look;
    update();
}

// Repaints even when the unit is unchanged; a heading reads the context's text scale while
// painting, so this also brings a new scale to the screen.
void PanelView::setUnit(double unit) {
    unit_ = unit;
    update();
}

void PanelView::setHeading(const QString& text, const std::string& fontName) {
    if (heading_ == text && fontName_ == fontName) return;
    heading_ = text;
    fontName_ = fontName;
    update();
}

void PanelView::paintEvent(QPaintEvent*) {
    if (look_ == PanelLook::Plain) return;
    const Theme& t = context_.theme;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so that the one-pixel border centred on this edge covers whole pixels
    // inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (look_) {
    case PanelLook::Plain:
        break;
    case PanelLook::Card: {
        // Capped at half the shorter side: at unit 1 a card whose r is 30 pixels high gets a
        // radius of 15, not 22.
        const double radius = std::min(kCardRadius * unit_, std::min(r.width(), r.height()) / 2);
        p.setPen(QPen(t.cardBorder, 1));
        p.setBrush(t.card);
        p.drawRoundedRect(r, radius, radius);
        break;
    }
    case PanelLook::TabBar:
        p.fillRect(rect(), t.card);
        p.setPen(QPen(t.cardBorder, 1));
        p.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
        break;
    case PanelLook::Dim:
        p.fillRect(rect(), t.dim);
        break;
    case PanelLook::Heading: {
        // The text near the bottom of the band, over a rule, so it reads as the start of what
        // follows rather than the end of what came before.
        p.setFont(makeFont(fontName_,
                           static_cast<int>(std::lround(kHeadingText * unit_ * context_.textScale)),
                           true));
        p.setPen(t.strongText);
        const QRectF band(kHeadingInset * unit_, 0, width() - 2 * kHeadingInset * unit_,
                          height() - kHeadingRule * unit_);
        p.drawText(band, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, heading_);
        p.setPen(QPen(t.cardBorder, std::max(1.0, 2 * unit_)));
        const double y = height() - kHeadingRule * unit_ / 2;
        p.drawLine(QPointF(band.left(), y), QPointF(band.right(), y));
        break;
    }
    }
}

// The card is owned by the overlay as its child. Its geometry is not set in this class; painting
// and the mouse handlers read it each time.
OverlayView::OverlayView(const RenderContext& context, QWidget* parent)
    : QWidget(parent), context_(context), card_(new PanelView(context, this)) {
    card_->setLook(PanelLook::Card);
    card_->show();
}

void OverlayView::setUnit(double unit) {
    unit_ = unit;
    card_->setUnit(unit);
    update();
}

void OverlayView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), context_.theme.dim);
    // A shadow a little below the card lifts it off the dimmed sheet.
    const QRectF shadow = QRectF(card_->geometry()).translated(0, 6 * unit_).adjusted(-2, -2, 2, 2);
    // Grown by the same 2 pixels as the rectangle, so the shadow's corners follow the card's.
    const double radius = kCardRadius * unit_ + 2;
    p.setPen(Qt::NoPen);
    p.setBrush(context_.theme.shadow);
    p.drawRoundedRect(shadow, radius, radius);
}

void OverlayView::mousePressEvent(QMouseEvent* event) {
    // Presses on the card's own widgets never get here; one on the card's bare surface does.
    pressedOutside_ = !card_->geometry().contains(event->position().toPoint());
    // An accepted press does not travel on to the parent widget.
    event->accept();
}
void OverlayView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool outside = !card_->geometry().contains(event->position().toPoint());
    // Both ends must miss the card, so a drag from the card to the veil, or back, does not count.
    const bool tap = pressedOutside_ && outside;
    // Cleared before the signal, so the state is settled whatever a connected slot does.
    pressedOutside_ = false;
    if (tap) emit tappedOutside();
}

} // namespace ui::qt
