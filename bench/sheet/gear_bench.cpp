// An other-gear edit applied through its editor (the bonus moves Body's effective value and the
// attribute panel shows the eight attributes again), beside the floor of writing the panel's 42
// value labels directly. An apply must cost no more than a repaint of the panel it touches.
#include <benchmark/benchmark.h>

#include "Scripts/lists/item_lists.h"
#include "Scripts/rules/attribute_positions.h"
#include "app/app_context.h"
#include "bench/common/bench_dir.h"
#include "text/numbers.h"

namespace {

struct SheetWithGear {
    SheetWithGear() : dir("gear") {
        buildApp(app, dir / "", device);
        app.controller->start();
        gm().session().nombreArchivo = "Bench";
        gm().lists().crearNueva(lists::ListId::OtherGear);
        gm().lists().abrirModificarOtherGear(0);
        editor = app.tree.find("canvasPersonajeOtherGearMod");
        app.tree.setValue(*ui::Tree::widget(*editor, ui::Kind::Dropdown, 0), 1); // Body
        bonus = ui::Tree::widget(*editor, ui::Kind::Input, 1);
        panel = app.tree.find("canvasPersonajeAtributos");
    }
    GameManager& gm() { return *app.controller; }

    bench::BenchDir dir;
    AppContext app;
    ui::Device device;
    ui::Node* editor = nullptr;
    ui::Node* bonus = nullptr;
    ui::Node* panel = nullptr;
};

void BM_GearEditRepaintingTheAttributePanel(benchmark::State& state) {
    SheetWithGear sheet;
    bool odd = false;
    for (auto _ : state) {
        // Each apply changes the bonus, so every label it writes really changes.
        odd = !odd;
        sheet.app.tree.setText(*sheet.bonus, odd ? "1" : "2");
        sheet.gm().lists().modificarOtherGear();
    }
    benchmark::DoNotOptimize(sheet.gm().session().character.puntosAtributos[0][1]);
}

// Floor: the 42 value labels of the attribute panel (both columns of its 21 rows) written
// directly with new numbers.
void BM_GearEditFloor_Write42ValueLabels(benchmark::State& state) {
    SheetWithGear sheet;
    std::vector<ui::Node*> labels;
    for (int row = 0; row < attributes::kPanelRows; ++row)
        for (int column = 0; column < 2; ++column)
            labels.push_back(ui::Tree::widget(*sheet.panel, ui::Kind::Label,
                                              attributes::basePosition(row) + column));
    double value = 0;
    for (auto _ : state) {
        value = value == 1 ? 2 : 1;
        for (ui::Node* label : labels)
            sheet.app.tree.setText(*label, plaintext::formatNumber(value));
    }
}

BENCHMARK(BM_GearEditRepaintingTheAttributePanel);
BENCHMARK(BM_GearEditFloor_Write42ValueLabels);

} // namespace

BENCHMARK_MAIN();
