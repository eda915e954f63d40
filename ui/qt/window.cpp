#include "ui/qt/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>

#include "ui/qt/accessibility/accessible_widgets.h"
#include "ui/qt/accessibility/reading_order.h"
#include "ui/qt/clock.h"
#include "ui/qt/drag_scroll.h"
#include "ui/qt/fonts.h"
#include "ui/qt/geometry.h"
#include "ui/qt/renderer.h"

namespace ui::qt {

// The canvas's frame: shows the canvas where the layout has it and, when a larger text size
// makes it taller than the screen, scrolls it by a drag, the wheel or the focus moving on.
class CanvasScroll : public QScrollArea {
  public:
    explicit CanvasScroll(QWidget* parent) : QScrollArea(parent) {
        // The canvas stops at its ends: it is the screen, not a list inside it.
        setUpDragScroll(*this, VerticalOvershoot::Off);
    }

  protected:
    // Tab is the window's: it moves in reading order over the whole canvas.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

Window::Window(Tree& tree, Dispatcher& dispatcher, Platform& platform, QWidget* parent)
    : QWidget(parent), platform_(platform), scroll_(new CanvasScroll(this)), canvas_(new QWidget) {
    installAccessibleWidgets();
    setWindowTitle(QStringLiteral("Pocketsheet"));
    setMinimumSize(kDefaultWidth / 2, kDefaultHeight / 2);
    resize(kDefaultWidth, kDefaultHeight);
    setFont(makeFont("fuente2", 16));
    // The canvas clips what would spill over the layout's edges into the letterbox.
    scroll_->setWidget(canvas_);
    canvas_->setAutoFillBackground(false);
    renderer_ = std::make_unique<Renderer>(tree, dispatcher, *canvas_);
    renderer_->onThemeChanged = [this] { update(); };
    renderer_->onOverlayShown = [this](QWidget* card) { showCard(card); };
    renderer_->setTextScale(platform.display.textScale());
    placeCanvas();
    renderer_->setPixelsPerUnit(ui::qt::pixelsPerUnit(size()));
    // The first frame makes only the list entries it shows; paintEvent lets the rest come.
    renderer_->holdMargins();
    renderer_->sync();
    clock_ = std::make_unique<Clock>(platform.scheduler);
    platform.display.onTextScaleChanged = [this](double scale) { setTextScale(scale); };
    qApp->installEventFilter(this);
}

Window::~Window() {
    qApp->removeEventFilter(this);
    platform_.display.onTextScaleChanged = nullptr;
    clock_.reset();
    // The renderer first: its going cuts every widget's connection to it, so the widgets that
    // go with the canvas afterwards (a focused field losing focus, say) report to no one.
    renderer_.reset();
    delete canvas_;
    canvas_ = nullptr;
}

void Window::sync() {
    renderer_->releaseMargins();
    renderer_->sync();
}

QImage Window::snapshot() {
    sync();
    return grab().toImage();
}

bool Window::saveShot(const QString& path) {
    return snapshot().save(path, "PNG");
}

void Window::setRealTimeClock(bool on) {
    clock_->setRunning(on);
}
bool Window::realTimeClock() const {
    return clock_->running();
}

QWidget* Window::widgetFor(const Node* node) const {
    return renderer_->widgetFor(node);
}
std::size_t Window::widgetCount() const {
    return renderer_->widgetCount();
}
const Theme& Window::theme() const {
    return renderer_->theme();
}
QRect Window::canvasGeometry() const {
    return scroll_->geometry();
}

void Window::placeCanvas() {
    const QRect seen = canvasRect(size());
    scroll_->setGeometry(seen);
    const int tall = static_cast<int>(std::lround(seen.height() * renderer_->textScale()));
    canvas_->resize(seen.width(), std::max(seen.height(), tall));
}

void Window::setTextScale(double scale) {
    if (!renderer_ || scale == renderer_->textScale()) return;
    renderer_->setTextScale(scale);
    placeCanvas();
    renderer_->sync();
}

double Window::textScale() const {
    return renderer_->textScale();
}

void Window::showCard(QWidget* card) {
    // The keyboard goes into the card on top: what lies under its veil cannot be used.
    QWidget* focus = QApplication::focusWidget();
    if (card == &focusScope(*canvas_) && !card->isAncestorOf(focus)) {
        const std::vector<QWidget*> chain = focusChain(*card);
        if (!chain.empty()) chain.front()->setFocus(Qt::OtherFocusReason);
    }
    // An overlay's card is seen from its top, or whole when the screen holds it.
    QScrollBar* bar = scroll_->verticalScrollBar();
    const int top = card->mapTo(canvas_, QPoint(0, 0)).y();
    const int seen = scroll_->viewport()->height();
    if (top < bar->value() || card->height() > seen)
        bar->setValue(top);
    else if (top + card->height() > bar->value() + seen)
        bar->setValue(top + card->height() - seen);
}

void Window::reveal(QWidget* widget) {
    if (!widget) return;
    // The innermost list first, then the lists around it, the canvas last.
    for (QWidget* w = widget->parentWidget(); w && w != this; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(widget, 0, 0);
}

bool Window::focusNextPrevChild(bool next) {
    sync();
    QWidget* from = QApplication::focusWidget();
    QWidget* to = nextInReadingOrder(*canvas_, isAncestorOf(from) ? from : nullptr, next);
    if (!to) return false;
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    reveal(to);
    return true;
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
    // The arrow keys move the focus in reading order from a button or a toggle (a field and a
    // dropdown keep them for their own text and options).
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* from = qobject_cast<QAbstractButton*>(watched);
        if (from && isAncestorOf(from) && from->hasFocus() && key->modifiers() == Qt::NoModifier) {
            const int k = key->key();
            if (k == Qt::Key_Down || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Left) {
                focusNextPrevChild(k == Qt::Key_Down || k == Qt::Key_Right);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
double Window::pixelsPerUnit() const {
    return renderer_->pixelsPerUnit();
}

void Window::keyPressEvent(QKeyEvent* event) {
    // A phone's Back key, and Escape on a desktop, are the app's Back.
    if (event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape) {
        event->accept();
        renderer_->back();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Window::pressBack() {
    sync();
    QWidget* target = QApplication::focusWidget();
    if (!target || !isAncestorOf(target)) target = this;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!canvas_ || !renderer_) return;
    placeCanvas();
    renderer_->setPixelsPerUnit(ui::qt::pixelsPerUnit(event->size()));
}

void Window::paintEvent(QPaintEvent*) {
    if (!renderer_) return;
    if (!painted_) {
        painted_ = true;
        // Once this frame is done: the entries around the lists' views, held back from it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (renderer_) renderer_->releaseMargins();
            },
            Qt::QueuedConnection);
    }
    // The letterbox around the canvas takes the background's colour.
    QPainter p(this);
    p.fillRect(rect(), renderer_->theme().background);
}

} // namespace ui::qt
