/*
 * Picks the data directory from the environment, falling back step by step; an empty variable
 * counts as unset, and nothing is created here.
 */
#include "ui/platform.h"

#include <cstdlib>

namespace ui {

std::filesystem::path defaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "pocketsheet";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "pocketsheet";
    return std::filesystem::current_path() / "pocketsheet-data";
}

} // namespace ui
