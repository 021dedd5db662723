/*
 * Builds the prism on the first update after a start or a Regenerate, with hasBlockMesh marking it
 * as done. Each face gets its own four vertices, so that normals and texture coordinates aren't
 * shared across the prism's edges.
 */
#include "scenery/meshes/oblique_block.h"

#include <array>
#include <utility>

namespace marivole {
namespace {

constexpr std::array<Vec3, 4> kCorners{{{-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}}};
// Corners 0 to 3 are the top's and 4 to 7 the bottom's. Top, bottom, +x, -x, +z, -z.
constexpr int kFaces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {1, 2, 6, 5}, {0, 3, 7, 4}, {0, 1, 5, 4}, {3, 2, 6, 7}};
// Two triangles per face, in the order of kFaces: these belong to the bottom, +x and +z, whose
// corner order would make them face inwards.
constexpr std::array kInwardTriangles{2, 3, 4, 5, 8, 9};

}  // namespace

void ObliqueBlock::SwapFace(Mesh& mesh, int faceIndex) {
    if (faceIndex < 0 || faceIndex >= std::ssize(mesh.triangles) / 3) return;
    std::swap(mesh.triangles[3 * faceIndex + 1], mesh.triangles[3 * faceIndex + 2]);
}

void ObliqueBlock::OnStart() {
    hasMeshComponents = entity().Get<MeshRenderer>() != nullptr;
    hasBlockMesh = false;
}

void ObliqueBlock::OnUpdate() {
    if (hasBlockMesh) return;
    entity().GetOrAdd<MeshRenderer>().mesh = BuildPrism();
    hasMeshComponents = hasBlockMesh = true;
}

Mesh ObliqueBlock::BuildPrism() const {
    Mesh mesh;
    mesh.name = "obliqueBlock";
    for (const auto& face : kFaces) {
        const int first = static_cast<int>(mesh.vertices.size());
        for (const int corner : face) {
            // Both are measured from the origin, so a topOffset of 10 and a height of 50 leave a
            // prism 40 long.
            const float drop = corner < 4 ? topOffset : height;
            mesh.vertices.push_back(kCorners[corner % 4] * (blockWidth / 2) + Normalized(obliqueness) * drop);
        }
        mesh.uv.insert(mesh.uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh.triangles.insert(mesh.triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
    for (const int triangle : kInwardTriangles) SwapFace(mesh, triangle);
    // Must follow the swaps, since the normals depend on the winding.
    mesh.RecalculateNormals();
    return mesh;
}

}  // namespace marivole
