#pragma once

#include <vector>

#include "host/graphics/gradient.h"
#include "host/graphics/renderer.h"

namespace marivole {

/// A seeded scatter of sprites in a box, all in one mesh, drawn from far to near.
class RandomSpriteQuads : public Component {
public:
    MaterialPtr material;
    /// All from one texture. Of several, the last is never picked.
    std::vector<const Sprite*> sprites;
    /// Each quad takes a random colour of it.
    Gradient color;
    int numQuads = 10;
    /// Of a quad's width.
    float sizeMin = 1;
    float sizeMax = 2;
    float rotationMin = 0;
    float rotationMax = 359;
    float scaleX = 1;
    bool randomFlipX = true;
    /// The box of the quads' centres, around the origin. It needs some depth.
    Vec3 area{1, 0.5f, 0};
    /// Centres keep this far apart on each axis, as far as there is room.
    Vec3 minDistance{0};
    int randomSeed = 1234;
    /// A quad at the far side of the box is larger by the square of this.
    float scaleByDistanceFactor = 1;
    Ref<MeshRenderer> meshRenderer;
    std::vector<Vec3> generatedPoints;

    void GenerateQuads();
    Vec3 generatePointInArea();
    void AddMeshComponents();

    void OnStart() override { GenerateQuads(); }

private:
    void AddQuad(Mesh& mesh, Vec3 center) const;
};

}  // namespace marivole
