/*
 * Fits one cubic per axis to each stretch between control points and answers queries by distance
 * or nearness. RegenerateSplines solves for the slopes at the points, turns them into cubics and
 * has Sample fill the tables of points and lengths. Queries by distance go through SpotAt, which
 * finds a segment and a parameter in it, and then evaluate the cubics; queries by nearness search
 * the samples. The tables describe the points as they were at the last regeneration, so edits that
 * don't regenerate leave the two out of step.
 */
#include "scenery/meshes/nc_spline.h"

#include <numeric>
#include <span>

#include "host/core/random.h"

namespace marivole {
namespace {

// Samples at this distance or farther don't count for GetSegmentIdNear.
constexpr float kSegmentPickRange = 20;

using Values = std::vector<float>;

/// Solves the system that has ones beside its diagonal, `ends` at both ends of it and 4 between them.
Values SolveTridiagonal(float ends, Values right) {
    // One forward sweep removes the entries below the diagonal and one backward sweep substitutes
    // the results. `right` must not be empty, or n would wrap round. With ends of 2, the right
    // side 3, 6, 3 becomes 1.5, 1.29, 1 on the way forward and 1, 1, 1 on the way back.
    const size_t n = right.size() - 1;
    Values gamma(n + 1);
    gamma[0] = 1 / ends;
    right[0] *= gamma[0];
    for (size_t i = 1; i <= n; ++i) {
        gamma[i] = 1 / ((i == n ? ends : 4) - gamma[i - 1]);
        right[i] = (right[i] - right[i - 1]) * gamma[i];
    }
    for (size_t i = n; i-- > 0;) right[i] -= gamma[i] * right[i + 1];
    return right;
}

// Gives the slope at each point such that the second derivative is continuous inside and zero at
// both ends. The neighbours' indices stop at the ends, so evenly spaced values 0, 1, 2 give a
// right side of 3, 6, 3 and slopes of 1.
Values OpenSlopes(const Values& x) {
    const size_t n = x.size() - 1;
    Values right(n + 1);
    for (size_t i = 0; i <= n; ++i) right[i] = 3 * (x[std::min(i + 1, n)] - x[i == 0 ? 0 : i - 1]);
    return SolveTridiagonal(2, right);
}

// The cyclic system is the tridiagonal one with ends of 3 plus a 1 in each of its four corners. That addition has rank
// one, so a second solve corrects for it (Sherman-Morrison).
Values ClosedSlopes(const Values& x) {
    const size_t count = x.size();
    Values right(count);
    // Adding count before subtracting 1 keeps the unsigned index from wrapping below zero at the
    // first point.
    for (size_t i = 0; i < count; ++i) right[i] = 3 * (x[(i + 1) % count] - x[(i + count - 1) % count]);
    Values corners(count);
    corners.front() = corners.back() = 1;

    Values slopes = SolveTridiagonal(3, right);
    const Values correction = SolveTridiagonal(3, corners);
    const float share = (slopes.front() + slopes.back()) / (1 + correction.front() + correction.back());
    for (size_t i = 0; i < count; ++i) slopes[i] -= share * correction[i];
    return slopes;
}

// Each piece starts at x[i] with slopes[i] and ends at the next value with the next slope, so
// neighbours join smoothly. A closed curve has one piece more, from the last point to the first.
// With fewer than three points there are no pieces, and hence no samples.
std::vector<Cubic> Pieces(const std::vector<Vec3>& points, int axis, bool closed) {
    if (points.size() < 3) return {};
    Values x;
    for (const Vec3& point : points) x.push_back(point[axis]);
    const Values slopes = closed ? ClosedSlopes(x) : OpenSlopes(x);
    std::vector<Cubic> pieces;
    for (size_t i = 0; i < (closed ? x.size() : x.size() - 1); ++i) {
        const size_t next = (i + 1) % x.size();
        const float rise = x[next] - x[i];
        pieces.push_back(
            {x[i], slopes[i], 3 * rise - 2 * slopes[i] - slopes[next], slopes[i] + slopes[next] - 2 * rise});
    }
    return pieces;
}

/// The index of the nearest of `points` that is closer than `range`, or -1.
int Nearest(std::span<const Vec3> points, Vec3 to, float range) {
    // The range shrinks to each new best distance, and the strict comparison lets the first of
    // equally near points win.
    int nearest = -1;
    for (int i = 0; i < std::ssize(points); ++i) {
        if (const float distance = glm::distance(points[i], to); distance < range) {
            range = distance;
            nearest = i;
        }
    }
    return nearest;
}

}  // namespace

// The offsets repeat as 0, +1, -1 times trajstepx: with num_curves at 4, the points at 1/4, 1/2
// and 3/4 get them in that order. The points are added without regeneration, so there is no curve
// until RegenerateSplines runs.
NCSpline::NCSpline(Vec3 startPos, Vec3 endPos, int num_curves, float trajstepx, int granularity) {
    SetGranularity(granularity);
    const Vec3 side = Normalized(glm::cross(Normalized(endPos - startPos), kUp));
    AddPoint(startPos);
    for (int i = 1; i < num_curves; ++i) {
        const Vec3 onLine = Lerp(startPos, endPos, static_cast<float>(i) / static_cast<float>(num_curves));
        AddPoint(onLine + side * (static_cast<float>(i % 3 - 1) * trajstepx));
    }
    AddPoint(endPos);
}

void NCSpline::AddPoint(Vec3 point, bool regenerate) {
    mPoints.push_back(point);
    if (regenerate) RegenerateSplines();
}

Vec3 NCSpline::GetControlPoint(int id) const {
    return IsPoint(id) ? mPoints[id] : Vec3(0);
}

void NCSpline::Reverse() {
    // Copied first, because ClearAllPoints empties mPoints along with the curve and its length.
    std::vector<Vec3> reversed(mPoints.rbegin(), mPoints.rend());
    ClearAllPoints();
    mPoints = std::move(reversed);
}

void NCSpline::RegenerateSplines() {
    // The middle point becomes a lasting control point: numPoints goes from 2 to 3 and the end
    // point's id from 1 to 2.
    if (mPoints.size() == 2) mPoints.insert(mPoints.begin() + 1, Lerp(mPoints[0], mPoints[1], 0.5f));
    mXCubics = Pieces(mPoints, 0, mClosed);
    mYCubics = Pieces(mPoints, 1, mClosed);
    mZCubics = Pieces(mPoints, 2, mClosed);
    mSpline.clear();
    mSplineSegmentLengths.clear();
    mSplineSegmentLengths2.clear();
    mSplineSegmentLengthsCummulative.clear();
    if (!mXCubics.empty() && mGranularity > 0) Sample();
}

void NCSpline::Sample() {
    mArcLength = 0;
    // Only the very first sample is taken at u = 0, since each segment starts where the one before
    // ended. Two segments at a granularity of 48 give 97 samples and 96 lengths, and length i lies
    // between samples i and i + 1.
    mSpline.push_back(PointOf({0, 0}));
    for (size_t segment = 0; segment < mXCubics.size(); ++segment) {
        float length = 0;
        for (int i = 1; i <= mGranularity; ++i) {
            const Vec3 sample = PointOf({segment, static_cast<float>(i) / static_cast<float>(mGranularity)});
            length += mSplineSegmentLengths2.emplace_back(glm::distance(mSpline.back(), sample));
            mSpline.push_back(sample);
        }
        mSplineSegmentLengths.push_back(length);
        mSplineSegmentLengthsCummulative.push_back(mArcLength);
        mArcLength += length;
    }
}

void NCSpline::SetGranularity(int granularity) {
    mGranularity = granularity;
    RegenerateSplines();
}

void NCSpline::ClearAllPoints() {
    Clear();
    mArcLength = 0;
    RegenerateSplines();
}

void NCSpline::SetControlPoint(int id, Vec3 point) {
    if (!IsPoint(id)) return;
    mPoints[id] = point;
    RegenerateSplines();
}

void NCSpline::DeleteControlPoint(int id) {
    if (!IsPoint(id)) return;
    mPoints.erase(mPoints.begin() + id);
    RegenerateSplines();
}

void NCSpline::BisectSegment(int segment) {
    if (!IsPoint(segment) || segment >= std::ssize(mXCubics)) return;
    // On the closing segment of a closed curve the insertion index equals the number of points, so
    // the new point goes to the end.
    mPoints.insert(mPoints.begin() + segment + 1, glm::trunc(PointOf({static_cast<size_t>(segment), 0.5f})));
    RegenerateSplines();
}

void NCSpline::Vibrate(float step, float amplitude, bool random) {
    if (step <= 0 || mPoints.empty()) return;
    // Collected apart from mPoints, because the loop still reads the old curve. An arc of 10 with
    // a step of 4 gives points at 0, 4 and 8. The sideways vector isn't normalized, so the swing
    // shrinks where the curve is steep.
    std::vector<Vec3> zigzag;
    float sign = 1;
    for (float steps = 0; steps * step < mArcLength; ++steps, sign = -sign) {
        const Vec3 side = glm::cross(GetTangentAt(steps * step), kUp);
        zigzag.push_back(GetPointAt(steps * step) + side * (sign * (random ? Random::Float(0, amplitude) : amplitude)));
    }
    // When the step covers the whole arc, the old last point keeps the result from being a single
    // point.
    if (zigzag.size() <= 1) zigzag.push_back(mPoints.back());
    mPoints = std::move(zigzag);
    RegenerateSplines();
}

float NCSpline::NormalizeDistanceOnSpline(float distance) const {
    if (!mClosed || mArcLength == 0) return std::clamp(distance, 0.0f, mArcLength);
    // The floor also brings negative distances into range: on an arc of 10, 23 becomes 3 and -4
    // becomes 6.
    return distance - mArcLength * std::floor(distance / mArcLength);
}

// Picks the last segment that starts at or before the distance, then takes the share of its length
// as u. With starts of 0, 4 and 9, a distance of 5 gives segment 1 and u = 0.2. Equal steps in
// distance are therefore only roughly equal steps along a segment. There must be samples, or the
// tables are empty.
NCSpline::Spot NCSpline::SpotAt(float distance) const {
    const Values& starts = mSplineSegmentLengthsCummulative;
    const float along = NormalizeDistanceOnSpline(distance);
    const auto segment =
        static_cast<size_t>(std::ranges::upper_bound(starts, std::max(along, 0.0f)) - starts.begin() - 1);
    const float length = mSplineSegmentLengths[segment];
    return {segment, length > 0 ? (along - starts[segment]) / length : 0};
}

Vec3 NCSpline::PointOf(Spot spot) const {
    const auto [k, u] = spot;
    return {mXCubics[k].eval(u), mYCubics[k].eval(u), mZCubics[k].eval(u)};
}

Vec3 NCSpline::TangentOf(Spot spot) const {
    const auto [k, u] = spot;
    return Normalized({mXCubics[k].tangent(u), mYCubics[k].tangent(u), mZCubics[k].tangent(u)});
}

Vec3 NCSpline::GetPointAt(float distance) const {
    if (mPoints.empty()) return Vec3(0);
    return mSpline.empty() || distance >= mArcLength ? mPoints.back() : PointOf(SpotAt(distance));
}

Vec3 NCSpline::GetPointAt2(float distance) const {
    if (mPoints.empty()) return Vec3(0);
    if (distance >= mArcLength) return mPoints.back();
    float left = NormalizeDistanceOnSpline(distance);
    for (size_t i = 0; i + 1 < mSplineSegmentLengths2.size(); ++i) {
        const float length = mSplineSegmentLengths2[i];
        if (left < length) return Lerp(mSpline[i], mSpline[i + 1], Clamp01(left / length));
        left -= length;
    }
    return mPoints.back();
}

Vec3 NCSpline::GetTangentAt(float distance) const {
    // An open curve has no tangent from its end onwards, whereas GetPointAndTangentAt clamps and
    // returns the one at the end.
    if (mSpline.empty() || NormalizeDistanceOnSpline(distance) >= mArcLength) return Vec3(0);
    return TangentOf(SpotAt(distance));
}

std::array<Vec3, 2> NCSpline::GetPointAndTangentAt(float distance) const {
    if (mPoints.empty() || mSpline.empty()) return {Vec3(0), Vec3(0)};
    const Spot spot = SpotAt(distance);
    return {PointOf(spot), TangentOf(spot)};
}

float NCSpline::GetClosestPointOnSegmentToPoint(Vec3 point) const {
    if (mSpline.size() < 2) return 0;
    // Leaving out sample 0 makes the index that of the piece which ends at the nearest sample. The
    // projection onto it isn't clamped, so a point past that sample can give a fraction above 1.
    const int piece = std::max(0, Nearest(std::span(mSpline).subspan(1), point, MAX_FLOAT));
    const Values& lengths = mSplineSegmentLengths2;
    const float before = std::accumulate(lengths.begin(), lengths.begin() + piece, 0.0f);
    return before + GetMinUFromLineAB(mSpline[piece], mSpline[piece + 1], point) * lengths[piece];
}

int NCSpline::GetControlPointIdNear(Vec3 point, float range) const {
    // Nearest excludes its limit, so the next larger float lets in a point at exactly `range`.
    return Nearest(mPoints, point, range > 0 ? std::nextafter(range, MAX_FLOAT) : MAX_FLOAT);
}

int NCSpline::GetSegmentIdNear(Vec3 point) const {
    const int sample = Nearest(mSpline, point, kSegmentPickRange);
    // At a granularity of 48, sample 47 gives segment 0 and sample 48 gives segment 1. Samples
    // exist only with a positive granularity, so the division can't be by zero.
    return sample < 0 ? -1 : sample / mGranularity;
}

float NCSpline::GetMinUFromLineAB(Vec3 a, Vec3 b, Vec3 c) {
    // Coinciding ends would divide by zero. The result isn't limited to the stretch between them:
    // with a at 0, b at 4 and c at 6 on one axis, it is 36 - 12 over 16, or 1.5.
    return Same(a, b) ? 0 : glm::dot(c - a, b - a) / SquaredLength(b - a);
}

float NCSpline::GetMinDistanceFromLineAB(Vec3 a, Vec3 b, Vec3 c) {
    return glm::distance(c, Lerp(a, b, GetMinUFromLineAB(a, b, c)));
}

}  // namespace marivole
