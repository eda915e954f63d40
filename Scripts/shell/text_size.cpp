// The text size: four choices on the settings overlay, drawn at once through the platform's
// display and kept in a file of their own, so that the settings file keeps its three lines.
#include "Scripts/handler_registration.h"
#include "Scripts/shell/shell.h"

#include <algorithm>
#include <iterator>

#include "storage/text_size_file.h"

namespace {

// The choice (0 to 3) of a size in percent; a size not offered is the first choice.
int choiceOf(std::int32_t percent) {
    const auto* it = std::find(storage::kTextSizes.begin(), storage::kTextSizes.end(), percent);
    return it == storage::kTextSizes.end()
               ? 0
               : static_cast<int>(std::distance(storage::kTextSizes.begin(), it));
}

} // namespace

void Shell::cambiarTamanoTexto(int x) {
    const bool offered = x >= 0 && x < static_cast<int>(storage::kTextSizes.size());
    numTamanoTexto = offered ? x : 0;
    const std::int32_t percent = storage::kTextSizes[static_cast<std::size_t>(numTamanoTexto)];
    platform_.display.setTextScale(percent / 100.0);
    const auto written = storage::writeTextSize(session_.dataFile(storage::kTextSizeFile), percent);
    if (!written.ok)
        platform_.log.write(std::string("Could not write ") + storage::kTextSizeFile + ": " +
                            written.error);
    markSettingsChoices();
}

void Shell::applyKeptTextSize() {
    const storage::TextSizeRead read =
        storage::readTextSize(session_.dataFile(storage::kTextSizeFile));
    // A missing file is a first run: the layout's own size, and nothing to write yet. A refused
    // one is left as it is.
    if (read.status != storage::ReadStatus::Ok && read.status != storage::ReadStatus::Missing)
        platform_.log.write(std::string("Could not read ") + storage::kTextSizeFile + ": " +
                            read.error);
    numTamanoTexto = choiceOf(read.percent);
    platform_.display.setTextScale(read.percent / 100.0);
}

void Shell::registerTextSizeHandlers(HandlerRegistrar<Shell>& r) {
    r.whole("cambiarTamanoTexto", &Shell::cambiarTamanoTexto);
}
