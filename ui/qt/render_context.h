#pragma once
// What every drawn widget shares: the current theme and the rendered pictures. Owned by the
// renderer; widgets read it when they paint, so a theme change is one assignment and a repaint.

#include "ui/qt/pictures.h"
#include "ui/qt/theme.h"

namespace ui::qt {

struct RenderContext {
    Theme theme;
    PictureCache pictures;
    // How much larger than the layout's sizes text is drawn: the player's text size (1 to 2).
    double textScale = 1;
};

} // namespace ui::qt
