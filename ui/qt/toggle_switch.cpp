/*
 * Paints a checkable button as a sliding switch and leaves the on/off state to QAbstractButton.
 * The setters store a value and ask for a repaint; paintEvent then works out all geometry afresh
 * from the widget's size and unit_, so nothing has to be kept in step between paints.
 */
#include "ui/qt/toggle_switch.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/qt/enter_key.h"
#include "ui/qt/fonts.h"
#include "ui/qt/text_fit.h"

namespace ui::qt {

namespace {
constexpr double kTrackHeight = 40; // layout units
constexpr double kCaption = 26;
} // namespace

ToggleSwitch::ToggleSwitch(const RenderContext& context, QWidget* parent)
    : QAbstractButton(parent), context_(context) {
    // Without this a click would not flip isChecked(), which paintEvent reads for the knob's side
    // and the track's colour.
    setCheckable(true);
    // Reached by Tab and the arrow keys; Space or Enter switches it.
    setFocusPolicy(Qt::TabFocus);
}

void ToggleSwitch::keyPressEvent(QKeyEvent* event) {
    // Enter is tried first; a key that clickOnEnter turns down goes on to QAbstractButton, which
    // handles Space and the arrows.
    if (!clickOnEnter(*this, event)) QAbstractButton::keyPressEvent(event);
}

void ToggleSwitch::setFontName(const std::string& fontName) {
    fontName_ = fontName;
    update();
}

void ToggleSwitch::setUnit(double unit) {
    unit_ = unit;
    update();
}

QSize ToggleSwitch::sizeHint() const {
    return QSize(static_cast<int>(std::lround(200 * unit_)),
                 static_cast<int>(std::lround(72 * unit_)));
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    const Theme& t = context_.theme;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    // At unit 1 a row 72 high is capped at a 40 px track, while one 50 high gets 30.
    const double trackH = std::min(r.height() * 0.6, kTrackHeight * unit_);
    const double trackW = trackH * 1.75;
    const QString caption = text();
    // A toggle with a caption, or with a label of its own inside, has its track at the right.
    const bool labelled =
        !caption.isEmpty() || !findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
    const double right = labelled ? r.right() - 4 * unit_ : r.center().x() + trackW / 2;
    const QRectF track(right - trackW, r.center().y() - trackH / 2, trackW, trackH);

    if (isDown()) {
        p.setPen(Qt::NoPen);
        p.setBrush(t.pressVeil);
        p.drawRoundedRect(r, 12 * unit_, 12 * unit_);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? t.accent : t.border);
    p.drawRoundedRect(track, trackH / 2, trackH / 2);
    // A 40 px track has an inset of 4 and a knob of 32; the floor of 2 px keeps a rim around the
    // knob on small tracks.
    const double inset = std::max(2.0, trackH * 0.1);
    const double knob = trackH - 2 * inset;
    const double knobX = isChecked() ? track.right() - inset - knob : track.left() + inset;
    p.setBrush(t.dark && !isChecked() ? QColor("#d3d8e1") : QColor("#ffffff"));
    p.drawEllipse(QRectF(knobX, track.top() + inset, knob, knob));

    if (hasFocus()) {
        p.setPen(QPen(t.accent, std::max(2.0, 3 * unit_)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 12 * unit_, 12 * unit_);
    }
    // Returns only after the focus ring is drawn, so a switch without a caption shows its focus
    // too.
    if (caption.isEmpty()) return;
    const QRectF textBox(r.left(), r.top(), track.left() - r.left() - 12 * unit_, r.height());
    QFont font =
        makeFont(fontName_, static_cast<int>(std::lround(kCaption * unit_ * context_.textScale)));
    const int flags = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap;
    // The minimum of 0 leaves kMinimumTextPixels as the only floor; a caption too long even at
    // that size ends in an ellipsis.
    const FittedText fitted = fitText(font, caption, textBox.size().toSize(), flags, 0);
    font.setPixelSize(fitted.pixelSize);
    p.setFont(font);
    p.setPen(t.text);
    p.drawText(textBox, flags, fitted.text);
}

} // namespace ui::qt
