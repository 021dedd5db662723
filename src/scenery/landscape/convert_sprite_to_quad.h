#pragma once

#include "host/graphics/renderer.h"

namespace marivole {

/// Replaces its entity's sprite by a mesh with a material of its own choosing. The mesh's second texture coordinates
/// span the sprite's bounds, so that a shader can treat the picture as a whole wherever it lies in its atlas.
class ConvertSpriteToQuad : public Component {
public:
    MaterialPtr material;
    Vec2 uv2Offset{0};
    Vec2 uv2Scale{1};
    Ref<SpriteRenderer> spriteRenderer;
    Ref<MeshRenderer> meshRenderer;
    Ref<Entity> proxy;

    void ConvertToMesh();
    void AddMeshComponents();

    void OnCreate() override;
};

}  // namespace marivole
