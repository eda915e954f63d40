// Start-up to the main menu with rosters of 100, 1,000 and 10,000 names, each beside the floor of
// reading and splitting the same roster file; and a font change over the whole layout beside the
// floor of one walk over every node of the tree.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "app/app_context.h"
#include "storage/whole_file.h"
#include "text/lines.h"

namespace {

std::filesystem::path rosterDir(int names) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("pocketsheet-bench-roster-" + std::to_string(names));
    std::filesystem::create_directories(dir);
    std::ofstream roster(dir / "personajes.data", std::ios::binary | std::ios::trunc);
    for (int i = 0; i < names; ++i)
        roster << "Character number " << i << "\n";
    std::ofstream(dir / "info.data", std::ios::binary | std::ios::trunc) << "x\n1\n2\n";
    return dir;
}

// The whole start-up: the layout loaded, the controller bound, the start-up handler run.
void BM_StartUp(benchmark::State& state) {
    const auto dir = rosterDir(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        AppContext app;
        ui::Device device;
        buildApp(app, dir, device);
        app.controller->start();
        benchmark::DoNotOptimize(app.tree.root().children.size());
    }
    std::filesystem::remove_all(dir);
}

// The start-up handler alone, on a tree whose layout is already loaded.
void BM_StartUpHandler(benchmark::State& state) {
    const auto dir = rosterDir(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<AppContext>();
        ui::Device device;
        buildApp(*app, dir, device);
        state.ResumeTiming();
        app->controller->start();
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
}

// Floor: reading the same roster file and splitting it into names.
void BM_StartUpFloor_ReadRoster(benchmark::State& state) {
    const auto dir = rosterDir(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto text = storage::readWholeFile(dir / "personajes.data");
        auto lines = plaintext::splitLines(*text);
        benchmark::DoNotOptimize(lines.data());
    }
    std::filesystem::remove_all(dir);
}

// An app started on a roster of that many names.
struct StartedApp {
    explicit StartedApp(const std::filesystem::path& dir) {
        buildApp(app, dir, device);
        app.controller->start();
    }
    AppContext app;
    ui::Device device;
};

void BM_FontChange(benchmark::State& state) {
    const auto dir = rosterDir(static_cast<int>(state.range(0)));
    StartedApp started(dir);
    AppContext& app = started.app;
    int font = 0;
    for (auto _ : state) {
        app.controller->cambiarTextoFuente(font);
        font = (font + 1) % 3;
    }
    std::filesystem::remove_all(dir);
}

// Floor: one pre-order walk touching every node of the same tree.
void BM_FontChangeFloor_WalkTree(benchmark::State& state) {
    const auto dir = rosterDir(static_cast<int>(state.range(0)));
    StartedApp started(dir);
    AppContext& app = started.app;
    for (auto _ : state) {
        std::size_t labels = 0;
        std::vector<const ui::Node*> stack{&app.tree.root()};
        while (!stack.empty()) {
            const ui::Node* n = stack.back();
            stack.pop_back();
            labels += n->kind == ui::Kind::Label;
            for (const auto& c : n->children)
                stack.push_back(c.get());
        }
        benchmark::DoNotOptimize(labels);
    }
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_StartUp)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartUpHandler)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartUpFloor_ReadRoster)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FontChange)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FontChangeFloor_WalkTree)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
