// The main of the headless benchmarks that print a goals table: a child mode when one is asked
// for, else the benchmarks and then their goals.
#include "bench/common/goals.h"

int main(int argc, char** argv) {
    if (const int child = bench::runChildMode(argc, argv); child >= 0) return child;
    return bench::runBenchmarksWithGoals(argc, argv);
}
