/*
 * Collects the border edges of one or more footprint meshes in world space, keeps those that face
 * along the extrusion direction and sweeps them into a strip of quads on this entity's renderer.
 * Edges pass from GatherOutline through GetSilouhette2d to Sweep, and refCount tells a border edge
 * from one between two triangles. Extrusions in collapseWith feed the same list, so a border that
 * two footprints share drops out like an inner edge. The collapsedAlready flag keeps a merged
 * extrusion from building its own strip when it starts.
 */
#include "scenery/meshes/mesh_extrude.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "host/core/random.h"

namespace marivole {
namespace {

using MeshEdge = MeshExtrude::MeshEdge;

// The limit applies to the squared distance, so corners up to about 0.03 units apart count as one.
bool Coincide(Vec3 a, Vec3 b) {
    return SquaredLength(Planar(a - b)) < 0.001f;
}

void AddTriangle(const std::array<Vec3, 3>& corners, std::vector<MeshEdge>& edges) {
    const Vec3 normal =
        Normalized(glm::cross(Normalized(corners[1] - corners[0]), Normalized(corners[2] - corners[1])));
    for (size_t i = 0; i < corners.size(); ++i) {
        MeshEdge edge{corners[i], corners[(i + 1) % corners.size()], {}};
        if (const int known = MeshEdge::FindEdge(edges, edge); known >= 0) {
            ++edges[known].refCount;
        } else {
            // edge.vector() runs from p2 back to p1, so this product points into the triangle.
            // Reversing the winding flips both factors and leaves the result as it was.
            edge.orientations.push_back(Normalized(glm::cross(edge.vector(), normal)));
            edges.push_back(std::move(edge));
        }
    }
}

}  // namespace

bool MeshEdge::Equals(const MeshEdge& other) const {
    return (Coincide(p1, other.p1) && Coincide(p2, other.p2)) || (Coincide(p1, other.p2) && Coincide(p2, other.p1));
}

int MeshEdge::FindEdge(const std::vector<MeshEdge>& list, const MeshEdge& edge) {
    const auto found = std::ranges::find_if(list, [&edge](const MeshEdge& known) { return known.Equals(edge); });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void MeshEdge::GetMeshEdges(const MeshRenderer& source, std::vector<MeshEdge>& res) {
    const Mesh& mesh = source.mesh;
    const auto corner = [&](size_t i) { return source.entity().ToWorld(mesh.vertices[mesh.triangles[i]]); };
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
        AddTriangle({corner(i), corner(i + 1), corner(i + 2)}, res);
    // This waits until the whole mesh has been read, because a later triangle may still share an
    // edge.
    std::erase_if(res, [](const MeshEdge& edge) { return edge.refCount > 1; });
}

std::vector<MeshEdge> MeshEdge::GetSilouhette2d(const std::vector<MeshEdge>& source, Vec3 viewdDir) {
    const auto pointsAlong = [viewdDir](Vec3 orientation) { return glm::dot(viewdDir, orientation) > 0; };
    std::vector<MeshEdge> silhouette;
    std::ranges::copy_if(source, std::back_inserter(silhouette), [&](const MeshEdge& edge) {
        // For a square and a direction of +x, the right edge has its inside towards -x and stays,
        // while the left edge goes. The two edges parallel to the direction give 0 and stay too,
        // but sweep into quads without area.
        return edge.refCount < 2 && !edge.orientations.empty() && std::ranges::none_of(edge.orientations, pointsAlong);
    });
    return silhouette;
}

void MeshExtrude::OnStart() {
    CreateComponents();
    if (!collapsedAlready) CreateExtrusion();
}

MeshRenderer& MeshExtrude::CreateComponents() {
    if (auto* existing = entity().Get<MeshRenderer>()) return *existing;
    auto& renderer = entity().Add<MeshRenderer>();
    renderer.setSharedMaterial(material);
    return renderer;
}

void MeshExtrude::Append(MeshExtrude& other) {
    collapseWith.emplace_back(&other);
    CreateExtrusion();
    // Also needed here because CreateExtrusion returns before HideMerged when there is no
    // sourceMesh.
    other.collapsedAlready = true;
}

void MeshExtrude::Reset() {
    collapsedAlready = false;
    collapseWith.clear();
    CreateComponents().setEnabled(false);
    if (isDynamic) CreateExtrusion();
}

void MeshExtrude::CreateExtrusion() {
    if (!sourceMesh) return;
    MeshRenderer& renderer = CreateComponents();
    renderer.setSharedMaterial(material);
    const std::vector<MeshEdge> silhouette = MeshEdge::GetSilouhette2d(GatherOutline(), Normalized(extrusionDirection));
    HideMerged();
    renderer.setEnabled(!silhouette.empty());
    if (silhouette.empty()) return;

    renderer.mesh = Sweep(silhouette);
    std::vector<Vec3>& vertices = renderer.mesh.vertices;
    // The swept corners are world positions. Their mean becomes the entity's position, so the
    // rotation and scale must be neutral or the strip would leave its footprint.
    const Vec3 mean = std::accumulate(vertices.begin(), vertices.end(), Vec3(0)) / static_cast<float>(vertices.size());
    for (Vec3& vertex : vertices) vertex -= mean;
    entity().setPosition(mean + offset);
    entity().setRotation(kNoRotation);
    entity().setLocalScale(1);
}

std::vector<MeshEdge> MeshExtrude::GatherOutline() const {
    std::vector<MeshEdge> outline;
    MeshEdge::GetMeshEdges(*sourceMesh, outline);
    for (const MeshExtrude* member : collapseWith) {
        if (member && member->sourceMesh) MeshEdge::GetMeshEdges(*member->sourceMesh, outline);
    }
    return outline;
}

void MeshExtrude::HideMerged() const {
    for (MeshExtrude* member : collapseWith) {
        if (!member) continue;
        member->CreateComponents().setEnabled(false);
        member->collapsedAlready = true;
    }
}

Mesh MeshExtrude::Sweep(const std::vector<MeshEdge>& edges) const {
    const Vec3 sweep = Normalized(extrusionDirection) * extrusionLength;
    Mesh mesh;
    mesh.name = "extruded mesh";
    for (const MeshEdge& edge : edges) {
        const int first = static_cast<int>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), {edge.p1, edge.p2, edge.p1 + sweep, edge.p2 + sweep});
        mesh.uv.insert(mesh.uv.end(), {{0, 0}, {0, 0}, {0, 1}, {0, 1}});
        // Corners 0 and 1 lie on the footprint, 2 and 3 are their swept copies, and the two
        // triangles share the diagonal from 1 to 2.
        for (const int corner : {1, 0, 2, 1, 2, 3}) mesh.triangles.push_back(first + corner);
    }
    return mesh;
}

void RandomMaterialForExtrude::Set() {
    if (!meshExtrude || materials.empty()) return;
    const int count = static_cast<int>(materials.size());
    // A single material needs no draw; the clamp below then turns any stored index into 0.
    if (count > 1) usingMaterial = Random::Int(0, 100) % count;
    meshExtrude->material = materials[std::clamp(usingMaterial, 0, count - 1)];
}

}  // namespace marivole
