#pragma once
// The pieces of one run of the app, wired together: platform services, the widget tree with the
// layout loaded, the controller bound to it, and the dispatcher that user actions go through.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Scripts/GameManager.h"
#include "Scripts/controller_dispatcher.h"
#include "ui/platform.h"
#include "ui/tree.h"

struct AppContext {
    ui::Platform platform;
    ui::Tree tree;
    std::unique_ptr<GameManager> controller;
    std::unique_ptr<ControllerDispatcher> dispatcher;
};

struct CommandLine {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> script;
    bool headless = false;
    // --help or -h: print helpText() and exit.
    bool help = false;
    // --quit-after-first-frame: the window quits once it has painted its first frame, having
    // written "painted" on standard output; how start-up is measured from outside the process.
    bool quitAfterFirstFrame = false;
};

// Every option, what it does, and what the window needs; printed by --help.
const char* helpText();

// Why the window cannot open here, and how to run instead; empty when a display is there (or
// the platform needs none). Reads the environment given, as getenv would.
std::string missingDisplayHint(const char* qpaPlatform, const char* x11Display,
                               const char* waylandDisplay);

// Parses the arguments; on a malformed command line returns nullopt and sets error (an unknown
// option names itself and points to --help).
std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error);

// Loads the layout and binds the controller. Returns an error text, empty on success. The data
// directory is created when missing; when it cannot be, the app still starts and works in memory
// (the debug log says why).
std::string buildApp(AppContext& app, const std::filesystem::path& dataDir, ui::Device& device);

// The platform's start of the app once its interface is built: the controller's start-up
// handler, then the skill-case generator, each once.
void startApp(AppContext& app);
