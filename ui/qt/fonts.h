#pragma once
// The three fonts a player can choose, embedded at build time from Debian's font package under
// the names the layout and the controller use: fuente1 (serif), fuente2 (sans, the default) and
// fuente3 (monospace), each with a bold face for titles. Resources: ":/fonts/fuente1.ttf",
// ":/fonts/fuente1-bold.ttf", and so on.

#include <QFont>
#include <QString>
#include <string_view>

namespace ui::qt {

// Loads the embedded fonts into the application's font database. Needs a QGuiApplication; a font
// already loaded is not loaded again. False when a font could not be loaded (the families then
// fall back to whatever the system offers under the same names).
bool registerFonts();
// The same for the regular and bold faces of one font name (an unknown one: the default's).
bool registerFont(std::string_view fontName);

// The family a font name stands for; an empty or unknown name gives the default, fuente2's. Its
// faces are loaded on the first call for it, so a font no one uses costs nothing.
QString fontFamily(std::string_view fontName);

// A font of that name at a pixel size.
QFont makeFont(std::string_view fontName, int pixelSize, bool bold = false);

} // namespace ui::qt
