#pragma once

#include <chrono>
#include <cstdint>

#include "host/device/wall_clock.h"

namespace marivole {

/// The unit in which moments are stored: 100 nanoseconds.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// The time since 0001-01-01 00:00 UTC.
inline Ticks TicksNow() {
    constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;
    return std::chrono::duration_cast<Ticks>(WallClock::Now().time_since_epoch()) - kFirstDay.time_since_epoch();
}

}  // namespace marivole
