#pragma once
// The app's own painted widgets as a screen reader sees them, through Qt's accessibility
// interfaces: each reports the role, name and state its node gives (node_names.h), its children
// in reading order, and the actions a person has (press, switch, the long press as "Show menu"),
// so that the desktop's accessibility bus and a phone's screen reader can read and use every
// screen. Fields and dropdowns keep Qt's own interfaces, with the name their caption gives.

#include <vector>

class QWidget;

namespace ui {
struct Node;
}

namespace ui::qt {

class Renderer;

// Which node a widget stands for, over every renderer alive (one per window).
class AccessibleNodes {
  public:
    void add(const Renderer& renderer);
    void remove(const Renderer& renderer);
    const Node* nodeFor(const QWidget* widget) const;

  private:
    std::vector<const Renderer*> renderers_;
};
AccessibleNodes& accessibleNodes();

// Installs the interfaces' factory once; later calls do nothing.
void installAccessibleWidgets();

// Tells the accessibility bus that the widget's text changed (its name and its text), so that a
// screen reader speaks it: a live label, the roll's summary. Nothing while no reader listens.
void announceTextChange(QWidget* widget);

} // namespace ui::qt
