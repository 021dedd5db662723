/*
 * Lines up the active children of an entity. `Arrange` collects their rectangles, asks the
 * subclass for cells around an origin of its own choice, and then moves the block of cells as one
 * to the alignment point.
 */
#include "host/canvas/layout_group.h"

namespace marivole {

void LayoutGroup::Arrange() {
    std::vector<UiRect*> children;
    for (const Entity* child : entity().children()) {
        if (UiRect* rect = child->active() ? child->Get<UiRect>() : nullptr) children.push_back(rect);
    }
    if (children.empty()) return;

    const std::vector<Rect> cells = Cells(children);
    Rect block = cells.front();
    for (const Rect& cell : cells) block = block.Union(cell);
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 pivot = children[i]->pivot();
        // Subtracting the block's alignment point cancels the origin of the cells. Two children
        // 100 wide with a spacing of 10 make a centred block of 210, so their centres land at -55
        // and 55.
        const Vec2 position = cells[i].PointAt(pivot) - block.PointAt(alignment);
        children[i]->Place({alignment, alignment, pivot, position, cells[i].size()});
    }
}

std::vector<Rect> RowLayout::Cells(std::span<UiRect* const> children) const {
    std::vector<Rect> cells;
    for (float left = 0; const UiRect* child : children) {
        // Lines up children of different heights: at an alignment of 1 their tops meet, at 0 their
        // bottoms.
        cells.push_back({left, -child->height() * alignment.y, child->width(), child->height()});
        left += child->width() + spacing.x;
    }
    return cells;
}

std::vector<Rect> ColumnLayout::Cells(std::span<UiRect* const> children) const {
    std::vector<Rect> cells;
    for (float top = 0; const UiRect* child : children) {
        cells.push_back({-child->width() * alignment.x, top - child->height(), child->width(), child->height()});
        top -= child->height() + spacing.y;
    }
    return cells;
}

std::vector<Rect> GridLayout::Cells(std::span<UiRect* const> children) const {
    const int perRow = std::max(columns, 1);
    std::vector<Rect> cells;
    for (int i = 0; i < std::ssize(children); ++i) {
        // Rows grow downwards: with three columns, child 4 is at column 1, row -1.
        const Vec2 corner = Vec2(i % perRow, -(i / perRow)) * (cellSize + spacing);
        cells.push_back({corner.x, corner.y, cellSize.x, cellSize.y});
    }
    return cells;
}

}  // namespace marivole
