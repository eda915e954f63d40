// The window made after the start-up handler has run (as the app starts, the handler on the
// thread that built the interface) shows what a window made before it shows: the roster, the
// chosen looks and a refusal said at start-up, pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <unistd.h>

#include "app/app_context.h"
#include "ui/qt/device_services.h"
#include "ui/qt/window.h"

namespace {

// A frame of the app started in a fresh copy of a data directory, its window made before or
// after the start-up handler.
QImage firstFrame(const std::function<void(const std::filesystem::path&)>& prepare,
                  bool windowFirst) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("pocketsheet-start-order-" + std::to_string(::getpid()) +
                      (windowFirst ? "-window-first" : "-start-first"));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    prepare(dir);
    AppContext app;
    ui::qt::QtDevice device;
    EXPECT_EQ(buildApp(app, dir, device), "");
    std::unique_ptr<ui::qt::Window> window;
    if (windowFirst)
        window = std::make_unique<ui::qt::Window>(app.tree, *app.dispatcher, app.platform);
    startApp(app);
    if (!windowFirst)
        window = std::make_unique<ui::qt::Window>(app.tree, *app.dispatcher, app.platform);
    window->show();
    window->sync();
    QImage frame = window->snapshot();
    window.reset();
    std::filesystem::remove_all(dir);
    return frame;
}

TEST(StartOrder, TheWindowMadeAfterStartUpShowsWhatOneMadeBeforeShows) {
    const auto write = [](const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    };
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> prepare;
    } cases[] = {
        {"a first start", [](const std::filesystem::path&) {}},
        {"two names",
         [&](const auto& dir) { write(dir / "personajes.data", "Kestrel\nOld Tam\n"); }},
        {"a long roster",
         [&](const auto& dir) {
             std::string names;
             for (int i = 0; i < 400; ++i)
                 names += "Wanderer " + std::to_string(i) + "\n";
             write(dir / "personajes.data", names);
         }},
        {"the dark background and another font",
         [&](const auto& dir) {
             write(dir / "personajes.data", "Kestrel\n");
             write(dir / "info.data", "x\n1\n2\n");
         }},
        {"a roster that cannot be read",
         [](const auto& dir) { std::filesystem::create_directory(dir / "personajes.data"); }},
    };
    QImage firstStart;
    for (const Case& c : cases) {
        const QImage before = firstFrame(c.prepare, true);
        const QImage after = firstFrame(c.prepare, false);
        ASSERT_FALSE(before.isNull()) << c.what;
        EXPECT_EQ(after.size(), before.size()) << c.what;
        EXPECT_TRUE(after == before) << c.what;
        // Each start shows something of its own: the frames compared are not blank.
        if (firstStart.isNull())
            firstStart = before;
        else
            EXPECT_FALSE(before == firstStart) << c.what << " looks like a first start";
    }
}

} // namespace
