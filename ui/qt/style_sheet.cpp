/*
 * Turns a theme into the two forms Qt widgets take their colours from: a style sheet for text
 * fields and combo box lists, and a palette of general colour roles. The sheet also carries sizes,
 * scaled by pixels per layout unit, so the renderer rebuilds it when either theme or unit changes,
 * while the palette follows the theme alone. Both functions keep no state, and equal inputs give
 * equal text, which lets the renderer skip setting an unchanged sheet.
 */
#include "ui/qt/style_sheet.h"

#include <algorithm>
#include <cmath>

namespace ui::qt {

namespace {
// Written as #AARRGGBB, so a translucent colour keeps its alpha.
QString css(const QColor& c) {
    return c.name(QColor::HexArgb);
}
// Rounds to whole pixels but never below minimum: 1.5 units at 0.2 pixels per unit round to 0, yet
// give "1px", so a thin border does not vanish.
QString px(double units, double unit, int minimum = 1) {
    return QString::number(std::max(minimum, static_cast<int>(std::lround(units * unit)))) + "px";
}
} // namespace

QString controlStyleSheet(const Theme& t, double unit) {
    const QString radius = px(14, unit);
    const QString border = px(1.5, unit);
    // At least 2, so focus still stands out where the normal border has shrunk to 1.
    const QString focus = px(3, unit, 2);
    const QString pad = px(14, unit);
    QString s;
    s +=
        QStringLiteral("QLineEdit, QPlainTextEdit { background: %1; color: %2; border: %3 solid %4;"
                       " border-radius: %5; padding: 0 %6; selection-background-color: %7;"
                       " selection-color: %8; }\n")
            .arg(css(t.field), css(t.text), border, css(t.fieldBorder), radius, pad, css(t.accent),
                 css(t.onAccent));
    // Equally specific as the shared rule above, so it overrides that padding only by coming
    // later.
    s += QStringLiteral("QPlainTextEdit { padding: %1; }\n").arg(px(8, unit));
    // Must stay before the read-only rule: the two are equally specific, and the later one removes
    // this border from a focused read-only field.
    s += QStringLiteral("QLineEdit:focus, QPlainTextEdit:focus { border: %1 solid %2; }\n")
             .arg(focus, css(t.accent));
    // A read-only field is a value to read, not a control turned off: the text in full colour on
    // no fill, underlined so that it still lines up with the fields it sits beside.
    s += QStringLiteral("QLineEdit[readOnly=\"true\"], QPlainTextEdit[readOnly=\"true\"] {"
                        " background: transparent; color: %1; border: none;"
                        " border-bottom: %2 solid %3; border-radius: 0; }\n")
             .arg(css(t.text), border, css(t.cardBorder));
    s += QStringLiteral("QComboBox QAbstractItemView { background: %1; color: %2; border: %3 solid"
                        " %4; outline: 0; selection-background-color: %5; selection-color: %6; }\n")
             .arg(css(t.card), css(t.text), border, css(t.cardBorder), css(t.accent),
                  css(t.onAccent));
    s += QStringLiteral("QComboBox QAbstractItemView::item { min-height: %1; padding: 0 %2; }\n")
             .arg(px(72, unit), pad);
    return s;
}

QPalette controlPalette(const Theme& t) {
    // With no colour group given, setColor covers active, inactive and disabled alike.
    QPalette p;
    p.setColor(QPalette::Window, t.background);
    p.setColor(QPalette::WindowText, t.text);
    p.setColor(QPalette::Base, t.field);
    p.setColor(QPalette::AlternateBase, t.surface);
    p.setColor(QPalette::Text, t.text);
    p.setColor(QPalette::PlaceholderText, t.mutedText);
    p.setColor(QPalette::Button, t.surface);
    p.setColor(QPalette::ButtonText, t.text);
    p.setColor(QPalette::Highlight, t.accent);
    p.setColor(QPalette::HighlightedText, t.onAccent);
    p.setColor(QPalette::ToolTipBase, t.card);
    p.setColor(QPalette::ToolTipText, t.text);
    return p;
}

} // namespace ui::qt
