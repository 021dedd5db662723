#pragma once

namespace marivole {

/// The standard easing curves. All run from 0 to 1, except `Punch`, which swings out and returns to 0.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutQuart,
    OutQuint,
    InOutQuint,
    OutExpo,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    Punch,
};

/// How far the back and elastic curves swing, and how long one elastic swing lasts as a share of the whole.
struct EaseShape {
    float overshoot = 1;
    float period = 0.3f;
};

/// The curve at `t`, which is clamped to 0..1.
float Evaluate(Ease ease, float t, EaseShape shape = {});

}  // namespace marivole
