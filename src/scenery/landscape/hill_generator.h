#pragma once

#include <span>

#include "host/graphics/renderer.h"
#include "scenery/meshes/nc_spline.h"

namespace marivole {

/// A hill: a strip from the height 0 up to a spline through points of seeded random height. The second texture
/// coordinates of a vertex are its x and its depth below the crest, for shaders that draw along the crest.
class HillGenerator : public Component {
public:
    MaterialPtr material;
    Color baseColor{1, 0, 0, 1};
    Color topColor{0, 0, 1, 1};
    Vec2 textureRepeat{1};
    /// Keeps the texture's proportions.
    bool fitTexture = true;
    /// Control points between the two at the ends.
    int numCurves = 4;
    float heightMin = 0.5f;
    float heightMax = 0.75f;
    float width = 2;
    int randomSeed = 1234;
    Ref<MeshRenderer> meshRenderer;
    int numSlices = 50;
    NCSpline spline;

    /// Gives the hill a drawn crest, from left to right, in place of a random one.
    void SetCrest(std::span<const Vec2> points);

    /// Draws a new crest, unless the present one still matches the settings.
    void GenerateSpline();
    void GenerateMesh();
    void AddMeshComponents();

    void OnStart() override { GenerateMesh(); }

private:
    float prevHeightMin = -1;
    float prevHeightMax = -1;
};

}  // namespace marivole
