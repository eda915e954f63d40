/*
 * Creates the process's graphical Qt application when it is first needed, reuses one that already
 * exists, and registers the fonts on each successful call.
 */
#include "print/gui_application.h"

#include "ui/qt/fonts.h"

#include <QGuiApplication>

namespace print {

bool ensureGuiApplication(std::string& error) {
    // The cast gives null both for a missing application and for a console one; the inner test
    // tells the two apart.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QCoreApplication::instance()) {
            error = "Printing needs a graphical application, and this process runs a console one";
            return false;
        }
        // Qt keeps argc and argv for the application's lifetime: they are static too.
        static int argc = 3;
        static char program[] = "pocketsheet";
        static char option[] = "-platform";
        static char platform[] = "offscreen";
        static char* argv[] = {program, option, platform, nullptr};
        static QGuiApplication* application = new QGuiApplication(argc, argv);
        (void)application;
    }
    ui::qt::registerFonts();
    return true;
}

} // namespace print
