#pragma once

// Printing characters: their sheets as one PDF of real, selectable text, written atomically.
// Qt-free, so the controller includes it as it includes storage/; the implementation draws with
// Qt's own PDF writer and starts an offscreen Qt application when the process has none (a
// headless run).

#include "print/sheet_document.h"
#include "storage/atomic_file.h"

#include <filesystem>
#include <vector>

namespace print {

// Every character's sheet in `characters`, in order, each starting on a new page, into one PDF
// at `target`, on the paper and in the font of `options`. The file is written whole through a
// temporary beside it or not at all: a target that cannot be written (a missing folder, a
// folder itself, no permission) gives the writer's error and leaves any old file as it was.
// No character at all is an error too: there is nothing to print.
storage::WriteResult writeSheetsPdf(const std::filesystem::path& target,
                                    const std::vector<PrintedCharacter>& characters,
                                    const PrintOptions& options);

// Letter where the system's locale measures in US units, A4 everywhere else.
PrintOptions::Paper defaultPaperForLocale();

} // namespace print
