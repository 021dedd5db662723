/*
 * Builds a flat ribbon mesh along a row of points, and outlines the bounding box of a mesh with
 * one. SetPositions resamples the points, drops near duplicates and measures the length;
 * UpdateLine then builds the ribbon and copies over the parts asked for. Point k owns the vertices
 * 2k and 2k + 1, and the corners, texture coordinates and triangles rely on that. Positions and
 * width can be set with the update held back, so that several changes cost one rebuild.
 */
#include "scenery/meshes/line_renderer2.h"

#include <utility>

namespace marivole {
namespace {

constexpr float kSamePointSquared = 0.0001f;
// A side that turns further than this from the previous one is reversed, so that the ribbon does not twist.
constexpr float kSharpTurn = -0.1f;

// Expects at least one point. A segment of length 2.5 with a step of 1 gives points at 0, 1 and 2;
// its end comes from the next segment or, on an open line, after the loop.
std::vector<Vec3> Resampled(const std::vector<Vec3>& points, float step, bool closed) {
    std::vector<Vec3> result;
    const size_t segments = closed ? points.size() : points.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        const Vec3 segment = points[(i + 1) % points.size()] - points[i];
        result.push_back(points[i]);
        for (float steps = 1; steps * step < glm::length(segment); ++steps) {
            result.push_back(points[i] + Normalized(segment) * (steps * step));
        }
    }
    if (!closed) result.push_back(points.back());
    return result;
}

void RemoveNearDuplicates(std::vector<Vec3>& points) {
    for (size_t i = 0; points.size() > 1 && i < points.size();) {
        // The last point is compared with the first. After an erase the index stays, as the next
        // point has moved into its place.
        if (SquaredLength(points[i] - points[(i + 1) % points.size()]) < kSamePointSquared) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

/// The two corners across the ribbon at point `k`, with the texture spread across its width.
void SetCorners(Mesh& ribbon, size_t k, Vec3 point, Vec3 offset, float v) {
    ribbon.vertices[2 * k] = point + offset;
    ribbon.vertices[2 * k + 1] = point - offset;
    ribbon.uv[2 * k] = {0, v};
    ribbon.uv[2 * k + 1] = {1, v};
}

std::vector<int> RibbonTriangles(int points, bool closed) {
    std::vector<int> triangles;
    for (int k = 0; k < (closed ? points : points - 1); ++k) {
        const int here = 2 * k;
        // On a closed line of 4 points, the last step joins the vertices 6 and 7 to 0 and 1.
        const int next = 2 * ((k + 1) % points);
        triangles.insert(triangles.end(), {here + 1, here, next, here + 1, next, next + 1});
    }
    return triangles;
}

/// From a joint to the ribbon's edge, for a ribbon of half-width 1.
Vec3 MitreOffset(Vec3 previousSide, Vec3 side) {
    const Vec3 mitre = Normalized(previousSide + side);
    // Sides at a right angle, (1, 0) and (0, 1), have an alignment of about 0.71, so the offset
    // grows to a length of 1.41 and the ribbon keeps its width through the bend.
    const float alignment = glm::dot(side, mitre);
    return alignment > 0 ? mitre / alignment : mitre;
}

float Quotient(float dividend, float divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

}  // namespace

void LineRenderer2::SetPositions(const std::vector<Vec3>& points, float longestSegment, bool dontUpdate) {
    maxSegmentSize = longestSegment;
    if (points.empty()) return;
    pointsToGenerate = maxSegmentSize > 0 ? Resampled(points, maxSegmentSize, isClosed) : points;
    RemoveNearDuplicates(pointsToGenerate);
    totalLength = 0;
    for (size_t i = 1; i < pointsToGenerate.size(); ++i) {
        totalLength += glm::distance(pointsToGenerate[i - 1], pointsToGenerate[i]);
    }
    if (!dontUpdate) UpdateLine();
}

void LineRenderer2::SetWidth(float width, bool dontUpdate) {
    startWidth = middleWidth = endWidth = width;
    if (!dontUpdate) UpdateLine();
}

void LineRenderer2::SetWidths(float start, float middle, float end) {
    startWidth = start;
    middleWidth = middle;
    endWidth = end;
    UpdateLine();
}

float LineRenderer2::getWidth(float t) const {
    const float fromMiddle = 2 * t - 1;
    // With a middle width of 2 and a start width of 0, t = 0.25 gives 1.5. The clamp matters for
    // closed lines: their total length leaves out the closing segment, so t passes 1 on the return
    // to the first point.
    return Lerp(middleWidth, t < 0.5f ? startWidth : endWidth, Clamp01(fromMiddle * fromMiddle));
}

void LineRenderer2::setVScale(float scale) {
    if (std::exchange(_vScale, scale) != scale) UpdateLine();
}

void LineRenderer2::setVOffset(float offset) {
    if (std::exchange(_vOffset, offset) != offset) UpdateLine();
}

void LineRenderer2::AutoCreateMeshData() {
    myMeshRenderer = &entity().GetOrAdd<MeshRenderer>();
    if (myMeshRenderer->mesh.vertices.empty()) myMeshRenderer->mesh.name = "line";
}

void LineRenderer2::UpdateLine(bool updateVertices, bool updateUVs, bool updateIndices) {
    AutoCreateMeshData();
    myMeshRenderer->setEnabled(pointsToGenerate.size() >= 2);
    if (pointsToGenerate.size() < 2) return;

    Mesh ribbon = BuildRibbon();
    Mesh& mesh = myMeshRenderer->mesh;
    // Parts made for another number of points do not fit the new ones.
    const bool resized = mesh.vertices.size() != ribbon.vertices.size();
    if (updateVertices || resized) mesh.vertices = std::move(ribbon.vertices);
    if (updateUVs || resized || mesh.uv.empty()) mesh.uv = std::move(ribbon.uv);
    if (updateIndices || resized || mesh.triangles.empty()) {
        mesh.triangles = RibbonTriangles(static_cast<int>(pointsToGenerate.size()), isClosed);
        myMeshRenderer->setSharedMaterial(material);
    }
}

Mesh LineRenderer2::BuildRibbon() const {
    const std::vector<Vec3>& points = pointsToGenerate;
    const size_t count = points.size();
    Mesh ribbon;
    ribbon.vertices.resize(2 * count);
    ribbon.uv.resize(2 * count);
    Vec3 previousSide{0};
    float travelled = 0;
    // A closed line visits its first point again, to join it with the closing segment.
    for (size_t i = 0; i < (isClosed ? count + 1 : count); ++i) {
        // The second visit overwrites the corners of the first, which had no previous side to make
        // a joint with.
        const size_t k = i % count;
        // The last point of an open line has no segment after it and uses the one before.
        const size_t from = isClosed ? k : std::min(k, count - 2);
        const Vec3 segment = points[(from + 1) % count] - points[from];
        Vec3 side = Normalized(glm::cross(Normalized(segment), upVector));
        if (glm::dot(side, previousSide) < kSharpTurn) side = -side;

        const Vec3 offset = MitreOffset(previousSide, side) * (getWidth(Quotient(travelled, totalLength)) / 2);
        const float v = Quotient(travelled * _vScale, middleWidth) + _vOffset;
        SetCorners(ribbon, k, points[k], offset, v);
        travelled += glm::length(segment);
        previousSide = side;
    }
    return ribbon;
}

void BoundsContour::OnStart() {
    if (auto* line = entity().Get<LineRenderer2>()) line->DestroyComponent();
    if (auto* renderer = entity().Get<MeshRenderer>()) renderer->DestroyComponent();
    lineRenderer = &entity().Add<LineRenderer2>();
    lineRenderer->material = material;
    // The corners are given in world space, so the entity must not shift or turn them.
    entity().setPosition(Vec3(0));
    entity().setRotation(kNoRotation);
}

void BoundsContour::UpdateLine() {
    if (!source || !lineRenderer) return;
    const Bounds bounds = source->mesh.bounds();
    const auto corner = [&](float x, float y) {
        return source->entity().ToWorld(bounds.center + bounds.extents * Vec3(x, y, 0));
    };
    lineRenderer->isClosed = true;
    lineRenderer->SetPositions({corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)}, -1, true);
    lineRenderer->SetWidth(lineWidth, true);
    // With a scale of 0 and an offset of 0.5, each vertex reads the texture halfway along.
    lineRenderer->setVOffset(0.5f);
    lineRenderer->setVScale(0);
    // Moving the corners needs new vertices only; should corners merge in a flat box, UpdateLine
    // sees the changed count and replaces the rest as well.
    lineRenderer->UpdateLine(true, false, false);
}

}  // namespace marivole
