#pragma once

#include <chrono>
#include <string>

namespace marivole {

/// The date and time of day. A virtual clock stands still unless it is advanced, which every frame does by its step.
struct WallClock {
    using TimePoint = std::chrono::system_clock::time_point;
    using Duration = std::chrono::system_clock::duration;

    static TimePoint Now();
    /// The local date and time, for people to read.
    static std::string NowAsText();

    static void MakeVirtual(TimePoint start = Now());
    static void MakeReal();
    /// Has no effect on the real clock.
    static void Advance(Duration duration);
};

}  // namespace marivole
