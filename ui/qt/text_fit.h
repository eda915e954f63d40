#pragma once
// Fitting text to its box: the layout fixes every widget's size, so a long name or a large font
// choice gets smaller rather than spilling over its neighbours; and below a size that stays
// readable it stops shrinking and ends the text in an ellipsis instead, so that no text is ever
// drawn tiny, cut mid-glyph or over the widgets beside it.

#include <QFont>
#include <QSize>
#include <QString>

namespace ui::qt {

// No text is drawn smaller than this many pixels (logical pixels, so at least as many device
// pixels on any screen).
inline constexpr int kMinimumTextPixels = 12;

// The largest pixel size not above font's own at which text, drawn with Qt text flags `flags`
// (alignment, Qt::TextWordWrap), fits inside box; never below minimumPixelSize, nor below
// kMinimumTextPixels.
int fittingPixelSize(const QFont& font, const QString& text, QSize box, int flags,
                     int minimumPixelSize);

struct FittedText {
    int pixelSize = 0;
    QString text; // the text itself, or its start ending in an ellipsis
};

// The size fittingPixelSize gives and, when even that does not fit, the text cut at a whole
// character with an ellipsis: one line when flags do not wrap, else as many wrapped lines as the
// box holds, the last one ending in the ellipsis. Every line the result has fits box.width().
FittedText fitText(const QFont& font, const QString& text, QSize box, int flags,
                   int minimumPixelSize);

} // namespace ui::qt
