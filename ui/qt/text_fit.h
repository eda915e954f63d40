#pragma once
// Shrinking text to fit its box: the layout fixes every widget's size, so a long name or a
// large font choice must get smaller rather than be cut off.

#include <QFont>
#include <QSize>
#include <QString>

namespace ui::qt {

// The largest pixel size not above font's own at which text, drawn with Qt text flags `flags`
// (alignment, Qt::TextWordWrap), fits inside box; never below minimumPixelSize.
int fittingPixelSize(const QFont& font, const QString& text, QSize box, int flags,
                     int minimumPixelSize);

} // namespace ui::qt
