#include "ui/qt/accessibility/reading_order.h"

#include <QWidget>
#include <algorithm>
#include <functional>

#include "ui/qt/panel_view.h"

namespace ui::qt {

namespace {
// Tops closer than this share a row (a field and the label beside it are rarely flush).
constexpr int kRowTolerance = 6;

void collect(QWidget& parent, std::vector<QWidget*>& out) {
    std::vector<QWidget*> children;
    for (QObject* object : parent.children())
        if (auto* w = qobject_cast<QWidget*>(object); w && !w->isWindow() && !w->isHidden())
            children.push_back(w);
    sortInReadingOrder(children);
    for (QWidget* w : children) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) out.push_back(w);
        // A field's own parts (a line edit inside a dropdown) are the field's.
        if (!(w->focusPolicy() & Qt::TabFocus)) collect(*w, out);
    }
}
} // namespace

void sortInReadingOrder(std::vector<QWidget*>& widgets) {
    std::stable_sort(widgets.begin(), widgets.end(), [](const QWidget* a, const QWidget* b) {
        const QRect ra = a->geometry(), rb = b->geometry();
        if (std::abs(ra.top() - rb.top()) > kRowTolerance) return ra.top() < rb.top();
        return ra.left() < rb.left();
    });
}

std::vector<QWidget*> focusChain(QWidget& root) {
    std::vector<QWidget*> chain;
    collect(root, chain);
    return chain;
}

QWidget& focusScope(QWidget& canvas) {
    // The last overlay shown in a pre-order walk is the one drawn on top.
    QWidget* top = &canvas;
    const std::function<void(QWidget&)> walk = [&](QWidget& w) {
        for (QObject* o : w.children()) {
            auto* child = qobject_cast<QWidget*>(o);
            if (!child || child->isHidden() || child->isWindow()) continue;
            if (auto* overlay = qobject_cast<OverlayView*>(child)) top = overlay->card();
            walk(*child);
        }
    };
    walk(canvas);
    return *top;
}

QWidget* nextInReadingOrder(QWidget& root, QWidget* from, bool forward) {
    const std::vector<QWidget*> chain = focusChain(focusScope(root));
    if (chain.empty()) return nullptr;
    // The focus may be inside a widget of the chain (a dropdown's editor).
    QWidget* at = nullptr;
    for (QWidget* w = from; w && !at; w = w->parentWidget())
        if (std::find(chain.begin(), chain.end(), w) != chain.end()) at = w;
    const auto n = static_cast<long>(chain.size());
    long i = at ? std::find(chain.begin(), chain.end(), at) - chain.begin() : (forward ? -1 : n);
    i = ((forward ? i + 1 : i - 1) % n + n) % n;
    return chain[static_cast<std::size_t>(i)];
}

} // namespace ui::qt
