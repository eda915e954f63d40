#pragma once
// A whole app, headless or under a window, on a scratch data directory whose roster holds one
// stored character: the setup every benchmark of opening and of the sheet starts from.

#include <fstream>
#include <string>

#include "app/app_context.h"
#include "bench/common/bench_dir.h"
#include "storage/character_file.h"

namespace bench {

struct AppWithCharacter {
    AppWithCharacter(const std::string& purpose, std::string characterName,
                     const storage::CharacterFile& character)
        : name(std::move(characterName)), dir(purpose) {
        storage::writeCharacterFile(file(), character);
        std::ofstream(dir / "personajes.data") << name << "\n";
        buildApp(app, dir / "", device);
    }
    // The start-up handler; a window, when there is one, is made before it, as in the app.
    void start() { app.controller->start(); }
    std::filesystem::path file() const { return dir / (name + ".data"); }

    std::string name;
    BenchDir dir;
    AppContext app;
    ui::Device device;
};

} // namespace bench
