#include "app/app_context.h"

#include <string_view>
#include <system_error>

#include "layout/loader.h"

std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--data-dir") {
            const char* dir = value("a directory");
            if (!dir) return std::nullopt;
            cl.dataDir = dir;
        } else if (arg == "--script") {
            const char* file = value("a file");
            if (!file) return std::nullopt;
            cl.script = file;
        } else {
            error = "unknown argument " + std::string(arg);
            return std::nullopt;
        }
    }
    return cl;
}

std::string buildApp(AppContext& app, const std::filesystem::path& dataDir, ui::Device& device) {
    app.platform.dataDirectory = dataDir;
    app.platform.device = &device;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) app.platform.log.write("Could not create the data directory: " + ec.message());

    if (auto loaded = layout::load(app.tree, layout::builtinFiles()); !loaded.ok)
        return "the layout could not be loaded: " + loaded.error;
    app.controller = std::make_unique<GameManager>(app.tree, app.platform);
    const auto missing = app.controller->bindLayout();
    if (!missing.empty()) {
        std::string names;
        for (const auto& name : missing) names += " " + name;
        return "the layout lacks:" + names;
    }
    app.dispatcher = std::make_unique<ControllerDispatcher>(*app.controller);
    return {};
}
