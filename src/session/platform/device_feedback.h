#pragma once

#include <cstdint>
#include <vector>

namespace marivole {

/// The phone's vibrator.
struct NativeVibration {
    static void Vibrate();
    static void Vibrate(std::int64_t milliseconds);
    /// Alternating pauses and pulses in milliseconds, repeated from the index `repeat` unless that is -1.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static void Cancel();
    static bool HasVibrator() { return true; }
    static bool isAndroid() { return true; }
};

/// The light tick that a phone gives under the finger.
struct HapticFeedback {
    /// Returns whether the device gave it.
    static bool Execute();
};

}  // namespace marivole
