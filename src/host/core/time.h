#pragma once

#include <cstdint>

#include "host/core/math.h"

namespace marivole {

/// The clocks of the frame. They count fixed steps and never look at the wall, so a run repeats exactly.
struct Time {
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kStep = 1.0f / kFramesPerSecond;

    /// How fast game time passes.
    static inline float scale = 1;

    /// Game seconds in this frame.
    static float delta() { return kStep * scale; }
    /// Game seconds since the launch.
    static float now() { return static_cast<float>(_elapsed); }
    /// Seconds since the launch, whatever the scale.
    static float real() { return static_cast<float>(static_cast<double>(_frame) / kFramesPerSecond); }
    static std::int64_t frame() { return _frame; }

    static void Advance();
    static void Reset();

private:
    static inline std::int64_t _frame = 0;
    static inline double _elapsed = 0;
};

/// Whether a sum of frame times has reached `seconds`. Its rounding errors would otherwise cost a frame now and then.
constexpr bool HasElapsed(float counted, float seconds) {
    constexpr float kForgiven = Time::kStep / 20;
    return counted >= seconds - kForgiven;
}

/// One frame of easing: moves `current` toward `target` by `rate` times the frame time of what is left.
template <class T>
T EaseToward(const T& current, const T& target, float rate) {
    return Lerp(current, target, Clamp01(rate * Time::delta()));
}

}  // namespace marivole
