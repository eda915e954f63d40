#pragma once
// An app with a character stored, under the window the app makes (offscreen), started as the
// app starts it: the window first, then the start-up handler. And what follows a frame in the
// app's event loop: the events a change posted, and the widgets it let go, handled.

#include <QCoreApplication>
#include <QEvent>
#include <QImage>

#include "bench/common/app_with_character.h"
#include "ui/qt/window.h"

namespace bench {

// The event loop's turn after a frame: posted events handled and the widgets let go deleted,
// which outside a running loop would pile up as no real run lets them.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct WindowWithCharacter : AppWithCharacter {
    WindowWithCharacter(const std::string& purpose, std::string characterName,
                        const storage::CharacterFile& character)
        : AppWithCharacter(purpose, std::move(characterName), character),
          window(app.tree, *app.dispatcher, app.platform) {
        window.show();
        start();
        paint();
        settle();
    }
    // The tree's changes applied to the widgets, then one frame painted.
    void paint() {
        window.sync();
        const QImage frame = window.snapshot();
        if (frame.isNull()) painted = false;
    }

    ui::qt::Window window;
    bool painted = true;
};

} // namespace bench
