/*
 * Paints a combo box as a rounded field, a chevron and a text fitted into the room left of it.
 * Paint sizes follow the unit last given to setUnit, which also asks for a repaint, so the owner
 * has to pass a new one when the canvas scale changes. An open popup shows as the pressed fill.
 */
#include "ui/qt/choice_box.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>

#include "ui/qt/text_fit.h"

namespace ui::qt {

ChoiceBox::ChoiceBox(const RenderContext& context, QWidget* parent)
    : QComboBox(parent), context_(context) {
    // Unless another policy is set later, neither Tab nor a click focuses the box, and focusChain
    // leaves it out.
    setFocusPolicy(Qt::NoFocus);
    // The styled delegate lets the style sheet give the popup's rows a thumb-sized height.
    setItemDelegate(new QStyledItemDelegate(this));
}

void ChoiceBox::setUnit(double unit) {
    unit_ = unit;
    update();
}

void ChoiceBox::wheelEvent(QWheelEvent* event) {
    // An ignored wheel event goes on to the parent widget; the base handler would step the current
    // item.
    event->ignore();
}

void ChoiceBox::paintEvent(QPaintEvent*) {
    const Theme& t = context_.theme;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double line = std::max(1.0, 1.5 * unit_);
    // The pen is centred on its path, so without this half-line inset the outer half of the border
    // would be clipped.
    const QRectF r = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    const double radius = std::min(14 * unit_, r.height() / 2);
    p.setPen(QPen(t.border, line));
    p.setBrush(view()->isVisible() ? t.surfacePressed : t.surface);
    p.drawRoundedRect(r, radius, radius);

    // The chevron says "there is a choice here".
    const double size = std::min(r.height() * 0.22, 12 * unit_);
    const QPointF c(r.right() - 26 * unit_, r.center().y());
    QPainterPath chevron;
    chevron.moveTo(c.x() - size, c.y() - size / 2);
    chevron.lineTo(c.x(), c.y() + size / 2);
    chevron.lineTo(c.x() + size, c.y() - size / 2);
    p.setPen(
        QPen(t.mutedText, std::max(1.5, 3 * unit_), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chevron);

    // The text ends 10 units before the chevron: at unit 1, with r starting at 0, 300 wide and 60
    // high, size is 12, c.x() is 274 and the text gets 236.
    const QRectF textBox(r.left() + 16 * unit_, r.top(),
                         c.x() - size - 10 * unit_ - r.left() - 16 * unit_, r.height());
    const int flags = Qt::AlignVCenter | Qt::AlignLeft;
    QFont f = font();
    const FittedText fitted = fitText(f, currentText(), textBox.size().toSize(), flags, 0);
    f.setPixelSize(fitted.pixelSize);
    p.setFont(f);
    p.setPen(t.text);
    p.drawText(textBox, flags, fitted.text);
}

} // namespace ui::qt
