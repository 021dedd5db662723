/*
 * Turns a pointer press into touch, click, swipe and long press events, and handles showing,
 * activating, sizing and ordering a widget. OnPointerDown records where and when a press began;
 * OnUpdate then follows it frame by frame and finishes it with EndPress, or with DropPress when it
 * was lost. The static capture names the widget that owns the press, so a widget that finds
 * another there gives its own press up. EndPress chooses between swipe and click and passes either
 * up the tree through Bubble.
 */
#include "ui/widgets/widget.h"

#include <array>
#include <limits>

#include "host/canvas/scroll_view.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/input/screen.h"
#include "ui/effects/show_effects.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr float kSwipePixels = 20;
constexpr float kLongPressDriftPixels = 5;
constexpr float kLongestClickSeconds = 0.85f;
/// How far a click may travel, as a share of the screen's width, and may scroll, as a share of its height.
constexpr float kClickTravel = 1.0f / 20;
constexpr float kClickScroll = 1.0f / 200;

// Takes the larger axis rather than the diagonal: a travel of (15, 15) counts as 15, not 21.
float LongerAxis(Vec2 travel) {
    return std::max(std::abs(travel.x), std::abs(travel.y));
}

Vec2 ToDesktopUnits(Vec2 pixels) {
    const Desktop* desktop = Desktop::main();
    return desktop ? desktop->ScreenToDesktopRelative(pixels) : pixels;
}

/// Raises an event on the nearest widget, from `origin` upward, that has a listener for it.
template <class... Args>
void Bubble(Widget& origin, Event<Widget&, Args...> Widget::*event, Args... args) {
    // The walk begins with origin itself and passes over entities without a widget. If nobody
    // listens up to the top, nothing is raised.
    for (const Entity* entity = &origin.entity(); entity; entity = entity->parent()) {
        Widget* widget = entity == &origin.entity() ? &origin : entity->Get<Widget>();
        if (widget && (widget->*event).hasListeners()) return (widget->*event)(*widget, args...);
    }
}

}  // namespace

void Widget::setVisible(bool visible) {
    if (visible == entity().active()) return;
    entity().setActive(visible);
    // Raised after the switch, so that listeners read the new state from visible().
    OnWidgetShown(*this);
    if (ShowEffect* effect = visible ? ShowEffect::EnabledOn(entity()) : nullptr) effect->StartShowing();
}

void Widget::setActive(bool active) {
    if (active == _isActive) return;
    // GetCanvasGroup fetches the group that EnableInput insists on. Without one only the flag
    // changes, which by itself silences the pointer events of this widget.
    if (GetCanvasGroup()) EnableInput(active);
    _isActive = active;
    OnWidgetActivated(*this);
}

void Widget::Activate(bool activate, float delay) {
    RunAfter(delay, [this, activate] { setActive(activate); });
}

UiGroup* Widget::GetCanvasGroup() {
    if (!canvasGroup) canvasGroup = entity().Get<UiGroup>();
    return canvasGroup;
}

void Widget::EnableInput(bool enable) {
    if (!canvasGroup) return Log::Error("EnableInput without CanvasGroup");
    canvasGroup->interactable = enable;
    canvasGroup->blocksPointer = enable;
}

Vec2 Widget::screenCenter() const {
    const auto corners = rect().worldCorners();
    return (corners[0] + corners[2]) / 2.0f;
}

void Widget::FitToChildren(Vec2 borders) {
    // The corners start inside out, so the first child sets both. Children that span 20 to 40 and
    // 35 to 60 give, with borders of 5, a width of 60 - 20 + 10 = 50.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Entity* child : entity().children()) {
        const UiRect* childRect = child->Get<UiRect>();
        if (!childRect) continue;
        min = glm::min(min, childRect->localRect().min() + childRect->anchoredPosition());
        max = glm::max(max, childRect->localRect().max() + childRect->anchoredPosition());
    }
    // Without a child that has a rectangle, min stays above max and the size is kept.
    if (min.x <= max.x) setSize(max - min + 2.0f * borders);
}

Widget* Widget::parent() const {
    // Only the entity directly above is asked, so the result is null too when that one has no
    // widget.
    return entity().parent() ? entity().parent()->Get<Widget>() : nullptr;
}

void Widget::setParent(Widget* parent) {
    if (parent) {
        entity().SetParent(&parent->entity());
    } else {
        Desktop::main()->AddWidget(*this);
    }
}

void Widget::BringToFront() {
    if (entity().parent()) entity().MakeLastSibling();
}

void Widget::SendToBack() {
    if (entity().parent()) entity().MakeFirstSibling();
}

void Widget::DeleteAllChildren(Entity& parent, const Entity* except1, const Entity* except2, const Entity* except3) {
    parent.DestroyChildren(std::array{except1, except2, except3});
}

void Widget::LogMissingPart(const Entity& owner, std::string_view name) {
    Log::Error("{} lacks its part {}", owner.name, name);
}

