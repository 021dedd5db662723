#pragma once

#include <optional>

#include "host/graphics/material.h"
#include "host/graphics/mesh.h"
#include "host/scene/entity.h"

namespace marivole {

/// The long shadow of the whole board: a strip from every open edge of the ground that faces away from the light, all
/// fading out toward one line beyond the board. The mesh is in world units, so its entity stands at the origin.
class GroundShadow : public Component {
public:
    MaterialPtr material;
    Vec3 direction{1, 0, -1};
    /// How far beyond the board's middle line the strips end.
    float length = 32;
    Color color = kWhite;
    float gradientPower = 1;

    void Refresh() { BuildMesh(); }
    /// The same, with a new middle line.
    void FitToNewBoard();
    void BuildMesh();
    /// Positive on the side that the light points to. The line is that of the board for which the mesh was first
    /// built, or fitted anew; before any, it runs through the origin.
    float distanceToMiddleLine(Vec3 p) const;

    void OnUpdate() override;

private:
    struct Middle {
        Vec3 middlePoint;
        Vec3 middleLine;
        Vec3 middlePlane;  ///< Its normal.
    };

    Middle MiddleThrough(Vec3 point) const;
    void AddStrip(Mesh& mesh, Vec3 cell, Vec3 side) const;
    Color ColorAt(Vec3 vertex) const;

    bool _firstFrame = true;
    std::optional<Middle> _middle;
};

}  // namespace marivole
