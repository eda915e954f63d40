// Pocketsheet: parses the command line, picks the window or a headless run, wires the pieces.
#include <fstream>
#include <iostream>

#include "app/app_context.h"
#include "ui/script/runner.h"
#ifdef POCKETSHEET_WITH_GUI
#include "app/window_front_end.h"
#endif

namespace {

int runHeadless(const CommandLine& cl) {
    AppContext app;
    ui::Device device;
    // Set before buildApp, so that what it logs, such as a data directory it could not create,
    // reaches standard error.
    app.platform.log.setSink([](std::string_view line) { std::cerr << "log: " << line << "\n"; });
    // An error has to end the run here, since the host below dereferences the dispatcher. The
    // default directory is worked out even when --data-dir is given, because value_or takes an
    // evaluated argument.
    if (auto error = buildApp(app, cl.dataDir.value_or(ui::defaultDataDirectory()), device);
        !error.empty()) {
        std::cerr << "pocketsheet: " << error << "\n";
        return script::kCannotRun;
    }
    startApp(app);
    // The three empty members are the callbacks that a window run fills: saving a shot, bringing
    // the window up to date and pressing back.
    script::Host host{app.tree, *app.dispatcher, app.platform, {}, {}, {}};
    if (cl.script) {
        std::ifstream in(*cl.script, std::ios::binary);
        if (!in) {
            std::cerr << "pocketsheet: cannot read the script " << cl.script->string() << "\n";
            return script::kCannotRun;
        }
        return script::run(in, host, std::cout, std::cerr);
    }
    return script::run(std::cin, host, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto cl = parseCommandLine(argc, argv, error);
    if (!cl) {
        std::cerr << "pocketsheet: " << error << "\n";
        return script::kCannotRun;
    }
    // Help wins over --headless and the window, but only once the whole command line has parsed.
    if (cl->help) {
        std::cout << helpText();
        return 0;
    }
    if (cl->headless) return runHeadless(*cl);
#ifdef POCKETSHEET_WITH_GUI
    return runWindow(*cl, argc, argv);
#else
    std::cerr << "pocketsheet: this build has no window; use --headless\n";
    return script::kCannotRun;
#endif
}
