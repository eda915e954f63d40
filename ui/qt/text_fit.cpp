#include "ui/qt/text_fit.h"

#include <QFontMetrics>
#include <QRect>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <utility>

namespace ui::qt {

namespace {
// The room text takes at pixelSize, laid out at the box's width.
QSize needed(QFont font, int pixelSize, const QString& text, QSize box, int flags) {
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    // A tall probe box so that the measured height is the text's own, not the box's.
    return metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), flags, text).size();
}

bool within(QSize needed, QSize box) {
    return needed.width() <= box.width() && needed.height() <= box.height();
}

bool fits(QFont font, int pixelSize, const QString& text, QSize box, int flags) {
    return within(needed(std::move(font), pixelSize, text, box, flags), box);
}

// The wrapped lines of text at the box's width, as many as fit its height (at least one), the
// last ending in an ellipsis when text goes on beyond it.
QString elideWrapped(const QFont& font, const QString& text, QSize box) {
    const QFontMetrics metrics(font);
    const int room = std::max(1, box.height() / std::max(1, metrics.lineSpacing()));
    QString laid = text;
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, font);
    layout.beginLayout();
    QStringList lines;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(box.width());
        if (static_cast<int>(lines.size()) == room - 1) {
            // The last line that fits takes the rest of the text, cut to the width.
            QString rest = laid.mid(line.textStart()).trimmed();
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            lines.push_back(metrics.elidedText(rest, Qt::ElideRight, box.width()));
            break;
        }
        QString piece = laid.mid(line.textStart(), line.textLength());
        piece.remove(QChar::LineSeparator);
        // A single word wider than the box is cut too, never drawn past its edge.
        lines.push_back(metrics.elidedText(piece.trimmed(), Qt::ElideRight, box.width()));
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}
// The fitting size, and whether text was seen to fit at it (false too when it was not tried).
struct Fit {
    int pixelSize = 0;
    bool fits = false;
};

Fit fit(const QFont& font, const QString& text, QSize box, int flags, int minimumPixelSize) {
    const int smallest = std::max({1, minimumPixelSize, kMinimumTextPixels});
    const int largest = std::max(smallest, font.pixelSize());
    if (text.isEmpty() || box.isEmpty()) return {largest, true};
    const QSize atLargest = needed(font, largest, text, box, flags);
    if (within(atLargest, box)) return {largest, true};
    // Binary search for the largest size that fits: text extent grows with the size. Each size
    // tried loads a font of its own, so the search first tries the size that the extent at the
    // largest one points to and its neighbour: an extent grows about as the size does, and
    // those two settle most texts.
    int lo = smallest, hi = largest - 1;
    Fit best{smallest, false};
    const auto settle = [&](int size) {
        if (fits(font, size, text, box, flags)) {
            best = {size, true};
            lo = size + 1;
            return true;
        }
        hi = size - 1;
        return false;
    };
    if (lo <= hi) {
        const double scale =
            std::min(static_cast<double>(box.width()) / std::max(1, atLargest.width()),
                     static_cast<double>(box.height()) / std::max(1, atLargest.height()));
        const int guess = std::clamp(static_cast<int>(largest * scale), lo, hi);
        if (settle(guess)) {
            if (lo <= hi && !settle(lo)) return best;
        } else if (lo <= hi && settle(hi)) {
            return best;
        }
    }
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (fits(font, mid, text, box, flags)) {
            best = {mid, true};
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}
} // namespace

int fittingPixelSize(const QFont& font, const QString& text, QSize box, int flags,
                     int minimumPixelSize) {
    return fit(font, text, box, flags, minimumPixelSize).pixelSize;
}

FittedText fitText(const QFont& font, const QString& text, QSize box, int flags,
                   int minimumPixelSize) {
    // Whether the text fits at the size found is mostly known from the search: asked again only
    // when the search never saw it fit.
    const Fit found = fit(font, text, box, flags, minimumPixelSize);
    FittedText fitted{found.pixelSize, text};
    if (found.fits || fits(font, fitted.pixelSize, text, box, flags)) return fitted;
    QFont sized = font;
    sized.setPixelSize(fitted.pixelSize);
    if (flags & Qt::TextWordWrap) {
        fitted.text = elideWrapped(sized, text, box);
    } else {
        QString line = text;
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        fitted.text = QFontMetrics(sized).elidedText(line, Qt::ElideRight, box.width());
    }
    return fitted;
}

} // namespace ui::qt
