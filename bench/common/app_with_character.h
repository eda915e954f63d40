#pragma once
// A whole app, headless or under a window, on a scratch data directory whose roster holds one
// stored character: the setup every benchmark of opening and of the sheet starts from.

#include <fstream>
#include <string>

#include "app/app_context.h"
#include "bench/common/bench_dir.h"
#include "storage/character_file.h"

namespace bench {

// Writes the character's file and a roster naming it alone into dir.
inline void storeCharacter(const BenchDir& dir, const std::string& name,
                           const storage::CharacterFile& character) {
    storage::writeCharacterFile(dir / (name + ".data"), character);
    std::ofstream(dir / "personajes.data", std::ios::binary | std::ios::trunc) << name << "\n";
}

struct AppWithCharacter {
    AppWithCharacter(const std::string& purpose, std::string characterName,
                     const storage::CharacterFile& character)
        : name(std::move(characterName)), dir(purpose) {
        storeCharacter(dir, name, character);
        buildApp(app, dir / "", device);
    }
    // The start-up handler; a window, when there is one, is made before it, as in the app.
    void start() { app.controller->start(); }
    std::filesystem::path file() const { return dir / (name + ".data"); }

    // Runs a handler as a press does: by name, through the dispatcher the layout's bindings and
    // the relays go through. False when nothing took it.
    bool deliver(const char* handler, const ui::Argument& arg = {}) {
        return app.dispatcher->call(handler, arg) == ui::DeliverResult::Done;
    }
    // The roster button's open press: the character's name to "abrirFicheros".
    bool open() { return deliver("abrirFicheros", name) && sheetShown(); }
    // The sheet's back button.
    bool leave() { return deliver("atrasPersonaje") && !sheetShown(); }
    bool sheetShown() {
        const ui::Node* sheet = app.tree.find("canvasPersonaje");
        return sheet && ui::Tree::onScreen(*sheet);
    }

    std::string name;
    BenchDir dir;
    AppContext app;
    ui::Device device;
};

} // namespace bench
