// A whole character made headless, from the name to the stored file: every step pressed through
// as a player would (priorities, twenty attribute points, a skill, a spell, a quality, a karma
// trade, an armor paid for and a contact), then Finish, which saves the file and opens the sheet.
// Beside it, the floor of writing the same character's file alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/app_context.h"
#include "bench/common/bench_dir.h"
#include "storage/character_file.h"
#include "ui/user_input.h"

namespace {

struct Wizard {
    explicit Wizard(const std::string& purpose) : dir(purpose) {
        buildApp(app, dir / "", device);
        app.controller->start();
    }
    ui::Node& at(const char* panel, ui::Kind kind, int k) {
        return *ui::Tree::widget(*app.tree.find(panel), kind, k);
    }
    void press(const char* panel, int k) {
        ui::input::press(*app.dispatcher, at(panel, ui::Kind::Button, k));
    }
    void type(const char* panel, int k, const std::string& text) {
        ui::input::type(app.tree, at(panel, ui::Kind::Input, k), text);
    }
    void choose(const char* panel, int k, int n) {
        ui::input::choose(app.tree, *app.dispatcher, at(panel, ui::Kind::Dropdown, k), n);
    }
    // From the main menu to the finished sheet; true when the character was saved.
    bool make(const std::string& name) {
        press("canvasMenuPrincipal", 0);
        type("canvasCrearPersonaje", 0, name);
        press("canvasCrearPersonaje", 1);
        type("canvasDefineRole2", 0, "Street mage");
        press("canvasDefineRole2", 1);
        type("canvasCrearHistoria", 0, "Vesper Lune");
        type("canvasCrearHistoria", 1, "31");
        press("canvasCrearHistoria", 1);
        const int ranks[] = {4, 2, 1, 3, 5};
        for (int row = 0; row < 5; ++row)
            choose("canvasPrioridades", row, ranks[row]);
        press("canvasPrioridades", 1);
        choose("canvasResume", 0, 3);
        choose("canvasResume", 1, 1);
        for (int button : {1, 1, 3, 3, 3, 5, 5, 7, 9, 9, 9, 9, 11, 11, 11, 13, 13, 15, 15, 15})
            press("canvasResume", button);
        press("canvasResume", 19);
        GameManager& gm = *app.controller;
        press("canvasCrearSkill", 0);
        gm.handlers().deliver("siguienteSkill", {});
        press("canvasCrearSpell", 0);
        gm.handlers().deliver("siguienteSpell", {});
        ui::input::switchToggle(app.tree, *app.dispatcher,
                                at("canvasCualidades", ui::Kind::Toggle, 0), true);
        gm.handlers().deliver("siguienteCualidades", {});
        gm.handlers().deliver("abrirAtributos2", {});
        gm.handlers().deliver("sumarCash", 0);
        gm.handlers().deliver("siguienteKarma", {});
        press("canvasCrearGear", 2);
        press("padreArmorAdd", 0);
        type("canvasCrearGear", 0, "1500");
        press("canvasCrearGear", 6);
        press("canvasCrearGear", 9);
        // Next asks first when money is left over; the player goes on.
        if (gm.tree().find("canvasConfirmar")->shown) press("canvasConfirmar", 1);
        press("padreContactosCrearAdd", 0);
        // Finish shows the review first; its Finish saves the character.
        press("canvasCrearContacto", 2);
        if (gm.tree().find("canvasRevision")->shown) press("canvasRevision", 1);
        return gm.tree().find("canvasPersonaje")->shown;
    }

    bench::BenchDir dir;
    AppContext app;
    ui::Device device;
};

void BM_MakeACharacterThroughTheWizard(benchmark::State& state) {
    Wizard wizard("wizard-walk");
    GameManager& gm = *wizard.app.controller;
    for (auto _ : state) {
        if (!wizard.make("Vesper")) {
            state.SkipWithError("the character was not made");
            break;
        }
        state.PauseTiming();
        // Back to the main menu with the roster and the data directory as they were.
        gm.handlers().deliver("atrasPersonaje", {});
        std::filesystem::remove(wizard.dir / "Vesper.data");
        gm.shell().removeFromRoster("Vesper");
        gm.handlers().deliver("reescribirPersonajes", {});
        state.ResumeTiming();
    }
}

// Floor: writing the same character's file alone, as the finish does once.
void BM_MakeACharacterFloor_WriteItsFile(benchmark::State& state) {
    Wizard wizard("wizard-walk-floor");
    if (!wizard.make("Vesper")) state.SkipWithError("the character was not made");
    const auto read = storage::readCharacterFile(wizard.dir / "Vesper.data");
    if (!read.file) {
        state.SkipWithError("the character cannot be read back");
        return;
    }
    for (auto _ : state) {
        const auto written = storage::writeCharacterFile(wizard.dir / "Vesper.data", *read.file);
        benchmark::DoNotOptimize(written.ok);
    }
}

BENCHMARK(BM_MakeACharacterThroughTheWizard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeACharacterFloor_WriteItsFile)->Unit(benchmark::kMicrosecond);

} // namespace
