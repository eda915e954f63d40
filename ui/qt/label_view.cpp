/*
 * Draws one label's text at a pixel size worked out on demand. Setters that change the text, its
 * alignment, its wrapping or its font put 0 in fittedSize_, which marks the fit as stale. The next
 * paint, or a call to shownPixelSize or shownText, fits the text once and keeps the result.
 * Setters that touch only the colour or the visibility leave the fit alone and just repaint.
 */
#include "ui/qt/label_view.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/qt/fonts.h"
#include "ui/qt/text_fit.h"

namespace ui::qt {

double roleSize(TextRole role) {
    switch (role) {
    case TextRole::Caption:
    case TextRole::Refusal:
        return 22;
    case TextRole::Body:
        return 27;
    case TextRole::Value:
    case TextRole::Heading:
        return 32;
    case TextRole::Title:
        return 38;
    case TextRole::Big:
        return 48;
    }
    return 27;
}

bool roleBold(TextRole role) {
    return role != TextRole::Body && role != TextRole::Caption && role != TextRole::Refusal;
}

LabelView::LabelView(const RenderContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    refont();
}

void LabelView::setText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    fittedSize_ = 0;
    update();
}

void LabelView::setFontName(const std::string& fontName) {
    if (fontName_ == fontName) return;
    fontName_ = fontName;
    refont();
}

void LabelView::setRole(TextRole role) {
    if (role_ == role) return;
    role_ = role;
    refont();
}

void LabelView::setCentered(bool centered) {
    if (centered_ == centered) return;
    centered_ = centered;
    fittedSize_ = 0;
    update();
}

void LabelView::setSingleLine(bool singleLine) {
    if (singleLine_ == singleLine) return;
    singleLine_ = singleLine;
    fittedSize_ = 0;
    update();
}

void LabelView::setWarning(bool warning) {
    if (warning_ == warning) return;
    warning_ = warning;
    update();
}

void LabelView::setSpokenOnly(bool spokenOnly) {
    if (spokenOnly_ == spokenOnly) return;
    spokenOnly_ = spokenOnly;
    update();
}

// The unit alone is not enough to compare: with the same unit, a text scale that has changed in
// the context must still get through to refont.
void LabelView::setUnit(double unit) {
    if (unit_ == unit && textScale_ == context_.textScale) return;
    unit_ = unit;
    refont();
}

// The size before any shrinking: Body at unit 1.5 and text scale 1 gives 27 * 1.5 = 40.5, rounded
// to 41 pixels.
void LabelView::refont() {
    textScale_ = context_.textScale;
    const int pixels = static_cast<int>(std::lround(roleSize(role_) * unit_ * textScale_));
    setFont(makeFont(fontName_, pixels, roleBold(role_)));
    fittedSize_ = 0;
    update();
}

// The fit depends on the widget's size. Qt repaints a resized widget by itself, so no update() is
// needed.
void LabelView::resizeEvent(QResizeEvent*) {
    fittedSize_ = 0;
}

// Used both for measuring and for drawing, so the text is fitted under the same wrapping and
// alignment it is painted with.
int LabelView::flags() const {
    return (singleLine_ ? 0 : Qt::TextWordWrap) | Qt::AlignVCenter |
           (centered_ ? Qt::AlignHCenter : Qt::AlignLeft);
}

void LabelView::measure() {
    if (fittedSize_ != 0) return;
    // Measured lazily: a label whose font changes many times between paints measures once.
    // It shrinks to fit, down to the smallest size that reads well, then ends in an ellipsis.
    const FittedText fitted = fitText(font(), text_, size(), flags(), 0);
    fittedSize_ = fitted.pixelSize;
    fittedText_ = fitted.text;
}

int LabelView::shownPixelSize() {
    measure();
    return fittedSize_;
}

QString LabelView::shownText() {
    measure();
    return fittedText_;
}

void LabelView::paintEvent(QPaintEvent*) {
    if (text_.isEmpty() || spokenOnly_) return;
    measure();
    QFont shown = font();
    shown.setPixelSize(fittedSize_);
    const Theme& t = context_.theme;
    QColor colour = t.text;
    // Later lines win: a Refusal label with a warning set takes warningText.
    if (role_ == TextRole::Caption) colour = t.mutedText;
    if (role_ == TextRole::Value || role_ == TextRole::Heading) colour = t.strongText;
    if (role_ == TextRole::Refusal) colour = t.refusalText;
    if (warning_) colour = t.warningText;
    QPainter p(this);
    p.setFont(shown);
    p.setPen(colour);
    p.drawText(rect(), flags(), fittedText_);
}

} // namespace ui::qt
