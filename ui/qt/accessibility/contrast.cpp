/*
 * Decodes sRGB channels to linear light, weighs them into a luminance and compares two luminances.
 */
#include "ui/qt/accessibility/contrast.h"

#include <algorithm>
#include <cmath>

namespace ui::qt {

namespace {
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
} // namespace

double relativeLuminance(const QColor& c) {
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrastRatio(const QColor& text, const QColor& background) {
    // The background's own alpha is not read. Half-opaque black on white is seen as 0.5 grey,
    // luminance about 0.21, so the ratio is 1.05 / 0.26, about 4.
    const double a = text.alphaF();
    const QColor seen =
        QColor::fromRgbF(static_cast<float>(text.redF() * a + background.redF() * (1 - a)),
                         static_cast<float>(text.greenF() * a + background.greenF() * (1 - a)),
                         static_cast<float>(text.blueF() * a + background.blueF() * (1 - a)));
    const double l1 = relativeLuminance(seen), l2 = relativeLuminance(background);
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

} // namespace ui::qt
