#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace marivole {

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
constexpr float Sign(float value) {
    return static_cast<float>((value > 0) - (value < 0));
}

/// Unclamped, and exact at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

/// The nearest whole number; halves go to the even neighbour.
inline float RoundHalfEven(float value) {
    return std::nearbyint(value);
}

inline float SquaredLength(Vec2 v) {
    return glm::dot(v, v);
}
inline float SquaredLength(Vec3 v) {
    return glm::dot(v, v);
}

/// Vector equality, forgiving rounding errors.
inline bool Same(Vec3 a, Vec3 b) {
    constexpr float kSquaredRoundingError = 1e-10f;
    return SquaredLength(a - b) < kSquaredRoundingError;
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec3 Normalized(Vec3 v);

/// `v` laid into the x-z plane.
constexpr Vec3 Planar(Vec3 v) {
    return {v.x, 0, v.z};
}
inline float PlanarDistance(Vec3 a, Vec3 b) {
    return glm::length(Planar(a - b));
}

/// A turn about z first, then about x, then about y.
Quat FromEuler(Vec3 degrees);
/// The angles that `FromEuler` takes, each from 0 up to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z onto `forward`, keeping +y near `up`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// "(1.0, 0.0, -2.5)"
std::string ToText(Vec3 v);

/// An upright rectangle, from its lower-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Rect Grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }
    /// Between a point and its shares of the width and the height, counted from the lower left.
    Vec2 PointAt(Vec2 share) const { return min() + size() * share; }
    Vec2 ShareOf(Vec2 point) const { return (point - min()) / size(); }
    /// `empty` when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vec2 corner = glm::max(min(), other.min());
        return Between(corner, glm::max(corner, glm::min(max(), other.max())));
    }
    Rect Union(const Rect& other) const { return Between(glm::min(min(), other.min()), glm::max(max(), other.max())); }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  ///< Half the size.

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    /// The box that holds this one after `transform`.
    Bounds Transformed(const Mat4& transform) const;
    bool Overlaps(const Bounds& other) const {
        return std::abs(center.x - other.center.x) <= extents.x + other.extents.x &&
               std::abs(center.z - other.center.z) <= extents.z + other.extents.z &&
               std::abs(center.y - other.center.y) <= extents.y + other.extents.y;
    }
};

}  // namespace marivole
