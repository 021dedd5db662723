/*
 * Converts between angles, directions and quaternions, and transforms boxes. Normalized() returns
 * zero for a vector too short to have a direction, and the functions that build rotations test for
 * that instead of dividing by almost nothing.
 */
#include "host/core/math.h"

#include <fmt/format.h>

namespace marivole {
namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr float kGimbalLock = 0.999999f;

float WrappedDegrees(float radians) {
    constexpr float kRoundingError = 1e-4f;
    const float degrees = glm::degrees(radians);
    // -90 becomes 270, but a tiny negative left by rounding becomes 0 rather than nearly 360.
    return degrees < -kRoundingError ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kShortestDirection ? v / length : Vec3(0);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, yaw and roll turn about the same line, so yaw takes the whole
    // turn and roll is 0.
    if (std::abs(sinPitch) > kGimbalLock) {
        return {WrappedDegrees(Sign(sinPitch) * kPi / 2), WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {WrappedDegrees(std::asin(sinPitch)), WrappedDegrees(std::atan2(m[2][0], m[2][2])),
            WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to the direction, so another axis stands in that cannot be parallel
    // to it.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

std::string ToText(Vec3 v) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    // Absolute axes add up the reach of each extent: a unit-extent box turned 45 degrees about y
    // reaches about 1.41 along x.
    const glm::mat3 reach(glm::abs(Vec3(transform[0])), glm::abs(Vec3(transform[1])), glm::abs(Vec3(transform[2])));
    return {Vec3(transform * Vec4(center, 1)), reach * glm::abs(extents)};
}

}  // namespace marivole
