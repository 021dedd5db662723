#pragma once

#include <string>
#include <vector>

#include "host/core/color.h"
#include "host/core/math.h"

namespace marivole {

/// Triangles built in code. Each list of vertex values is either empty or as long as `vertices`.
struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<Vec2> uv2;
    std::vector<Color> colors;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;
    /// Three indexes a triangle.
    std::vector<int> triangles;

    /// A rectangle in the x-y plane around the origin, with the whole texture on it.
    static Mesh Quad(Vec2 size = Vec2(1));

    /// An edge that only one triangle has, and the third corner of that triangle.
    struct Edge {
        int from;
        int to;
        int opposite;
    };

    /// Whether its triangles name only vertices that it has.
    bool IsWhole() const;
    /// Vertices in the same place count as one.
    std::vector<Edge> OuterEdges() const;
    Bounds bounds() const;
    void RecalculateNormals();
};

}  // namespace marivole
