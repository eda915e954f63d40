#pragma once
// The colours of text and controls, chosen to contrast with the background the player picked:
// a light background gets dark text on light cards, a dark one light text on dark cards.

#include <QColor>

#include "ui/colour.h"

namespace ui::qt {

struct Theme {
    bool dark = false;
    QColor background;  // the background image's own colour (also the letterbox)
    QColor text;        // body text, captions of plain buttons and toggles
    QColor mutedText;   // captions, hints, read-only fields
    QColor strongText;  // "value" figures: the numbers a player looks for
    QColor refusalText; // why a field's value is not taken, under the field
    QColor warningText; // a warning label (an overspent budget)
    QColor card;        // cards, overlay cards, the tab bar, popup lists
    QColor cardBorder;
    QColor surface; // plain buttons and dropdowns
    QColor surfacePressed;
    QColor border; // plain buttons, dropdowns, swatches
    QColor accent; // primary buttons, switched-on toggles, focus
    QColor accentPressed;
    QColor onAccent;
    QColor danger;
    QColor dangerPressed;
    QColor onDanger;
    QColor field; // editable input fields
    QColor fieldBorder;
    QColor pressVeil; // laid over a flat button while it is held
    QColor dim;       // the veil an overlay lays over what is below it
    QColor shadow;
};

// Perceived brightness of a colour in 0..1 (Rec. 709 weights on the stored components; alpha
// ignored), the measure that decides between the light and the dark theme.
double luminance(const Colour& colour);
Theme themeFor(const Colour& background);
QColor toQColor(const Colour& colour);

} // namespace ui::qt
