#pragma once

#include "host/core/event.h"
#include "host/core/math.h"

namespace marivole {

/// Watches the finger or the mouse and reports at most one swipe per touch, as soon as it has travelled far enough.
class SwipeControl {
public:
    Event<Vec2> OnTouchStart;
    Event<Vec2> OnTouchMove;
    Event<Vec2> OnTouchEnded;
    /// The signs of the travel; both are set only on an exact diagonal.
    Event<Vec2> OnSwipe;

    /// A press harder than this share of the maximum is no swipe.
    float forceTouchThresholdPercentage = 0.5f;
    float maxSwipeDuration = 0.5f;

    void Update();

    static float centimetersToPixels(float cms);
    static Vec2 NormalizeDirection(Vec2 direction) { return glm::sign(direction); }

private:
    bool IsPressedHard() const;
    void CallTouchStart(Vec2 pos);
    void CallTouchMove(Vec2 pos);
    void CallTouchEnded(Vec2 pos);
    void CallSwipe(Vec2 dir);

    Vec2 _touchPos{0};
    Vec2 _touchStart{0};
    float _touchTime = 0;
    bool _hasTouch = false;
    bool _swipeWasCalled = false;
};

}  // namespace marivole
