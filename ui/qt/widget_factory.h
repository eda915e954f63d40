#pragma once
// One Qt widget (or a pair, for nodes that draw a frame around where their children go) per
// node kind, and the copying of a node's properties onto it.

#include <QString>

#include "ui/node.h"
#include "ui/qt/render_context.h"

class QObject;
class QWidget;

namespace ui::qt {

// What the widgets report. The renderer turns each report into the ui::input call for the
// widget's node, so that a touch fires bindings exactly as a scripted run does.
class UserActions {
  public:
    virtual void pressed(QWidget* source) = 0;
    virtual void longPressed(QWidget* source) = 0;
    virtual void typed(QWidget* source, const QString& text) = 0;
    virtual void submitted(QWidget* source) = 0;
    virtual void chosen(QWidget* source, int option) = 0;
    virtual void switched(QWidget* source, bool on) = 0;
    // A list moved its content (a drag, the wheel, or its range shrinking under it).
    virtual void scrolled(QWidget* source) = 0;
    // A tap on an overlay's veil, outside its card, where the overlay closes so ("dismiss").
    virtual void tappedOutside(QWidget* source) = 0;

  protected:
    ~UserActions() = default;
};

struct NodeView {
    // Placed in the parent's content; the widget that reports the node's actions.
    QWidget* outer = nullptr;
    // Where the node's children's widgets go: outer itself, an overlay's card, a list's content.
    QWidget* content = nullptr;
};

// Makes the (hidden) widget of node under parent, wired to actions. The wiring lives only as
// long as `guard` (the object behind actions), so a widget outliving it reports to no one.
// Properties are not applied.
NodeView makeView(const Node& node, QWidget* parent, RenderContext& context, UserActions& actions,
                  const QObject& guard);

// Copies every property of node that its widget shows: text, font, value, colour, picture, ...
// pixelsPerUnit already includes the node's scale factor.
// textScale enlarges the text of fields and dropdowns (the player's text size).
void applyProperties(const NodeView& view, const Node& node, double pixelsPerUnit,
                     double textScale = 1);

} // namespace ui::qt
