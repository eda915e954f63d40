#pragma once
// Qt's buttons take Space but not Enter; the app's buttons and switches take both, as a
// keyboard or a switch-access device user expects.

#include <QAbstractButton>
#include <QKeyEvent>

namespace ui::qt {

// Clicks `button` for Enter or Return (not a key held down repeating); true when it did.
inline bool clickOnEnter(QAbstractButton& button, QKeyEvent* event) {
    if (event->isAutoRepeat() || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter))
        return false;
    event->accept();
    button.click();
    return true;
}

} // namespace ui::qt
