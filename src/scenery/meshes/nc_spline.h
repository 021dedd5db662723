#pragma once

#include <array>
#include <vector>

#include "host/core/math.h"

namespace marivole {

/// The polynomial a + b u + c u² + d u³, for u from 0 to 1.
struct Cubic {
    float a = 0;
    float b = 0;
    float c = 0;
    float d = 0;

    float eval(float u) const { return a + (b + (d * u + c) * u) * u; }
    float tangent(float u) const { return b + (3 * d * u + 2 * c) * u; }
};

/// A natural cubic spline through control points, with a table of samples for looking points up by distance.
/// Changing the points takes effect at the next `RegenerateSplines`, except where an operation says it regenerates.
class NCSpline {
public:
    static constexpr float MAX_FLOAT = 1e37f;

    /// The last point joins the first.
    bool mClosed = false;

    NCSpline() = default;
    /// Control points that zigzag from start to end, `trajstepx` to either side.
    NCSpline(Vec3 startPos, Vec3 endPos, int num_curves, float trajstepx, int granularity);

    // The control points.

    void AddPoint(Vec3 point, bool regenerate = false);
    int numPoints() const { return static_cast<int>(mPoints.size()); }
    /// Zero when there is no such point.
    Vec3 GetControlPoint(int id) const;
    /// Leaves the curve as it is.
    void Clear() { mPoints.clear(); }
    /// Leaves no curve until the next regeneration.
    void Reverse();

    // Edits that regenerate; an id out of range is ignored.

    void RegenerateSplines();
    /// Samples per segment.
    void SetGranularity(int granularity);
    void ClearAllPoints();
    void SetControlPoint(int id, Vec3 point);
    void DeleteControlPoint(int id);
    /// Adds a control point at the middle of a segment, cut to whole numbers.
    void BisectSegment(int segment);
    /// Replaces the control points by a zigzag along the curve.
    void Vibrate(float step, float amplitude, bool random);

    // By distance along the curve.

    float GetArcLength() const { return mArcLength; }
    float NormalizeDistanceOnSpline(float distance) const;
    Vec3 GetPointAt(float distance) const;
    Vec3 GetPointAtNormalized(float fraction) const { return GetPointAt(mArcLength * fraction); }
    /// The same along the straight pieces between the samples.
    Vec3 GetPointAt2(float distance) const;
    Vec3 GetTangentAt(float distance) const;
    std::array<Vec3, 2> GetPointAndTangentAt(float distance) const;

    // By nearness to a point.

    /// The distance along the curve of the nearest spot.
    float GetClosestPointOnSegmentToPoint(Vec3 point) const;
    /// -1 when there is none; a `range` of 0 or less has no limit.
    int GetControlPointIdNear(Vec3 point, float range) const;
    int GetSegmentIdNear(Vec3 point) const;
    /// Where `c` falls on the line from `a` (0) to `b` (1), and how far from it.
    static float GetMinUFromLineAB(Vec3 a, Vec3 b, Vec3 c);
    static float GetMinDistanceFromLineAB(Vec3 a, Vec3 b, Vec3 c);

    const std::vector<Vec3>& samples() const { return mSpline; }

private:
    struct Spot {
        size_t segment;
        float u;
    };

    Spot SpotAt(float distance) const;
    Vec3 PointOf(Spot spot) const;
    Vec3 TangentOf(Spot spot) const;
    void Sample();
    bool IsPoint(int id) const { return id >= 0 && id < numPoints(); }

    std::vector<Vec3> mPoints;
    std::vector<Cubic> mXCubics;
    std::vector<Cubic> mYCubics;
    std::vector<Cubic> mZCubics;
    std::vector<Vec3> mSpline;
    std::vector<float> mSplineSegmentLengths;
    /// The lengths between consecutive samples.
    std::vector<float> mSplineSegmentLengths2;
    /// The length of the curve before each segment.
    std::vector<float> mSplineSegmentLengthsCummulative;
    float mArcLength = 0;
    int mGranularity = 48;
};

}  // namespace marivole
