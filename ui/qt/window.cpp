#include "ui/qt/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>

#include "ui/qt/clock.h"
#include "ui/qt/fonts.h"
#include "ui/qt/geometry.h"
#include "ui/qt/renderer.h"

namespace ui::qt {

Window::Window(Tree& tree, Dispatcher& dispatcher, Platform& platform, QWidget* parent)
    : QWidget(parent), canvas_(new QWidget(this)) {
    registerFonts();
    setWindowTitle(QStringLiteral("Pocketsheet"));
    setMinimumSize(kDefaultWidth / 2, kDefaultHeight / 2);
    resize(kDefaultWidth, kDefaultHeight);
    setFont(makeFont("fuente2", 16));
    // The canvas clips what would spill over the layout's edges into the letterbox.
    canvas_->setGeometry(canvasRect(size()));
    renderer_ = std::make_unique<Renderer>(tree, dispatcher, *canvas_);
    renderer_->onThemeChanged = [this] { update(); };
    renderer_->setPixelsPerUnit(ui::qt::pixelsPerUnit(size()));
    renderer_->sync();
    clock_ = std::make_unique<Clock>(platform.scheduler);
}

Window::~Window() {
    clock_.reset();
    // The renderer first: its going cuts every widget's connection to it, so the widgets that
    // go with the canvas afterwards (a focused field losing focus, say) report to no one.
    renderer_.reset();
    delete canvas_;
    canvas_ = nullptr;
}

void Window::sync() {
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
    return canvas_->geometry();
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
    canvas_->setGeometry(canvasRect(event->size()));
    renderer_->setPixelsPerUnit(ui::qt::pixelsPerUnit(event->size()));
}

void Window::paintEvent(QPaintEvent*) {
    if (!renderer_) return;
    // The letterbox around the canvas takes the background's colour.
    QPainter p(this);
    p.fillRect(rect(), renderer_->theme().background);
}

} // namespace ui::qt
