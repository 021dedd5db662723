#pragma once

#include <vector>

#include "host/graphics/renderer.h"

namespace marivole {

/// Turns a polyline into a flat ribbon with mitred joints. Its u runs across the ribbon and its v along it.
class LineRenderer2 : public Component {
public:
    MaterialPtr material;
    bool isClosed = false;
    /// Found or added on first use.
    Ref<MeshRenderer> myMeshRenderer;
    /// The resampled points that the ribbon follows.
    std::vector<Vec3> pointsToGenerate;
    /// No resampling when 0 or less.
    float maxSegmentSize = -1;
    /// From the first point to the last, without the closing segment.
    float totalLength = 0;
    /// The ribbon lies across this vector.
    Vec3 upVector = kUp;
    float startWidth = 1;
    float middleWidth = 1;
    float endWidth = 1;

    /// Without points the ribbon stays as it is.
    void SetPositions(const std::vector<Vec3>& points, float longestSegment, bool dontUpdate = false);
    void SetWidth(float width, bool dontUpdate = false);
    void SetWidths(float start, float middle, float end);
    /// The width at a fraction of the line's length.
    float getWidth(float t) const;

    float vScale() const { return _vScale; }
    void setVScale(float scale);
    float vOffset() const { return _vOffset; }
    void setVOffset(float offset);

    /// Rebuilds the chosen parts of the mesh, and those that it lacks.
    void UpdateLine(bool updateVertices = true, bool updateUVs = true, bool updateIndices = true);
    void AutoCreateMeshData();

private:
    Mesh BuildRibbon() const;

    float _vScale = 1;
    float _vOffset = 0;
};

/// Keeps a closed outline around the bounds of a flat mesh.
class BoundsContour : public Component {
public:
    Ref<MeshRenderer> source;
    MaterialPtr material;
    Ref<LineRenderer2> lineRenderer;
    float lineWidth = 0.5f;

    void UpdateLine();

    void OnStart() override;
    void OnUpdate() override { UpdateLine(); }
};

}  // namespace marivole
