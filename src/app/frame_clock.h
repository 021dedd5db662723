#pragma once

#include <algorithm>
#include <chrono>

#include "host/core/time.h"

namespace marivole {

/// Ties the fixed steps to the wall clock.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration kStep = Clock::duration(std::chrono::seconds(1)) / Time::kFramesPerSecond;
    static constexpr int kMostStepsPerPicture = 6;

    explicit FrameClock(Clock::time_point now) : _nextStep(now) {}

    /// How many steps to run before the next picture; at least one. What a few cannot catch up is given up, so that
    /// after a stall the game does not race.
    int TakeSteps(Clock::time_point now) {
        _nextStep = std::max(_nextStep, now - (kMostStepsPerPicture - 1) * kStep);
        const int steps = 1 + std::max(static_cast<int>((now - _nextStep) / kStep), 0);
        _nextStep += steps * kStep;
        return steps;
    }

    Clock::time_point nextStep() const { return _nextStep; }

private:
    Clock::time_point _nextStep;
};

}  // namespace marivole
