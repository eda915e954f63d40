#pragma once
// Contrast between a text's colour and what is behind it, as the web's accessibility guidelines
// measure it: (L1 + 0.05) / (L2 + 0.05) of the two relative luminances, from 1 (the same
// colour) to 21 (black on white). Body text needs 4.5 or more.

#include <QColor>

namespace ui::qt {

inline constexpr double kMinimumTextContrast = 4.5;

// Relative luminance of an opaque colour (sRGB decoded to linear light), 0 to 1.
double relativeLuminance(const QColor& colour);
// The contrast of text over background; a text colour that is not opaque is first laid over
// the background, as it is drawn.
double contrastRatio(const QColor& text, const QColor& background);

} // namespace ui::qt
