#pragma once
// Where nodes go: layout units (a 540 x 960 portrait canvas) to pixels, the cells of a grid and
// the slots of a list container. Pure functions, so that the rules can be tested without Qt
// widgets.

#include <QRect>
#include <QRectF>
#include <vector>

#include "ui/node.h"

namespace ui::qt {

inline constexpr double kCanvasWidth = 540;
inline constexpr double kCanvasHeight = 960;
// A list container gives every entry this many layout units of height.
inline constexpr double kListSlot = 100;
// A grid whose cell is 0 uses cells of this side.
inline constexpr int kDefaultCell = 100;

// Pixels per layout unit for a window of that size: the canvas fits whole, uniformly scaled.
double pixelsPerUnit(QSize window);

// The canvas centred in the window (letterboxed with the background).
QRect canvasRect(QSize window);

// A rectangle in layout units to pixels, each edge rounded on its own so that neighbours that
// touch in layout units also touch on screen.
QRect toPixels(const QRectF& units, double pixelsPerUnit);
// The same with a vertical scale of its own: a larger text size stretches every place and height
// by it (the width stays the screen's), so that taller text keeps its room.
QRect toPixels(const QRectF& units, double pixelsPerUnit, double pixelsPerUnitDown);

// The product of the scales of node and every ancestor: how much larger than its layout units
// the node is drawn.
double scaleFactor(const Node& node);

// The cells of a grid of `count` children: squares of side `cell` (0 means kDefaultCell) laid
// row by row, wrapping at `width`. When the rows would be taller than `height`, every cell
// shrinks to the largest side at which all of them fit (rewrapping the rows). A width or height
// of 0 or less bounds nothing. In the grid's own layout units.
std::vector<QRectF> gridCells(int count, int cell, double width, double height);

// Where the entries of a list container sit, one under another: each takes a slot of kListSlot
// layout units, or its own height (times its scale) when it is taller, so that a child taller
// than a slot (the attribute table) is placed and scrolled to by its real height. A container
// styled "rows" (the review's lines and headings) places every entry at its own height, however
// short. tops[i] is the top of entry i; tops.back() the end of the last one.
struct ListSlots {
    std::vector<double> tops{0};
    int count() const { return static_cast<int>(tops.size()) - 1; }
    double end() const { return tops.back(); }
};
ListSlots listSlots(const Node& container);
// n entries of one slot each.
ListSlots uniformSlots(int n);

// The rectangle of child `index` of a list container, in the container's layout units: its own
// x, width and height (times its own scale), at the top of its slot.
QRectF listSlot(const Node& child, const ListSlots& placed, int index);

// The height of a list container's content: its height, but never less than its entries need,
// and below them as much room as shown siblings drawn after it cover of its lower part (a card
// laid over the roster's bottom), so that every entry scrolls up above such a card.
double listContentHeight(const Node& container, const ListSlots& placed);
// How far up from the container's bottom edge its shown later siblings reach, in its parent's
// layout units: 0 when none overlaps it.
double coveredBelow(const Node& container);

// Entries of a list by index, first included, last not.
struct IndexRange {
    int first = 0;
    int last = 0;
    bool contains(int index) const { return index >= first && index < last; }
    int size() const { return last - first; }
};

// The entries whose slots come within `margin` layout units of the part of the content on
// screen: `viewHeight` units from `offset` (how far it is scrolled) down.
IndexRange listWindow(const ListSlots& placed, double offset, double viewHeight, double margin);
inline IndexRange listWindow(int count, double offset, double viewHeight, double margin) {
    return listWindow(uniformSlots(count), offset, viewHeight, margin);
}

} // namespace ui::qt
