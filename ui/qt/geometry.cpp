#include "ui/qt/geometry.h"

#include <algorithm>
#include <cmath>

namespace ui::qt {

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
    const auto px = [unit](double v) { return static_cast<int>(std::lround(v * unit)); };
    const int left = px(units.left());
    const int top = px(units.top());
    const int right = px(units.left() + units.width());
    const int bottom = px(units.top() + units.height());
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
        if (width <= 0) return count;
        const int fit = static_cast<int>(std::floor(width / side + 1e-9));
        return std::clamp(fit, 1, count);
    };

    int cols = colsAt(side0);
    double side = side0;
    if (height > 0 && rowsFor(cols) * side0 > height + 1e-9) {
        // Shrink: try every column count and keep the one that allows the largest cells.
        side = 0;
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

QRectF listSlot(const Node& child, int index) {
    return QRectF(child.rect.x, kListSlot * index, child.rect.w * child.scale,
                  child.rect.h * child.scale);
}

double listContentHeight(const Node& container) {
    return std::max(container.height, kListSlot * static_cast<double>(container.children.size()));
}

IndexRange listWindow(int count, double offset, double viewHeight, double margin) {
    if (count <= 0) return {};
    const double top = offset - margin;
    const double bottom = offset + viewHeight + margin;
    // Slot i spans [kListSlot * i, kListSlot * (i + 1)): it meets [top, bottom) when it starts
    // above the bottom and ends below the top.
    const auto clampIndex = [count](double v) {
        return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(count)));
    };
    const int first = clampIndex(std::floor(top / kListSlot));
    const int last = clampIndex(std::ceil(bottom / kListSlot));
    return first < last ? IndexRange{first, last} : IndexRange{};
}

} // namespace ui::qt
