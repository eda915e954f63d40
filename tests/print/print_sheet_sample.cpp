// Writes the print tests' sample character as a PDF, for the screenshot of its first page
// (tools/screens/print.sh). Usage: print_sheet_sample OUTPUT.pdf
#include "print/pdf_export.h"
#include "tests/print/sample_sheet.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: print_sheet_sample OUTPUT.pdf\n";
        return 2;
    }
    print::PrintOptions options;
    options.includeRolls = true;
    const auto written =
        print::writeSheetsPdf(argv[1], {print::test_support::sampleSheet()}, options);
    if (!written.ok) std::cerr << written.error << "\n";
    return written.ok ? 0 : 1;
}
