/*
 * Turns the arguments into a CommandLine and wires up one run of the app. A front end parses
 * first, then calls buildApp, which fills the AppContext in the order its parts depend on each
 * other: platform, tree, controller, dispatcher. Only an empty error text from buildApp means that
 * the controller and the dispatcher both exist, so startApp and every use of the dispatcher have
 * to wait for it.
 */
#include "app/app_context.h"

#include <string_view>
#include <system_error>

#include "Scripts/creation/skill_case_generator.h"
#include "layout/compiled.h"

// Arguments are taken left to right and the first bad one ends the parse, so --help followed by an
// unknown option is still an error. A repeated option keeps its last value.
std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves i on to the value, so the loop does not read it as an option. Whatever comes next
        // is taken as it is: in "--data-dir --headless" the directory is named "--headless". With
        // nothing left it sets error, such as "--script needs a file", and returns null.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--quit-after-first-frame") {
            cl.quitAfterFirstFrame = true;
        } else if (arg == "--data-dir") {
            const char* dir = value("a directory");
            if (!dir) return std::nullopt;
            cl.dataDir = dir;
        } else if (arg == "--script") {
            const char* file = value("a file");
            if (!file) return std::nullopt;
            cl.script = file;
        } else {
            error =
                "unknown option " + std::string(arg) + " (pocketsheet --help lists the options)";
            return std::nullopt;
        }
    }
    return cl;
}

const char* helpText() {
    return "usage: pocketsheet [--data-dir DIR] [--script FILE]\n"
           "       pocketsheet --headless [--data-dir DIR] [--script FILE]\n"
           "\n"
           "Keeps the characters of a tabletop role-playing game and rolls their dice.\n"
           "\n"
           "options:\n"
           "  --data-dir DIR  keep the roster, the settings and the characters in DIR\n"
           "                  (created when missing) instead of the per-user data directory\n"
           "  --script FILE   run the scripted run FILE, line by line (docs/scripted-runs.md)\n"
           "  --headless      no window: run FILE, or the lines of standard input\n"
           "  --help, -h      print this help and exit\n"
           "  --quit-after-first-frame\n"
           "                  write \"painted\" and quit once the window has painted its\n"
           "                  first frame (for measuring start-up)\n"
           "\n"
           "The window needs a display. Without one, run headless (--headless), or give Qt its\n"
           "offscreen platform: QT_QPA_PLATFORM=offscreen pocketsheet --script FILE\n";
}

std::string missingDisplayHint(const char* qpaPlatform, const char* x11Display,
                               const char* waylandDisplay) {
    // A variable set to an empty string counts as unset.
    const auto set = [](const char* v) { return v && *v; };
    if (set(qpaPlatform) || set(x11Display) || set(waylandDisplay)) return {};
    return "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
           "Run headless:            pocketsheet --headless --script FILE\n"
           "or on Qt's offscreen platform: QT_QPA_PLATFORM=offscreen pocketsheet --script FILE\n"
           "(pocketsheet --help lists the options)";
}

std::string buildApp(AppContext& app, const std::filesystem::path& dataDir, ui::Device& device) {
    app.platform.dataDirectory = dataDir;
    // The platform holds the address, so the device has to stay alive while the app uses it.
    app.platform.device = &device;
    // With an error_code a failure is reported here instead of thrown, and a directory that
    // already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) app.platform.log.write("Could not create the data directory: " + ec.message());

    // The layout files were loaded and checked when the program was built (layout/compiled.h).
    if (auto loaded = layout::loadCompiled(app.tree, layout::builtinCompiled()); !loaded.ok)
        return "the layout could not be loaded: " + loaded.error;
    app.controller = std::make_unique<GameManager>(app.tree, app.platform);
    const auto missing = app.controller->bindLayout();
    if (!missing.empty()) {
        std::string names;
        // Each name brings its own leading space: a and b give "the layout lacks: a b".
        for (const auto& name : missing)
            names += " " + name;
        return "the layout lacks:" + names;
    }
    // Made last, from the bound controller; after either error above it stays null.
    app.dispatcher = std::make_unique<ControllerDispatcher>(*app.controller);
    return {};
}

void startApp(AppContext& app) {
    app.controller->start();
    generadorCodigo(app.platform.dataDirectory, app.platform.log).start();
}
