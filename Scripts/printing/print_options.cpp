/*
 * Turns the print settings into a short text and back, and keeps that text in a file. The parser
 * compares whole lines with the exact words the formatter writes, so the two must change together.
 * Reading falls back to the caller's defaults, while writing hands its result to the caller to
 * report.
 */
#include "Scripts/printing/print_options.h"

#include "storage/whole_file.h"
#include "text/lines.h"

namespace {
constexpr std::size_t kMaxBytes = 4096;
}

std::string formatPrintSettings(const PrintSettings& settings) {
    return std::string("paper ") +
           (settings.paper == print::PrintOptions::Paper::Letter ? "Letter" : "A4") + "\nrolls " +
           (settings.includeRolls ? "1" : "0") + "\n";
}

PrintSettings parsePrintSettings(std::string_view text, PrintSettings defaults) {
    PrintSettings out = defaults;
    // A later line wins over an earlier one: "rolls 1" followed by "rolls 0" ends with the rolls
    // off.
    for (const std::string& line : plaintext::splitLines(text)) {
        if (line == "paper A4") out.paper = print::PrintOptions::Paper::A4;
        if (line == "paper Letter") out.paper = print::PrintOptions::Paper::Letter;
        if (line == "rolls 0") out.includeRolls = false;
        if (line == "rolls 1") out.includeRolls = true;
    }
    return out;
}

PrintSettings readPrintSettings(const std::filesystem::path& path, PrintSettings defaults) {
    std::string error;
    const auto text = storage::readWholeFile(path, error, kMaxBytes);
    return text ? parsePrintSettings(*text, defaults) : defaults;
}

storage::WriteResult writePrintSettings(const std::filesystem::path& path,
                                        const PrintSettings& settings) {
    return storage::writeFileAtomically(path, formatPrintSettings(settings));
}
