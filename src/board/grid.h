#pragma once

#include <cmath>

#include "host/core/math.h"
#include "session/game_session.h"

namespace marivole {

/// The order in which the four sides of a cell are visited.
inline constexpr Vec3 kSides[] = {kLeft, kRight, kForward, kBack};

/// The scale of something that has shrunk away.
inline constexpr Vec3 kShrunk{0.001f};

/// The point `cells` cells away from `from`.
inline Vec3 Stepped(Vec3 from, Vec3 direction, float cells = 1) {
    return from + direction * (cells * GameSession::gridUnit);
}

/// The x and z of `point` at another height.
constexpr Vec3 AtHeight(Vec3 point, float y) {
    return {point.x, y, point.z};
}

/// In x and in z, bounds included.
inline bool WithinHalfCell(Vec3 a, Vec3 b) {
    const float half = GameSession::gridUnit / 2;
    return std::abs(a.x - b.x) <= half && std::abs(a.z - b.z) <= half;
}

/// The column or row that holds a world x or z.
inline int CellIndex(float coordinate) {
    constexpr float kFarthest = 1000;
    return static_cast<int>(
        std::fmax(-kFarthest, std::fmin(std::floor(coordinate / GameSession::gridUnit), kFarthest)));
}

}  // namespace marivole
