/*
 * Builds the palette from one background colour: luminance measures it, themeFor picks the dark or
 * the light table by the result and then writes the background in. The tables set the other fields
 * of Theme, so a field added there needs a value in both, or it stays an invalid QColor in one
 * theme.
 */
#include "ui/qt/theme.h"

#include <algorithm>

namespace ui::qt {

double luminance(const Colour& c) {
    // The weights add up to 1, so white gives 1; pure green gives 0.7152 and counts as light, pure
    // red gives 0.2126 and counts as dark.
    const double l = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
    return std::clamp(l, 0.0, 1.0);
}

QColor toQColor(const Colour& c) {
    // Each component is clamped on its own: a red of 1.2 becomes 1 and leaves green and blue as
    // they were.
    return QColor::fromRgbF(static_cast<float>(std::clamp(c.r, 0.0, 1.0)),
                            static_cast<float>(std::clamp(c.g, 0.0, 1.0)),
                            static_cast<float>(std::clamp(c.b, 0.0, 1.0)),
                            static_cast<float>(std::clamp(c.a, 0.0, 1.0)));
}

namespace {

Theme lightTheme() {
    Theme t;
    t.dark = false;
    t.text = QColor("#1c2130");
    t.mutedText = QColor("#5d6677");
    t.strongText = QColor("#1d4fc4");
    t.refusalText = QColor("#b3261e");
    t.warningText = QColor("#c9353d");
    t.card = QColor("#ffffff");
    t.cardBorder = QColor("#d6dbe4");
    t.surface = QColor("#eef1f6");
    t.surfacePressed = QColor("#d9dfe9");
    t.border = QColor("#b8c0cd");
    t.accent = QColor("#2f62db");
    t.accentPressed = QColor("#244fb5");
    t.onAccent = QColor("#ffffff");
    t.danger = QColor("#c9353d");
    t.dangerPressed = QColor("#a52a31");
    t.onDanger = QColor("#ffffff");
    t.field = QColor("#ffffff");
    t.fieldBorder = QColor("#a9b2c1");
    // Translucent (36 of 255, about 14%), so the caption below stays visible; it darkens here,
    // while the dark theme's white veil lightens.
    t.pressVeil = QColor(20, 30, 60, 36);
    t.dim = QColor(12, 16, 26, 120);
    t.shadow = QColor(20, 30, 60, 30);
    return t;
}

Theme darkTheme() {
    Theme t;
    t.dark = true;
    t.text = QColor("#eef1f7");
    t.mutedText = QColor("#a2abbb");
    t.strongText = QColor("#8fb2ff");
    t.refusalText = QColor("#ff8a80");
    t.warningText = QColor("#ff8a80");
    t.card = QColor("#1e232e");
    t.cardBorder = QColor("#343c4c");
    t.surface = QColor("#2a303d");
    t.surfacePressed = QColor("#3a4254");
    t.border = QColor("#4b5568");
    // Dark enough under white captions (4.5:1 and more), as is the danger fill.
    t.accent = QColor("#3a6be0");
    t.accentPressed = QColor("#2f5cc7");
    t.onAccent = QColor("#ffffff");
    t.danger = QColor("#c83a40");
    t.dangerPressed = QColor("#a93036");
    t.onDanger = QColor("#ffffff");
    t.field = QColor("#141821");
    t.fieldBorder = QColor("#556074");
    t.pressVeil = QColor(255, 255, 255, 34);
    t.dim = QColor(0, 0, 0, 150);
    t.shadow = QColor(0, 0, 0, 90);
    return t;
}

} // namespace

Theme themeFor(const Colour& background) {
    // Exactly 0.5 takes the light theme.
    Theme t = luminance(background) < 0.5 ? darkTheme() : lightTheme();
    t.background = toQColor(background);
    t.background.setAlpha(255); // the letterbox is opaque whatever the image's alpha
    return t;
}

} // namespace ui::qt
