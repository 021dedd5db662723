#pragma once

#include "host/graphics/renderer.h"

namespace marivole {

/// A slanted prism for block art: a square top, and a bottom shifted along `obliqueness`.
class ObliqueBlock : public Component {
public:
    bool hasMeshComponents = false;
    bool hasBlockMesh = false;
    float blockWidth = 10;
    Vec3 obliqueness = kDown;
    float topOffset = 0;
    float height = 50;

    /// The prism is rebuilt in the next frame.
    void Regenerate() { hasBlockMesh = false; }
    /// Reverses the winding of one triangle.
    static void SwapFace(Mesh& mesh, int faceIndex);

    void OnStart() override;
    void OnUpdate() override;
    void OnValidate() override { Regenerate(); }

private:
    Mesh BuildPrism() const;
};

}  // namespace marivole
