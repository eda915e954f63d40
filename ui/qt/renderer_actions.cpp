// What a person does to a widget, turned into the ui::input call on its node. The node is
// looked up by widget each time, never kept: a handler may remove it while its press runs.

#include <QWidget>

#include "ui/qt/geometry.h"
#include "ui/qt/renderer.h"
#include "ui/user_input.h"

namespace ui::qt {

namespace {
// Holds the renderer quiet while a handler runs: widget reports caused by the handler's own
// changes are not the person's actions.
class Quiet {
  public:
    explicit Quiet(int& depth) : depth_(depth) { ++depth_; }
    ~Quiet() { --depth_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

  private:
    int& depth_;
};
} // namespace

Node* Renderer::nodeOf(QWidget* source) const {
    if (quiet_ > 0) return nullptr;
    auto it = owners_.find(source);
    return it == owners_.end() ? nullptr : it->second;
}

void Renderer::refresh(QWidget* source) {
    // The handler may have refused the change (or removed the node): show the node as it is.
    auto it = owners_.find(source);
    if (it == owners_.end()) return;
    const Node& node = *it->second;
    Quiet quiet(quiet_);
    apply(views_.at(&node), node);
}

void Renderer::back() {
    if (quiet_ > 0) return;
    Quiet quiet(quiet_);
    input::back(dispatcher_);
}

void Renderer::tappedOutside(QWidget* source) {
    // A tap on the veil beside the card of an overlay that closes so is Back for that overlay,
    // which is the topmost: the veil takes every press beneath it.
    if (nodeOf(source)) back();
}

void Renderer::pressed(QWidget* source) {
    Node* node = nodeOf(source);
    if (!node) return;
    Quiet quiet(quiet_);
    input::press(dispatcher_, *node);
}

void Renderer::longPressed(QWidget* source) {
    Node* node = nodeOf(source);
    if (!node) return;
    Quiet quiet(quiet_);
    input::longPress(dispatcher_, *node);
}

void Renderer::typed(QWidget* source, const QString& text) {
    Node* node = nodeOf(source);
    if (!node) return;
    std::string value = text.toStdString();
    if (value == node->text) return;
    {
        Quiet quiet(quiet_);
        input::type(tree_, *node, std::move(value));
    }
    refresh(source);
}

void Renderer::submitted(QWidget* source) {
    Node* node = nodeOf(source);
    if (!node) return;
    Quiet quiet(quiet_);
    input::submit(dispatcher_, *node);
}

void Renderer::chosen(QWidget* source, int option) {
    Node* node = nodeOf(source);
    if (!node) return;
    {
        Quiet quiet(quiet_);
        input::choose(tree_, dispatcher_, *node, option);
    }
    refresh(source);
}

void Renderer::switched(QWidget* source, bool on) {
    Node* node = nodeOf(source);
    if (!node) return;
    {
        Quiet quiet(quiet_);
        input::switchToggle(tree_, dispatcher_, *node, on);
    }
    refresh(source);
}

} // namespace ui::qt
