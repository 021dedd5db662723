/*
 * Samples the pointer on each Update and turns the samples into start, move, end and swipe events.
 * The first sample of a touch fixes the origin and the time against which CallTouchMove measures
 * all later ones. The flag _hasTouch links one tick to the next, and _swipeWasCalled blocks a
 * second swipe until a new touch starts.
 */
#include "rules/input/swipe_control.h"

#include "host/core/time.h"
#include "host/input/input.h"
#include "host/input/screen.h"
#include "session/game_session.h"

namespace marivole {
namespace {

constexpr float kCentimetersPerInch = 2.54f;
constexpr float kAssumedDpi = 90;

// Drops the shorter part of the travel: (30, -12) becomes (30, 0). Equal lengths are both kept.
Vec2 AlongMainAxis(Vec2 travel) {
    const Vec2 length = glm::abs(travel);
    return {length.x < length.y ? 0 : travel.x, length.x > length.y ? 0 : travel.y};
}

}  // namespace

void SwipeControl::Update() {
    if (Input::touchCount() != 1 && !Input::mouseHeld()) {
        // The end is reported at the last sampled position. A second finger also ends the touch,
        // unless the mouse counts as held.
        if (_hasTouch) CallTouchEnded(_touchPos);
        return;
    }
    if (IsPressedHard()) {
        // The touch is dropped without OnTouchEnded. Once the pressure eases, the next sample
        // starts a new touch with a new origin.
        _hasTouch = false;
        _touchPos = Vec2(0);
        return;
    }
    const Vec2 pos = Input::pointerPosition();
    if (!_hasTouch) CallTouchStart(pos);
    CallTouchMove(pos);
    _hasTouch = true;
    _touchPos = pos;
}

float SwipeControl::centimetersToPixels(float cms) {
    // A dpi of 0 stands for unknown: 1.27 cm then gives 1.27 / 2.54 * 90 = 45 pixels.
    return cms / kCentimetersPerInch * (Screen::dpi == 0 ? kAssumedDpi : Screen::dpi);
}

bool SwipeControl::IsPressedHard() const {
    if (Input::touches().empty() || !Input::pressureSupported || Input::stylusSupported) return false;
    const Touch& touch = Input::touches().front();
    return touch.pressure > touch.maxPressure * forceTouchThresholdPercentage;
}

void SwipeControl::CallTouchStart(Vec2 pos) {
    _touchStart = pos;
    _touchTime = Time::now();
    OnTouchStart(pos);
    _swipeWasCalled = false;
}

void SwipeControl::CallTouchMove(Vec2 pos) {
    OnTouchMove(pos);
    // Time runs from the start of the touch, so a drag that has lasted maxSwipeDuration can no
    // longer become a swipe, however far it goes.
    if (_swipeWasCalled || Time::now() - _touchTime >= maxSwipeDuration) return;
    const Vec2 travel = AlongMainAxis(pos - _touchStart);
    if (glm::length(travel) > centimetersToPixels(GameSession::minSwipeLength)) CallSwipe(NormalizeDirection(travel));
}

void SwipeControl::CallTouchEnded(Vec2 pos) {
    OnTouchEnded(pos);
    _hasTouch = false;
}

void SwipeControl::CallSwipe(Vec2 dir) {
    OnSwipe(dir);
    _swipeWasCalled = true;
}

}  // namespace marivole
