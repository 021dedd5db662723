#pragma once

#include <array>

#include "host/canvas/placement.h"
#include "host/scene/entity.h"

namespace marivole {

class Tween;

/// Gives an entity of a canvas a rectangle, placed in that of its parent (see `Placement`); a parent without one counts
/// as a point. The entity's origin is the pivot, so moving the entity moves the rectangle and the other way round.
/// Every change reaches the rectangles below at once, on templates too.
///
/// Instantiating, and `SetParent` with `Keep::Local`, keep the anchored position.
class UiRect : public Component {
public:
    /// The entity's rectangle, added when it has none.
    static UiRect& Of(Entity& entity);

    Placement placement() const;
    void Place(const Placement& placement);

    // Each setter keeps the other parts of the placement.

    Vec2 anchorMin() const { return _placement.anchorMin; }
    void setAnchorMin(Vec2 anchor) { Change(&Placement::anchorMin, anchor); }
    Vec2 anchorMax() const { return _placement.anchorMax; }
    void setAnchorMax(Vec2 anchor) { Change(&Placement::anchorMax, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return _placement.pivot; }
    void setPivot(Vec2 pivot) { Change(&Placement::pivot, pivot); }
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position) { Change(&Placement::position, position); }
    Vec2 sizeDelta() const { return _placement.sizeDelta; }
    void setSizeDelta(Vec2 delta) { Change(&Placement::sizeDelta, delta); }

    /// The anchored position with the entity's local z.
    Vec3 anchoredPosition3() const { return {anchoredPosition(), entity().localPosition().z}; }
    void setAnchoredPosition3(Vec3 position);

    /// The lower-left corner from the lower-left anchor, and the upper-right corner from the upper-right anchor.
    /// Setting one leaves the other corner where it is.
    Vec2 offsetMin() const;
    void setOffsetMin(Vec2 offset) { SetOffsets(offset, offsetMax()); }
    Vec2 offsetMax() const { return offsetMin() + sizeDelta(); }
    void setOffsetMax(Vec2 offset) { SetOffsets(offsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 size() const;
    /// Whatever the anchors.
    void setSize(Vec2 size);
    float width() const { return size().x; }
    float height() const { return size().y; }
    /// In the entity's own space.
    Rect localRect() const;

    /// Lower left, upper left, upper right, lower right. On a canvas that fits the screen these are screen pixels.
    std::array<Vec3, 4> worldCorners() const { return WorldCornersOf(localRect()); }
    /// The upright rectangle around the world corners.
    Rect worldRect() const { return WorldRectOf(localRect()); }
    Rect WorldRectOf(Rect local) const;

    /// A tween of the anchored position.
    Tween& MoveTo(Vec2 anchoredPosition, float seconds);

    void OnParentChanged(Keep keep) override;
    void OnCreate() override { Attach(); }
    void OnValidate() override { Attach(); }

private:
    void Change(Vec2 Placement::*part, Vec2 value);
    void Attach();
    void Arrange(const Placement& placement, Rect parentRect);
    Rect FindParentRect() const;
    Vec2 anchorPoint() const;
    std::array<Vec3, 4> WorldCornersOf(Rect local) const;

    Placement _placement;
    Rect _parentRect;
    /// Where `_placement` put the entity. Once the entity stands elsewhere, its position is the one that counts.
    Vec2 _placedAt{0};
    bool _attached = false;
};

/// A new last child with a rectangle.
Entity& AddRect(Entity& parent, std::string name, const Placement& placement = Placement::Stretch());

}  // namespace marivole
