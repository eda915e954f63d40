#pragma once
// The order a person reads a screen in: top to bottom, and left to right along a row. A screen
// reader's swipes and the keyboard's Tab and arrow keys go through the widgets in this order,
// whatever order the layout made them in.

#include <vector>

class QWidget;

namespace ui::qt {

// The widgets sorted in reading order by their geometry in their (common) parent: a widget
// whose top lies above another's by more than a few pixels comes first; along a row, the one
// on the left. Widgets at the same place keep their order.
void sortInReadingOrder(std::vector<QWidget*>& widgets);

// The widget that takes the keyboard focus after `from` (before it when not forward): the
// next, in reading order over the whole of root's visible widgets, that Tab reaches (a focus
// policy with Tab in it, enabled). Wraps around. From nothing: the first (or last). Nullptr
// when none can take it.
QWidget* nextInReadingOrder(QWidget& root, QWidget* from, bool forward);

// Every visible widget under root that Tab reaches, in reading order.
std::vector<QWidget*> focusChain(QWidget& root);

// Where the focus may go on the canvas: the card of the overlay on top, while one is shown
// (nothing under its veil can be touched, so neither can it be reached), else the canvas.
QWidget& focusScope(QWidget& canvas);

} // namespace ui::qt
