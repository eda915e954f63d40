#pragma once
// The look of the stock Qt controls the renderer uses (text fields and the dropdown's popup),
// and the palette every widget inherits, from the theme and the current pixels per layout unit.

#include <QPalette>
#include <QString>

#include "ui/qt/theme.h"

namespace ui::qt {

QString controlStyleSheet(const Theme& theme, double pixelsPerUnit);
QPalette controlPalette(const Theme& theme);

} // namespace ui::qt
