/*
 * Keeps an entity's local position and its rectangle in step. Changes to a placement run through
 * Place() into Arrange(), which moves the entity and passes a changed rectangle down to its
 * children. Each rectangle holds a copy of its parent's, which the size and the anchor point are
 * computed from, so Attach() has to fetch it before the first change. A position set directly on
 * the entity is picked up when the anchored position is next read.
 */
#include "host/canvas/ui_rect.h"

#include "host/animation/tween.h"

namespace marivole {

UiRect& UiRect::Of(Entity& entity) {
    UiRect& rect = entity.GetOrAdd<UiRect>();
    rect.Attach();
    return rect;
}

Placement UiRect::placement() const {
    Placement placement = _placement;
    placement.position = anchoredPosition();
    return placement;
}

void UiRect::Place(const Placement& placement) {
    Attach();
    Arrange(placement, _parentRect);
}

void UiRect::Change(Vec2 Placement::*part, Vec2 value) {
    Attach();
    Placement changed = placement();
    changed.*part = value;
    Place(changed);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    setAnchorMin(min);
    setAnchorMax(max);
}

Vec2 UiRect::anchoredPosition() const {
    const Vec2 position = entity().localPosition();
    // While the entity stands exactly where it was put, the stored value comes back without
    // rounding. Otherwise it is derived: with the anchor point at x 100, an entity moved to x 130
    // reads 30.
    return position == _placedAt ? _placement.position : position - anchorPoint();
}

void UiRect::setAnchoredPosition3(Vec3 position) {
    setAnchoredPosition(position);
    // Reuses the exact planar position, so that the comparison in anchoredPosition() still holds.
    entity().setLocalPosition({_placedAt, position.z});
}

Vec2 UiRect::offsetMin() const {
    return anchoredPosition() - sizeDelta() * pivot();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    // Offsets of 10 and -10 with a pivot of 0.5 give a size delta of -20 and a position of 0.
    Place({anchorMin(), anchorMax(), pivot(), min + (max - min) * pivot(), max - min});
}

Vec2 UiRect::size() const {
    return _parentRect.size() * (anchorMax() - anchorMin()) + sizeDelta();
}

void UiRect::setSize(Vec2 size) {
    // The parent's rectangle is read in the next line, before setSizeDelta() would attach.
    Attach();
    setSizeDelta(size - _parentRect.size() * (anchorMax() - anchorMin()));
}

Rect UiRect::localRect() const {
    const Vec2 extent = size();
    return {-extent.x * pivot().x, -extent.y * pivot().y, extent.x, extent.y};
}

std::array<Vec3, 4> UiRect::WorldCornersOf(Rect local) const {
    const auto corner = [&](Vec2 share) { return entity().ToWorld({local.PointAt(share), 0}); };
    return {corner(Anchor::kBottomLeft), corner(Anchor::kTopLeft), corner(Anchor::kTopRight),
            corner(Anchor::kBottomRight)};
}

Rect UiRect::WorldRectOf(Rect local) const {
    const auto [a, b, c, d] = WorldCornersOf(local);
    return Rect::Between(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

Tween& UiRect::MoveTo(Vec2 anchoredPosition, float seconds) {
    return Tween::Animate(
        entity(), Tween::Property::Position, [this] { return this->anchoredPosition(); },
        [this](Vec2 position) { setAnchoredPosition(position); }, anchoredPosition, seconds);
}

void UiRect::OnParentChanged(Keep keep) {
    const Vec3 position = entity().localPosition();
    // The placement is read while the old parent's rectangle is still stored, which carries the
    // anchored position over. For Keep::World the entity then goes back to where it stood, and the
    // anchored position follows from that.
    Arrange(placement(), FindParentRect());
    if (keep == Keep::World) entity().setLocalPosition(position);
}

// A new rectangle learns of its parent's without moving its entity.
void UiRect::Attach() {
    if (!_attached) OnParentChanged(Keep::World);
}

void UiRect::Arrange(const Placement& placement, Rect parentRect) {
    const Rect before = localRect();
    _placement = placement;
    _parentRect = parentRect;
    _attached = true;
    _placedAt = anchorPoint() + placement.position;
    entity().setLocalPosition({_placedAt, entity().localPosition().z});

    const Rect after = localRect();
    // Children depend on this rectangle only in its own space, so a mere move ends here.
    if (after == before) return;
    for (const Entity* child : entity().children()) {
        // The child's placement is evaluated against its old parent rectangle before Arrange()
        // replaces that, so its anchored position survives.
        if (UiRect* rect = child->Get<UiRect>()) rect->Arrange(rect->placement(), after);
    }
}

Rect UiRect::FindParentRect() const {
    const UiRect* parent = entity().parent() ? entity().parent()->Get<UiRect>() : nullptr;
    return parent ? parent->localRect() : Rect{};
}

Vec2 UiRect::anchorPoint() const {
    // The pivot picks a point between the anchors: with anchors 0 and 1, a pivot of 0.25 and a
    // parent 200 wide, it lies 50 from the left edge.
    return _parentRect.PointAt(glm::mix(anchorMin(), anchorMax(), pivot()));
}

Entity& AddRect(Entity& parent, std::string name, const Placement& placement) {
    Entity& child = parent.AddChild(std::move(name));
    UiRect::Of(child).Place(placement);
    return child;
}

}  // namespace marivole
