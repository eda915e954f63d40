// The main of the benchmarks that need a window and print a goals table: Qt's offscreen
// platform, then a child mode when one is asked for, else the benchmarks and their goals.
#include <QApplication>

#include "bench/common/goals.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    if (const int child = bench::runChildMode(argc, argv); child >= 0) return child;
    return bench::runBenchmarksWithGoals(argc, argv);
}
