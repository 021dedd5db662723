#pragma once

#include "host/graphics/renderer.h"

namespace marivole {

/// A stack of flat quads that a shader spreads out into a thick sprite (`EffectMaterials::Extruding`).
class ExtrudedSprite : public Component {
public:
    bool hasMeshComponents = false;
    bool hasBlockMesh = false;
    /// The side of each quad.
    float size = 10;
    float extrusion = 20;
    Vec3 extrusionDir = kForward;
    MaterialPtr preferredMaterial;
    /// Quads per unit of extrusion. A stack needs at least two.
    float density = 0.25f;

    void AutoCreateMeshData();
    void AutoCreateBlockMesh();
    void Regenerate() { hasBlockMesh = false; }

    void OnStart() override;
    void OnValidate() override { Regenerate(); }
};

}  // namespace marivole
