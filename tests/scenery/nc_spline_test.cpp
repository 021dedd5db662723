/*
 * Checks a spline against values worked out by hand, using curves of a few points. Through builds
 * the curves for the query tests, which then read positions, tangents, lengths and nearest parts
 * from them. The last test starts from a constructed spline and edits it step by step, so each of
 * its checks depends on the edits before it.
 */
#include "scenery/meshes/nc_spline.h"

#include "support/host_test.h"

namespace marivole {
namespace {

NCSpline Through(std::initializer_list<Vec3> points, bool closed = false) {
    NCSpline spline;
    spline.mClosed = closed;
    for (const Vec3 point : points) spline.AddPoint(point);
    // The points and mClosed have to be set by now, since both shape the curve that is worked out
    // here.
    spline.RegenerateSplines();
    return spline;
}

// The heights 0, 1, 0 have the slopes 1.5, 0, -1.5, so the first piece is 1.5 u - 0.5 u³.
TEST(NCSplineTest, AnArchMatchesTheWorkedValues) {
    const NCSpline arch = Through({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    EXPECT_EQ(arch.samples().size(), 97);
    // Two pieces share the range, so 0.25 is u = 0.5 on the first one: 0.75 - 0.0625 = 0.6875.
    EXPECT_TRUE(Near(arch.GetPointAtNormalized(0.25f), {0.5f, 0.6875f, 0}));
    EXPECT_TRUE(Near(arch.GetPointAtNormalized(0.5f), {1, 1, 0}));
    EXPECT_TRUE(Near(arch.GetTangentAt(0), Normalized({1, 1.5f, 0})));
    EXPECT_TRUE(Near(arch.GetPointAndTangentAt(arch.GetArcLength() / 2)[1], kRight));
    EXPECT_EQ(arch.GetPointAt(-1), Vec3(0));
    EXPECT_EQ(arch.GetPointAt(100), Vec3(2, 0, 0));
}

// The values 1, 0, -1, 0 have the cyclic slopes 0, -1.5, 0, 1.5.
TEST(NCSplineTest, AClosedCurveIsRoundAndWraps) {
    const NCSpline ring = Through({kRight, kUp, kLeft, kDown}, true);
    EXPECT_TRUE(Near(ring.GetPointAtNormalized(0.125f), {0.6875f, 0.6875f, 0}));
    // With four pieces, -0.125 wraps to 0.875, the middle of the piece from kDown back to kRight.
    EXPECT_TRUE(Near(ring.GetPointAtNormalized(-0.125f), {0.6875f, -0.6875f, 0}));
    EXPECT_TRUE(Near(ring.GetTangentAt(0), kUp));
}

TEST(NCSplineTest, TooFewPointsGiveALineOrAPoint) {
    EXPECT_EQ(Through({}).GetPointAt(1), Vec3(0));
    EXPECT_EQ(Through({kUp}).GetPointAt(1), kUp);
    const NCSpline line = Through({{0, 0, 0}, {10, 0, 0}});
    // Two points were given, but the curve has a third between them, at x = 5.
    EXPECT_EQ(line.numPoints(), 3);
    EXPECT_NEAR(line.GetArcLength(), 10, 1e-4f);
    EXPECT_TRUE(Near(line.GetPointAt2(3), {3, 0, 0}));
}

TEST(NCSplineTest, FindsWhatIsNear) {
    const NCSpline line = Through({{0, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(line.GetClosestPointOnSegmentToPoint({7, 3, 0}), 7, 1e-3f);
    EXPECT_EQ(line.GetControlPointIdNear({6, 0, 0}, 0), 1);
    // Point 1 is 1 away from x = 6, so a limit of 0.5 rules it out, while the 0 above sets no
    // limit.
    EXPECT_EQ(line.GetControlPointIdNear({6, 0, 0}, 0.5f), -1);
    EXPECT_EQ(line.GetSegmentIdNear({7, 3, 0}), 1);
    EXPECT_EQ(line.GetSegmentIdNear({7, 20, 0}), -1);
    // The line runs on past its two points; measured to a segment ending at x = 1, the distance
    // would be about 4.5.
    EXPECT_EQ(NCSpline::GetMinDistanceFromLineAB(Vec3(0), kRight, {5, 2, 0}), 2);
}

TEST(NCSplineTest, EditsChangeTheControlPoints) {
    NCSpline spline({0, 0, 0}, {9, 0, 0}, 3, 2, 8);
    EXPECT_TRUE(Near(spline.GetControlPoint(2), {6, 0, 2}));
    spline.SetControlPoint(2, {6, 0, 0});
    spline.BisectSegment(0);
    EXPECT_EQ(spline.GetControlPoint(1), Vec3(1, 0, 0));
    spline.DeleteControlPoint(1);
    spline.DeleteControlPoint(-1);
    spline.Reverse();
    spline.RegenerateSplines();
    spline.Vibrate(4, 1, false);
    ASSERT_EQ(spline.numPoints(), 3);
    EXPECT_TRUE(Near(spline.GetControlPoint(0), {9, 0, -1}));
    EXPECT_TRUE(Near(spline.GetControlPoint(1), {5, 0, 1}));
}

}  // namespace
}  // namespace marivole
