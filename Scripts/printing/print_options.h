#pragma once
// What the app keeps of printing between runs, in a file of its own beside the others
// ("printing.txt"): the paper and whether the last rolls go with a printed sheet. One setting a
// line, "paper A4" or "paper Letter", "rolls 0" or "rolls 1"; a line it does not know is skipped,
// and a file that is missing or cannot be read means the defaults (the locale's paper, no rolls).

#include <filesystem>
#include <string>

#include "print/sheet_document.h"
#include "storage/atomic_file.h"

struct PrintSettings {
    print::PrintOptions::Paper paper = print::PrintOptions::Paper::A4;
    bool includeRolls = false;
    friend bool operator==(const PrintSettings&, const PrintSettings&) = default;
};

inline constexpr const char* kPrintSettingsFile = "printing.txt";

std::string formatPrintSettings(const PrintSettings& settings);
// The settings a text holds, over `defaults` for what it does not say.
PrintSettings parsePrintSettings(std::string_view text, PrintSettings defaults);
// Read with the bounded reader: a FIFO, a device, a link out of the folder or a file over 4 KB
// reads as the defaults.
PrintSettings readPrintSettings(const std::filesystem::path& path, PrintSettings defaults);
storage::WriteResult writePrintSettings(const std::filesystem::path& path,
                                        const PrintSettings& settings);
