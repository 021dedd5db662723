/*
 * Tells the time from `virtualNow` while that holds a value, and from the system clock otherwise.
 */
#include "host/device/wall_clock.h"

#include <optional>

#include <fmt/chrono.h>

namespace marivole {
namespace {

std::optional<WallClock::TimePoint> virtualNow;

}  // namespace

WallClock::TimePoint WallClock::Now() {
    return virtualNow ? *virtualNow : std::chrono::system_clock::now();
}

std::string WallClock::NowAsText() {
    // Uses the machine's time zone, so one virtual instant can read differently on two machines.
    return fmt::format("{:%F %T}", fmt::localtime(std::chrono::system_clock::to_time_t(Now())));
}

// Without an argument the clock stops at its current reading, as the default is `Now()`.
void WallClock::MakeVirtual(TimePoint start) {
    virtualNow = start;
}

void WallClock::MakeReal() {
    virtualNow.reset();
}

void WallClock::Advance(Duration duration) {
    if (virtualNow) *virtualNow += duration;
}

}  // namespace marivole
