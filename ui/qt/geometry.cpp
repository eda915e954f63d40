/*
 * Converts layout units to pixels and places the cells of grids and the entries of lists. For a
 * list, listSlots or uniformSlots first builds the running slot edges, which listSlot,
 * listContentHeight and listWindow then read. Nothing is kept between calls, so edges must be
 * built again after a child's height or scale changes.
 */
#include "ui/qt/geometry.h"

#include <algorithm>
#include <cmath>

#include "ui/qt/style_words.h"

namespace ui::qt {

// The smaller ratio wins, so the whole canvas fits; an empty window gives 0, which makes
// canvasRect zero-sized.
double pixelsPerUnit(QSize window) {
    if (window.isEmpty()) return 0;
    return std::min(window.width() / kCanvasWidth, window.height() / kCanvasHeight);
}

QRect canvasRect(QSize window) {
    const double unit = pixelsPerUnit(window);
    const int w = static_cast<int>(std::lround(kCanvasWidth * unit));
    const int h = static_cast<int>(std::lround(kCanvasHeight * unit));
    return QRect((window.width() - w) / 2, (window.height() - h) / 2, w, h);
}

QRect toPixels(const QRectF& units, double unit) {
    return toPixels(units, unit, unit);
}

QRect toPixels(const QRectF& units, double unit, double unitDown) {
    const auto px = [](double v, double u) { return static_cast<int>(std::lround(v * u)); };
    // Edges are rounded rather than sizes, so neighbours stay flush. At 1.5 pixels per unit, spans
    // 0 to 1 and 1 to 2 become 0 to 2 and 2 to 3; widths rounded alone would total 4.
    const int left = px(units.left(), unit);
    const int top = px(units.top(), unitDown);
    const int right = px(units.left() + units.width(), unit);
    const int bottom = px(units.top() + units.height(), unitDown);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

double scaleFactor(const Node& node) {
    double f = 1;
    for (const Node* n = &node; n; n = n->parent)
        f *= n->scale;
    return f;
}

std::vector<QRectF> gridCells(int count, int cell, double width, double height) {
    std::vector<QRectF> cells;
    if (count <= 0) return cells;
    const double side0 = cell > 0 ? cell : kDefaultCell;
    const auto rowsFor = [count](int cols) { return (count + cols - 1) / cols; };
    const auto colsAt = [&](double side) {
        // Without a width limit everything goes in one row.
        if (width <= 0) return count;
        // The tiny addend keeps a quotient that falls just short of a whole number from losing a
        // column.
        const int fit = static_cast<int>(std::floor(width / side + 1e-9));
        return std::clamp(fit, 1, count);
    };

    int cols = colsAt(side0);
    double side = side0;
    if (height > 0 && rowsFor(cols) * side0 > height + 1e-9) {
        // Shrink: try every column count and keep the one that allows the largest cells.
        side = 0;
        // For 6 cells of 100 in 300 by 150, 3 columns need 200 of height. Three and four columns
        // both allow 75, and the strict comparison keeps the first, so the grid gets 3 columns of
        // 75.
        for (int c = 1; c <= count; ++c) {
            double s = std::min(side0, height / rowsFor(c));
            if (width > 0) s = std::min(s, width / c);
            if (s > side + 1e-12) {
                side = s;
                cols = c;
            }
        }
    }
    cells.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        cells.emplace_back((i % cols) * side, (i / cols) * side, side, side);
    return cells;
}

ListSlots listSlots(const Node& container) {
    ListSlots placed;
    placed.tops.reserve(container.children.size() + 1);
    const double least = hasStyleWord(container.traits().style, "rows") ? 0 : kListSlot;
    double y = 0;
    for (const auto& child : container.children) {
        // Each pushed value is one slot's end and the next one's start. In a "rows" list, heights
        // 40 and 60, the second at scale 0.5, push 40 and 70.
        y += std::max(least, child->traits().rect.h * child->scale);
        placed.tops.push_back(y);
    }
    return placed;
}

ListSlots uniformSlots(int n) {
    ListSlots placed;
    for (int i = 1; i <= n; ++i)
        placed.tops.push_back(kListSlot * i);
    return placed;
}

QRectF listSlot(const Node& child, const ListSlots& placed, int index) {
    // An index outside the placed slots falls back to uniform spacing. The height returned is the
    // child's own, which can be less than its slot.
    const double top = index >= 0 && index < placed.count()
                           ? placed.tops[static_cast<std::size_t>(index)]
                           : kListSlot * index;
    return QRectF(child.traits().rect.x, top, child.traits().rect.w * child.scale,
                  child.traits().rect.h * child.scale);
}

double listContentHeight(const Node& container, const ListSlots& placed) {
    const double covered = coveredBelow(container);
    const double scale = container.scale > 0 ? container.scale : 1;
    // The covered height is in the parent's units and is divided by the scale to match the
    // content: 30 covered at scale 0.5 adds 60, room to scroll the last entry clear.
    return std::max(container.height, placed.end()) + covered / scale;
}

// Works in the parent's units and counts only shown siblings that come later in the child list. A
// list from 100 to 500 under a sibling from 450 to 520 has 50 covered.
double coveredBelow(const Node& container) {
    if (!container.parent) return 0;
    const Rect& own = container.traits().rect;
    const double scale = container.scale;
    const double left = own.x, right = own.x + own.w * scale;
    const double top = own.y, bottom = own.y + own.h * scale;
    double covered = 0;
    bool after = false;
    for (const auto& sibling : container.parent->children) {
        if (sibling.get() == &container) {
            after = true;
            continue;
        }
        if (!after || !sibling->shown) continue;
        const Rect& r = sibling->traits().rect;
        const double sTop = r.y, sBottom = r.y + r.h * sibling->scale;
        const double sLeft = r.x, sRight = r.x + r.w * sibling->scale;
        // Only what lies over its lower part and across it: a card beside it covers nothing.
        if (sLeft >= right || sRight <= left || sTop <= top || sTop >= bottom) continue;
        // A sibling that ends above the list's bottom leaves entries visible below it, so it adds
        // nothing.
        if (sBottom < bottom) continue;
        covered = std::max(covered, bottom - sTop);
    }
    return covered;
}

IndexRange listWindow(const ListSlots& placed, double offset, double viewHeight, double margin) {
    const int count = placed.count();
    if (count <= 0) return {};
    const double top = offset - margin;
    const double bottom = offset + viewHeight + margin;
    // Slot i spans [tops[i], tops[i + 1]): it meets [top, bottom) when it starts above the
    // bottom and ends below the top.
    const auto begin = placed.tops.begin();
    // The first slot whose end lies below the top...
    const auto firstEnd = std::upper_bound(begin + 1, placed.tops.end(), top);
    // Edge j ends slot j - 1, hence the subtraction. With edges 0, 100, 200, 300, offset 120,
    // height 100 and no margin, the result is {1, 3}: slots 1 and 2, the end excluded.
    const int first = static_cast<int>(firstEnd - begin) - 1;
    // ...and the first slot that starts at or below the bottom.
    const auto lastStart = std::lower_bound(begin, placed.tops.end() - 1, bottom);
    const int last = static_cast<int>(lastStart - begin);
    return first < last ? IndexRange{first, last} : IndexRange{};
}

} // namespace ui::qt
