#pragma once

#include <cstdint>

#include "host/core/math.h"

namespace marivole {

/// A seedable generator that gives the same numbers on every system. Copying it saves its state.
class RandomGenerator {
public:
    explicit RandomGenerator(std::int64_t seed = 0) : _state(static_cast<std::uint64_t>(seed)) {}

    /// From `min` to `max`.
    float Float(float min = 0, float max = 1);
    /// From `min` up to, but without, `end`; `min` when the range is empty.
    int Int(int min, int end);
    Vec3 InsideUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The generator that the whole game shares.
struct Random {
    static inline RandomGenerator generator{0};

    static void Seed(std::int64_t seed) { generator = RandomGenerator(seed); }
    static float Float(float min = 0, float max = 1) { return generator.Float(min, max); }
    static int Int(int min, int end) { return generator.Int(min, end); }
    static Vec3 InsideUnitSphere() { return generator.InsideUnitSphere(); }
};

/// Seeds the shared generator for one scope and puts its state back afterwards.
class ScopedSeed {
public:
    explicit ScopedSeed(std::int64_t seed) { Random::Seed(seed); }
    ~ScopedSeed() { Random::generator = _saved; }
    ScopedSeed(const ScopedSeed&) = delete;
    ScopedSeed& operator=(const ScopedSeed&) = delete;

private:
    RandomGenerator _saved = Random::generator;
};

}  // namespace marivole
