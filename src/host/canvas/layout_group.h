#pragma once

#include <span>

#include "host/canvas/canvas_element.h"

namespace marivole {

/// Places the rectangles of its active children, after the updates of every frame.
class LayoutGroup : public CanvasElement {
public:
    Vec2 spacing{0};
    /// Where the children stand together in its rectangle; an `Anchor`.
    Vec2 alignment = Anchor::kCenter;

    /// Places them now.
    void Arrange();

    void OnStart() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }

protected:
    /// A rectangle for each child, around any origin.
    virtual std::vector<Rect> Cells(std::span<UiRect* const> children) const = 0;
};

/// From left to right, each child at its own size.
class RowLayout : public LayoutGroup {
protected:
    std::vector<Rect> Cells(std::span<UiRect* const> children) const override;
};

/// From top to bottom, each child at its own size.
class ColumnLayout : public LayoutGroup {
protected:
    std::vector<Rect> Cells(std::span<UiRect* const> children) const override;
};

/// In rows from the upper left, every child at one size.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    int columns = 1;

protected:
    std::vector<Rect> Cells(std::span<UiRect* const> children) const override;
};

}  // namespace marivole
