/*
 * Moves a content rectangle inside a view and mirrors its place in a bar. Each update either
 * drags, while the pressed entity belongs to this view, or glides on the speed that the drag left
 * behind. Both ask overshoot() how far the content lies past its ends and then shift its anchored
 * position, which is the state they share along with the velocity. The late update only reads that
 * position to place the grip.
 */
#include "host/canvas/scroll_view.h"

#include "host/canvas/image.h"
#include "host/canvas/pointer.h"
#include "host/core/time.h"
#include "host/input/input.h"

namespace marivole {
namespace {

/// Units that the pointer travels before a press becomes a drag.
constexpr float kDragThreshold = 8;
/// The share of the pointer's way that the content follows past an end.
constexpr float kGivePastEnd = 0.35f;
// Easing rates, per second.
constexpr float kVelocityRate = 20;
constexpr float kFrictionRate = 2.5f;
// Ten times the friction, so that leftover speed dies quickly once the content is past an end.
constexpr float kBrakeRate = 25;
constexpr float kSpringRate = 12;
/// Below these, in units per second and in units, the content comes to rest.
constexpr float kRestSpeed = 2;
constexpr float kRestDistance = 0.1f;
constexpr float kSmallestGrip = 0.05f;

}  // namespace

void ScrollBar::Show(float position, float visibleShare) {
    if (!grip) return;
    const float length = std::clamp(visibleShare, kSmallestGrip, 1.0f);
    // The clamp keeps the grip on the bar while the content is past an end. With a share of 0.25,
    // position 1 gives a grip from 0.75 to 1.
    const float bottom = Clamp01(position) * (1 - length);
    grip->SetAnchors({0, bottom}, {1, bottom + length});
}

float ScrollView::verticalPosition() const {
    if (!content) return 1;
    const float hidden = content->height() - rect().height();
    const float below = rect().localRect().y - contentRect().y;
    // Nothing is hidden, so there is no range to divide by and the answer is one end or the other.
    if (hidden <= 0) return below > 0 ? 1 : 0;
    return below / hidden;
}

void ScrollView::setVerticalPosition(float position) {
    if (!content) return;
    // A higher position means lower content, hence the reversed difference: from 1 to 0.5 with 200
    // units hidden moves it up by 100. Content that fits the view stays put.
    MoveContent({0, (verticalPosition() - position) * std::max(content->height() - rect().height(), 0.0f)});
    _velocity = Vec2(0);
}

void ScrollView::OnUpdate() {
    if (!content) return;
    const Entity* pressed = Pointer::pressed();
    if (!draggable || !pressed || pressed->FindAbove<ScrollView>() != this) {
        _grab.reset();
        _dragging = false;
        return Glide();
    }
    if (!_grab) {
        // Taken once per press. Drag() measures from this start rather than from the last update,
        // so its resistance past an end does not compound.
        _grab = {pointer(), content->anchoredPosition()};
        _velocity = Vec2(0);
    }
    Drag();
}

void ScrollView::OnLateUpdate() {
    if (!content || !verticalBar) return;
    verticalBar->Show(verticalPosition(), rect().height() / std::max(content->height(), 1.0f));
}

Vec2 ScrollView::pointer() const {
    return entity().ToLocal({Input::pointerPosition(), 0});
}

Rect ScrollView::contentRect() const {
    // Adding the local position alone is enough only for a direct child that is neither turned nor
    // scaled.
    const Vec2 origin = content->entity().localPosition();
    return Rect::Between(origin + content->localRect().min(), origin + content->localRect().max());
}

// Content that is smaller than the view belongs in its upper left corner.
Vec2 ScrollView::overshoot() const {
    const Rect view = rect().localRect();
    const Vec2 hidden = glm::max(content->size() - view.size(), Vec2(0));
    const Vec2 offset = contentRect().PointAt(Anchor::kTopLeft) - view.PointAt(Anchor::kTopLeft);
    // The corner may lie up to the hidden width to the left and up to the hidden height above; the
    // rest is overshoot. With 200 hidden, an offset of 230 upward gives 30, and one of -10 gives
    // -10.
    return (offset - glm::clamp(offset, {-hidden.x, 0}, {0, hidden.y})) * axes();
}

void ScrollView::MoveContent(Vec2 by) {
    content->setAnchoredPosition(content->anchoredPosition() + by);
}

void ScrollView::Drag() {
    const Vec2 way = (pointer() - _grab->pointer) * axes();
    // The threshold counts only until the drag starts; after that the pointer may come back close
    // to its start.
    if (!_dragging && glm::length(way) < kDragThreshold) return;
    _dragging = true;
    Pointer::CancelClick();

    const Vec2 before = content->anchoredPosition();
    content->setAnchoredPosition(_grab->content + way);
    // Takes back 65% of the excess: a pointer that pulls the content 100 units past an end leaves
    // it 35 past.
    MoveContent(-overshoot() * (1 - kGivePastEnd));
    _velocity = EaseToward(_velocity, (content->anchoredPosition() - before) / Time::kStep, kVelocityRate);
}

void ScrollView::Glide() {
    const Vec2 past = overshoot();
    _velocity = EaseToward(_velocity, Vec2(0), glm::length(past) > kRestDistance ? kBrakeRate : kFrictionRate);
    if (glm::length(_velocity) < kRestSpeed) _velocity = Vec2(0);
    MoveContent(_velocity * Time::delta());
    // Uses the overshoot from before this update's glide, and comes on top of that movement.
    if (springsBack && glm::length(past) > kRestDistance) MoveContent(EaseToward(Vec2(0), -past, kSpringRate));
}

ScrollView& AddScrollView(Entity& parent, std::string name, const Placement& placement, float contentHeight) {
    Entity& entity = AddImage(parent, std::move(name), placement, kClear).entity();
    ScrollView& view = entity.Add<ScrollView>();
    view.content = &UiRect::Of(AddRect(entity, "Content", Placement::TopBand(contentHeight)));
    return view;
}

}  // namespace marivole
