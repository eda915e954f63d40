// The GUI tests need one QApplication for the whole run; they run on the offscreen platform
// unless told otherwise, so they need no display.
#include <QApplication>
#include <gtest/gtest.h>

#include "ui/qt/fonts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::qt::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
