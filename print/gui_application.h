#pragma once

// Fonts and the PDF writer need a QGuiApplication. A headless run of the app has none, so the
// printer makes one itself when asked to print.

#include <string>

namespace print {

// Makes sure a QGuiApplication exists, making one on the offscreen platform (whatever the
// environment asks for, since there may be no display) that lives for the rest of the process,
// as Qt expects of its application object; and registers the app's embedded fonts. False, with
// the reason, when the process already runs a console application, which cannot be replaced.
bool ensureGuiApplication(std::string& error);

} // namespace print
