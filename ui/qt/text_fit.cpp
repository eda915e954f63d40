#include "ui/qt/text_fit.h"

#include <QFontMetrics>
#include <QRect>
#include <algorithm>

namespace ui::qt {

namespace {
bool fits(QFont font, int pixelSize, const QString& text, QSize box, int flags) {
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    // A tall probe box so that the measured height is the text's own, not the box's.
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), flags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}
} // namespace

int fittingPixelSize(const QFont& font, const QString& text, QSize box, int flags,
                     int minimumPixelSize) {
    const int largest = std::max(1, font.pixelSize());
    const int smallest = std::clamp(minimumPixelSize, 1, largest);
    if (text.isEmpty() || box.isEmpty() || fits(font, largest, text, box, flags)) return largest;
    // Binary search for the largest size that fits: text extent grows with the size.
    int lo = smallest, hi = largest - 1;
    int best = smallest;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (fits(font, mid, text, box, flags)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

} // namespace ui::qt
