#pragma once

#include "host/core/math.h"

namespace marivole {

/// Points of a rectangle as shares of its size, for anchors and pivots.
struct Anchor {
    static constexpr Vec2 kBottomLeft{0, 0};
    static constexpr Vec2 kBottom{0.5f, 0};
    static constexpr Vec2 kBottomRight{1, 0};
    static constexpr Vec2 kLeft{0, 0.5f};
    static constexpr Vec2 kCenter{0.5f, 0.5f};
    static constexpr Vec2 kRight{1, 0.5f};
    static constexpr Vec2 kTopLeft{0, 1};
    static constexpr Vec2 kTop{0.5f, 1};
    static constexpr Vec2 kTopRight{1, 1};
};

/// Where a rectangle stands in its parent's, y up. The two anchors span a part of the parent; the rectangle is
/// `sizeDelta` larger than that part, and its pivot lies `position` away from the same point of that part.
struct Placement {
    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;
    Vec2 pivot = Anchor::kCenter;
    Vec2 position{0};
    Vec2 sizeDelta{0};

    /// Its centre lies `offset` from a point of the parent.
    static Placement At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, Anchor::kCenter, offset, size}; }
    static Placement Centered(Vec2 size, Vec2 offset = Vec2(0)) { return At(Anchor::kCenter, offset, size); }
    /// Its own corner or edge lies `offset` from the same corner or edge of the parent.
    static Placement Pinned(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }

    /// Over the whole parent, less margins.
    static Placement Stretch(float margin = 0) { return Stretch(margin, margin, margin, margin); }
    static Placement Stretch(float left, float bottom, float right, float top) {
        return {Vec2(0), Vec2(1), Anchor::kCenter, Vec2(left - right, bottom - top) / 2.0f,
                -Vec2(left + right, bottom + top)};
    }
    /// Over a part of the parent, given in shares of it.
    static Placement Between(Vec2 min, Vec2 max) { return {min, max}; }

    /// A band across the parent, `gap` away from its upper or lower edge and `margin` from its sides.
    static Placement TopBand(float height, float gap = 0, float margin = 0) {
        return {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop, {0, -gap}, {-2 * margin, height}};
    }
    static Placement BottomBand(float height, float gap = 0, float margin = 0) {
        return {Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kBottom, {0, gap}, {-2 * margin, height}};
    }

    /// The same rectangle, turning and scaling about another point.
    Placement WithPivot(Vec2 newPivot) const {
        return {anchorMin, anchorMax, newPivot, position + (newPivot - pivot) * sizeDelta, sizeDelta};
    }

    bool operator==(const Placement&) const = default;
};

}  // namespace marivole
