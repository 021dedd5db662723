#pragma once

#include <optional>

#include "host/canvas/canvas_element.h"

namespace marivole {

/// Shows how much of a scroll view's content is in view, and which part, by stretching a child over that share of its
/// own height.
class ScrollBar : public CanvasElement {
public:
    Ref<UiRect> grip;

    /// `position` runs from 0 at the bottom to 1 at the top.
    void Show(float position, float visibleShare);
};

/// A window on a larger child, which it clips. A press on any graphic on or below it drags the content; released, the
/// content glides on, and springs back when it is past an end.
class ScrollView : public ClipArea {
public:
    Ref<UiRect> content;
    Ref<ScrollBar> verticalBar;
    bool horizontal = false;
    bool vertical = true;
    bool draggable = true;
    /// Turn it off where something else moves the content past its ends.
    bool springsBack = true;

    /// 1 with the top of the content in view, 0 with its bottom, and beyond those past the ends.
    float verticalPosition() const;
    void setVerticalPosition(float position);

    bool dragging() const { return _dragging; }

    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    /// Where a press began, in this entity's space, and where the content stood then.
    struct Grab {
        Vec2 pointer;
        Vec2 content;
    };

    Vec2 axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    Vec2 pointer() const;
    Rect contentRect() const;
    Vec2 overshoot() const;
    void MoveContent(Vec2 by);
    void Drag();
    void Glide();

    std::optional<Grab> _grab;
    bool _dragging = false;
    Vec2 _velocity{0};
};

/// A new last child that scrolls vertically and catches the pointer all over, with an empty child "Content" of the
/// given height at its top.
ScrollView& AddScrollView(Entity& parent, std::string name, const Placement& placement, float contentHeight);

}  // namespace marivole
