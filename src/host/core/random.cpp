/*
 * Floats, integers and points are all derived from `Next`, so the order of draws decides the
 * numbers. The shared generator goes back to seed 0 whenever the run is reset.
 */
#include "host/core/random.h"

#include "host/core/run_state.h"

namespace marivole {
namespace {

const RunState::Resetter kReset([] { Random::Seed(0); });

}  // namespace

// SplitMix64: the standard distributions differ between libraries, and neighbouring seeds must not look alike.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

float RandomGenerator::Float(float min, float max) {
    constexpr int kBits = 24;
    // 24 bits fit a float exactly. Dividing by the largest value, 16777215, lets the fraction
    // reach 1 as well as 0.
    constexpr float kLargest = (1 << kBits) - 1;
    return Lerp(min, max, static_cast<float>(Next() >> (64 - kBits)) / kLargest);
}

int RandomGenerator::Int(int min, int end) {
    // Returns without a draw, so an empty range leaves the state as it was.
    if (end <= min) return min;
    // Widened first, because the count can exceed an `int`: from -2000000000 to 2000000000 it is
    // 4000000000.
    const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(end) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        // The braces fix the order of the three draws. Points in the cube's corners are thrown
        // away, so the number of draws varies.
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (SquaredLength(point) <= 1) return point;
    }
}

}  // namespace marivole
