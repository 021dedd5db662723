#pragma once

#include <vector>

#include "host/graphics/renderer.h"

namespace marivole {

/// A flat shadow: the edges of a footprint that face along a direction, swept into a strip. The texture's v runs from
/// 0 at the footprint to 1 at the far side. Several footprints can be merged, so that their shared edges cast nothing.
class MeshExtrude : public Component {
public:
    /// An edge of an outline, in the world.
    struct MeshEdge {
        Vec3 p1{0};
        Vec3 p2{0};
        /// Unit vectors into the triangles that it bounds.
        std::vector<Vec3> orientations;
        int refCount = 1;

        Vec3 vector() const { return Normalized(p1 - p2); }
        /// Seen from above, and either way round.
        bool Equals(const MeshEdge& other) const;

        /// An index, or -1.
        static int FindEdge(const std::vector<MeshEdge>& list, const MeshEdge& edge);
        static bool ContainsEdge(const std::vector<MeshEdge>& list, const MeshEdge& edge) {
            return FindEdge(list, edge) >= 0;
        }
        /// Joins a mesh to the outline in `res`.
        static void GetMeshEdges(const MeshRenderer& source, std::vector<MeshEdge>& res);
        static std::vector<MeshEdge> GetSilouhette2d(const std::vector<MeshEdge>& source, Vec3 viewdDir);
    };

    Vec3 extrusionDirection = kRight;
    float extrusionLength = 10;
    Vec3 offset{0};
    Ref<MeshRenderer> sourceMesh;
    MaterialPtr material;
    /// Its footprint moves, so it is never merged.
    bool isDynamic = false;

    /// It has been merged into another extrusion, or holds others.
    bool collapsedAlready = false;
    std::vector<Ref<MeshExtrude>> collapseWith;

    /// Builds the strip of its own footprint and of those merged into it, whose own strips it hides.
    void CreateExtrusion();
    void Append(MeshExtrude& other);
    /// Undoes the merging. The strip stays hidden until it is built again, which a dynamic one does at once.
    void Reset();
    MeshRenderer& CreateComponents();

    void OnStart() override;

private:
    /// Its own footprint's edges and those of the extrusions merged into it.
    std::vector<MeshEdge> GatherOutline() const;
    /// The strips of the extrusions merged into it, since its own covers them.
    void HideMerged() const;
    Mesh Sweep(const std::vector<MeshEdge>& edges) const;
};

/// Gives an extrusion one of several materials at random.
class RandomMaterialForExtrude : public Component {
public:
    Ref<MeshExtrude> meshExtrude;
    std::vector<MaterialPtr> materials;
    int usingMaterial = 0;

    void Set();

    void OnStart() override { Set(); }
};

}  // namespace marivole
