#pragma once

#include <cstdint>
#include <span>

#include "host/graphics/material.h"
#include "host/graphics/mesh.h"
#include "host/graphics/sprite.h"

namespace marivole {

class Camera;

/// A vertex in world space, with a straight-alpha colour.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// What one camera draws, in order. Renderers add to it; neighbours that share a texture and equal material values
/// become one draw call. A null material is the default one, a null texture plain white.
class DrawList {
public:
    const Camera& camera() const;

    void AddSprite(const Sprite& sprite, const Mat4& localToWorld, Color color, const Material* material);
    void AddMesh(const Mesh& mesh, const Mat4& localToWorld, const Material* material);
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indexes, const Texture* texture,
                      const Material* material);
    /// Corners in order around the quad.
    void AddQuad(std::span<const Vertex, 4> corners, const Texture* texture, const Material* material);

    /// Until the matching pop, draws only inside this upright rectangle of the world's x-y plane.
    void PushClip(Rect worldRect);
    void PopClip();
};

}  // namespace marivole
