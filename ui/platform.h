#pragma once
// The platform services the controller uses, gathered in one place so that front ends and tests
// can hand the controller real or test ones.

#include <filesystem>

#include "ui/debug_log.h"
#include "ui/device.h"
#include "ui/display.h"
#include "ui/file_dialogs.h"
#include "ui/random_source.h"
#include "ui/scheduler.h"

namespace ui {

struct Platform {
    std::filesystem::path dataDirectory;
    RandomSource random;
    DebugLog log;
    Scheduler scheduler;
    Device* device = nullptr;
    Display display;
    // The file dialogs: a front end with real ones sets fileDialogs; otherwise the scripted
    // ones answer, with what a script's `pick` lines queued.
    FileDialogs* fileDialogs = nullptr;
    ScriptedFileDialogs scriptedFileDialogs;
    FileDialogs& dialogs() { return fileDialogs ? *fileDialogs : scriptedFileDialogs; }
};

// The per-application persistent data directory on a desktop: $XDG_DATA_HOME/pocketsheet, or
// ~/.local/share/pocketsheet. A phone build passes the one Qt reports instead.
std::filesystem::path defaultDataDirectory();

} // namespace ui
