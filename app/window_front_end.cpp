#include "app/window_front_end.h"

#include <QApplication>
#include <QEvent>
#include <QStandardPaths>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "storage/roster_file.h"
#include "storage/settings_file.h"
#include "ui/qt/device_services.h"
#include "ui/qt/file_dialogs_qt.h"
#include "ui/qt/fonts.h"
#include "ui/qt/window.h"
#include "ui/script/runner.h"

namespace {

std::filesystem::path windowDataDirectory(const CommandLine& cl) {
    if (cl.dataDir) return *cl.dataDir;
#ifdef Q_OS_ANDROID
    // A phone keeps the files in the app's private storage.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
#else
    return ui::defaultDataDirectory();
#endif
}

// Once the window it watches has painted its first frame, writes "painted" on standard output
// and quits: the end of start-up as a program outside sees it.
class QuitAfterFirstFrame : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Queued: it runs once this paint, and the frame it belongs to, are done.
            QTimer::singleShot(0, [] {
                std::cout << "painted" << std::endl;
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool painted_ = false;
};

// The thread that builds the interface allocates from an arena of its own, which glibc makes
// readable a page at a time as it grows: hundreds of system calls, each holding the process's
// memory map against the other thread (the font database's start maps files and faults pages
// all the while). Heaps that grow by a few megabytes at once make that a handful. Setting the
// pad fixes the size from which glibc maps a block of its own instead of taking it from a heap;
// it is set where glibc's moving threshold would end up, so that reopening a character still
// reuses the memory of the last one.
void growHeapsInLargeSteps() {
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, 8 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

// The face the settings choose (the default one is registered anyway), registered while the
// builder works rather than once the window first shows it, after the builder is done. Settings
// that cannot be read choose none here: start-up says why, and the window registers a face when
// a widget first shows it, as ever.
void registerChosenFace(const std::filesystem::path& dataDirectory) {
    const auto read = storage::readSettingsFile(dataDirectory / "info.data");
    if (!read.settings) return;
    const int font = read.settings->font;
    ui::qt::registerFont(font == 0 ? "fuente1" : font == 2 ? "fuente3" : "fuente2");
}

} // namespace

int runWindow(const CommandLine& cl, int argc, char** argv) {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Without a display Qt would abort with its own message; say how to run instead.
    if (const std::string hint = missingDisplayHint(
            std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
        !hint.empty()) {
        std::cerr << "pocketsheet: " << hint << "\n";
        return script::kCannotRun;
    }
#endif
    growHeapsInLargeSteps();
    QApplication qapp(argc, argv);
    QCoreApplication::setApplicationName("pocketsheet");

    std::vector<std::string> scriptLines;
    if (cl.script) {
        std::ifstream in(*cl.script, std::ios::binary);
        if (!in) {
            std::cerr << "pocketsheet: cannot read the script " << cl.script->string() << "\n";
            return script::kCannotRun;
        }
        for (std::string line; std::getline(in, line);)
            scriptLines.push_back(line);
    }

    AppContext app;
    ui::qt::QtDevice device;
    app.platform.log.setSink([](std::string_view line) { std::cerr << "log: " << line << "\n"; });
    // The interface is built from the layout, and the start-up handler run on it, on a thread
    // of its own while this one starts the system's font database with the default font:
    // neither needs the other, and each takes about as long. The controller and its tree are
    // Qt-free and touched by no one else meanwhile (the device's requests are queued to this
    // thread); the window, made once both are done, shows the tree as start-up left it. The
    // face the settings choose is registered here too; any other when a widget first shows it.
    std::string buildError;
    const std::filesystem::path dataDirectory = windowDataDirectory(cl);
    // The roster file, read beside the building of the interface; start-up takes the names.
    storage::prefetchRosterFile(dataDirectory / "personajes.data");
    std::thread builder([&] {
        buildError = buildApp(app, dataDirectory, device);
        if (buildError.empty()) startApp(app);
    });
    ui::qt::registerFont("fuente2");
    registerChosenFace(dataDirectory);
    builder.join();
    storage::endRosterPrefetch();
    if (!buildError.empty()) {
        std::cerr << "pocketsheet: " << buildError << "\n";
        return script::kCannotRun;
    }
    ui::qt::Window window(app.tree, *app.dispatcher, app.platform);
    window.setWindowTitle("Pocketsheet");
    // A script answers the dialogs itself (`pick`); a player gets the desktop's own.
    ui::qt::QtFileDialogs fileDialogs(&window);
    if (!cl.script) app.platform.fileDialogs = &fileDialogs;
    QuitAfterFirstFrame quitAfterFirstFrame;
    if (cl.quitAfterFirstFrame) window.installEventFilter(&quitAfterFirstFrame);
    window.show();

    // Closing the window, or a phone sending the app to the background (where it may be
    // killed without notice), saves an open character first, so no change is lost.
    QObject::connect(&qapp, &QCoreApplication::aboutToQuit,
                     [&app] { app.controller->guardarAntesDeSalir(); });
    QObject::connect(&qapp, &QGuiApplication::applicationStateChanged,
                     [&app](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
                             app.controller->guardarAntesDeSalir();
                     });

    if (cl.script) {
        // A script's time is its own: only its `wait` lines move the clock.
        window.setRealTimeClock(false);
        QTimer::singleShot(0, [&] {
            script::Host host{app.tree,
                              *app.dispatcher,
                              app.platform,
                              [&window](const std::string& path) -> std::string {
                                  window.sync();
                                  return window.saveShot(QString::fromStdString(path))
                                             ? std::string()
                                             : "cannot write " + path;
                              },
                              [&window] {
                                  window.sync();
                                  QCoreApplication::processEvents();
                              },
                              [&window] { window.pressBack(); }};
            const int status = script::run(scriptLines, host, std::cout, std::cerr);
            QCoreApplication::exit(status);
        });
    }
    return qapp.exec();
}
