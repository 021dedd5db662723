/*
 * Copies a sprite's outline, texture and tint into a mesh on a child entity and switches the
 * sprite's renderer off. The child and its mesh renderer are made once, so converting again
 * refills the same mesh.
 */
#include "scenery/landscape/convert_sprite_to_quad.h"

namespace marivole {

void ConvertSpriteToQuad::OnCreate() {
    spriteRenderer = entity().Get<SpriteRenderer>();
    ConvertToMesh();
}

void ConvertSpriteToQuad::ConvertToMesh() {
    const Sprite* sprite = spriteRenderer ? spriteRenderer->sprite : nullptr;
    // Both sizes are divisors below. A sprite without area is left with its renderer untouched.
    if (!sprite || sprite->bounds.width == 0 || sprite->bounds.height == 0) return;
    spriteRenderer->setEnabled(false);
    AddMeshComponents();
    meshRenderer->sortingOrder = spriteRenderer->sortingOrder;
    meshRenderer->ownMaterial()->setMainTexture(sprite->texture);

    Mesh& mesh = meshRenderer->mesh = {};
    for (const Vec2 vertex : sprite->vertices) {
        mesh.vertices.emplace_back(vertex, 0);
        // In bounds from 1 to 5, a vertex at x = 3 gets (3 - 1) / 4 = 0.5, before scale and offset
        // are applied.
        mesh.uv2.push_back((vertex - sprite->bounds.min()) / sprite->bounds.size() * uv2Scale + uv2Offset);
    }
    mesh.uv = sprite->uvs;
    mesh.colors.assign(mesh.vertices.size(), spriteRenderer->color);
    mesh.triangles.assign(sprite->triangles.begin(), sprite->triangles.end());
}

void ConvertSpriteToQuad::AddMeshComponents() {
    if (!proxy) {
        proxy = &entity().AddChild("Sprite2Quad Proxy");
        proxy->MakeFirstSibling();
    }
    if (meshRenderer) return;
    meshRenderer = &proxy->GetOrAdd<MeshRenderer>();
    meshRenderer->setSharedMaterial(material);
}

}  // namespace marivole