void Widget::LogMissingTemplate(std::string_view resourcePath) {
    Log::Error("There is no template {}", resourcePath);
}

void Widget::OnStart() {
    setVisible(true);
    // EnableInput does not look for the group itself, so it is fetched early.
    GetCanvasGroup();
}

// A hidden widget hears no release, and one heard on its return would be stale.
void Widget::OnRunningChanged(bool running) {
    if (!running && pointerDown) DropPress();
}

void Widget::OnPointerDown(Vec2 position) {
    // Further fingers neither start a press nor take the capture from the present one.
    if (Input::touchCount() > 1) return;
    // Taken even while inactive. A widget that held it before drops its press in its next update.
    capture = this;
    if (_isActive) OnTouchDown(*this, ToWidget(position));

    pointerDown = true;
    // A tap of a single frame is released where it began, not where the previous press ended.
    pointerDownPos = currentCursorPosition = position;
    pointerDownMoment = Time::now();
    calledLongPress = false;
    canDoLongPress = true;
    parentWithScrollRect = entity().FindAbove<ScrollView>();
    if (parentWithScrollRect && parentWithScrollRect->content) {
        // Kept so that IsClick can tell whether the content was scrolled during the press.
        scrollRectContentPos = parentWithScrollRect->content->anchoredPosition();
    }
    mustCallOnClick = -1;
}

void Widget::OnPointerEnter(Vec2 position) {
    if (_isActive) OnMouseEnter(*this, ToWidget(position));
}

void Widget::OnPointerExit(Vec2 position) {
    if (_isActive) OnMouseExit(*this, ToWidget(position));
}

void Widget::OnUpdate() {
    isStarted = true;
    // A press that another has taken the pointer from is over, and so is one let go while this took no input. Neither
    // reports its end: a listener to the touch up may act on it, as a back button does.
    if (pointerDown && (capture != this || (!_isActive && !Input::pointerHeld()))) DropPress();
    // While the pointer is still held, the press of an inactive widget stays pending, and it goes
    // on if the widget is activated before the release.
    if (!_isActive) return;
    if (pointerDown && !Input::pointerHeld()) {
        // The release counts where the pointer was last followed; its position is not read again
        // once it is up.
        EndPress(currentCursorPosition);
    } else if (pointerDown) {
        FollowPress();
    }
    mustCallOnClick = mustCallOnClick > 1 ? mustCallOnClick - 1 : -1;
}

Vec2 Widget::ToWidget(Vec2 screenPosition) const {
    return ToDesktopUnits(screenPosition - screenPos());
}

void Widget::FollowPress() {
    currentCursorPosition = Input::pointerPosition();
    OnTouchMoved(*this, ToWidget(pointerDownPos), ToWidget(currentCursorPosition));

    // Stays false for the rest of the press, even if the pointer comes back.
    if (glm::distance(currentCursorPosition, pointerDownPos) > kLongPressDriftPixels) canDoLongPress = false;
    // Raised once per press. A release after it is too late for a click, whose limit of 0.85
    // seconds lies below these 1.5, but it may still end a swipe.
    if (canDoLongPress && !calledLongPress && Time::now() - pointerDownMoment > LongPressDuration) {
        calledLongPress = true;
        OnLongPress(*this, ToWidget(currentCursorPosition));
    }
}

void Widget::EndPress(Vec2 pointerUpPos) {
    capture = nullptr;
    OnTouchUp(*this, ToWidget(pointerUpPos));

    const Vec2 travel = pointerUpPos - pointerDownPos;
    const float seconds = Time::now() - pointerDownMoment;
    // The swipe is tested first and in screen pixels; its listeners get the travel in desktop
    // units.
    if (LongerAxis(travel) > kSwipePixels) {
        Bubble(*this, &Widget::OnSwipe, ToDesktopUnits(travel), seconds);
    } else if (IsClick(travel, seconds)) {
        Bubble(*this, &Widget::OnClick, pointerUpPos);
    }
    pointerDown = false;
}

void Widget::DropPress() {
    // Another widget may have taken the capture by now, and its press must go on.
    if (capture == this) capture = nullptr;
    pointerDown = false;
    OnPressDropped(*this);
}

bool Widget::IsClick(Vec2 travel, float seconds) const {
    // Travels above 20 pixels have already become swipes, so the share of the width decides only
    // on screens narrower than 400 pixels: at 300 the limit is 15.
    if (LongerAxis(travel) >= Screen::size().x * kClickTravel || seconds >= kLongestClickSeconds) return false;
    if (!parentWithScrollRect || !parentWithScrollRect->content) return true;
    // On a screen 1000 pixels high, the content may have moved by up to 5 for the press to remain
    // a click.
    const float scrolled = glm::distance(parentWithScrollRect->content->anchoredPosition(), scrollRectContentPos);
    return scrolled <= Screen::size().y * kClickScroll;
}

}  // namespace marivole
