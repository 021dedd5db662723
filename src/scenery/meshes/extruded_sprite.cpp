/*
 * Builds a stack of level quads from y 0 down to -1, once, until Regenerate allows it again.
 */
#include "scenery/meshes/extruded_sprite.h"

#include "scenery/meshes/triangles.h"

namespace marivole {

void ExtrudedSprite::OnStart() {
    hasBlockMesh = false;
    AutoCreateMeshData();
    AutoCreateBlockMesh();
}

void ExtrudedSprite::AutoCreateMeshData() {
    entity().GetOrAdd<MeshRenderer>();
    hasMeshComponents = true;
}

void ExtrudedSprite::AutoCreateBlockMesh() {
    // An extrusion of 20 at a density of 0.25 gives 5 quads, a quarter apart. A single quad would
    // make the spacing below divide by zero.
    const int quads = static_cast<int>(std::ceil(extrusion * density));
    if (hasBlockMesh || quads < 2) return;
    Mesh mesh;
    mesh.name = "extruded sprite";
    const float h = size / 2;
    for (int i = 0; i < quads; ++i) {
        const float y = -static_cast<float>(i) / static_cast<float>(quads - 1);
        mesh.vertices.insert(mesh.vertices.end(), {{-h, y, h}, {h, y, h}, {h, y, -h}, {-h, y, -h}});
        mesh.uv.insert(mesh.uv.end(), {{1, 0}, {0, 0}, {0, 1}, {1, 1}});
        // Tells the shader how deep in the stack the quad lies, from 0 to 1.
        mesh.uv2.insert(mesh.uv2.end(), 4, Vec2(-y, 0));
    }
    mesh.triangles = QuadTriangles(quads);
    entity().GetOrAdd<MeshRenderer>().mesh = std::move(mesh);
    hasBlockMesh = true;
}

}  // namespace marivole
