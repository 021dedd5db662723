#pragma once

#include <cstdint>
#include <span>

#include "host/graphics/material.h"
#include "host/graphics/mesh.h"
#include "host/graphics/render_pass.h"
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
    explicit DrawList(const Camera& camera);

    const Camera& camera() const { return _camera; }
    const RenderPass& pass() const { return _pass; }

    void AddSprite(const Sprite& sprite, const Mat4& localToWorld, Color color, const Material* material);
    /// A mesh without a texture has its slanted edges smoothed; a picture is expected to bring its own soft edge.
    void AddMesh(const Mesh& mesh, const Mat4& localToWorld, const Material* material);
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indexes, const Texture* texture,
                      const Material* material);
    /// Corners in order around the quad.
    void AddQuad(std::span<const Vertex, 4> corners, const Texture* texture, const Material* material);

    /// Until the matching pop, draws only inside this upright rectangle of the world's x-y plane.
    void PushClip(Rect worldRect);
    void PopClip();

private:
    /// Opens or continues a batch, and returns the index that the next vertex will have.
    std::uint32_t Begin(const Material& material, const Texture* texture);
    void Push(const Material& material, Vec3 position, Vec2 uv, Vec2 uv2, Color color);
    template <class Indexes>
    void PushIndexes(std::uint32_t firstVertex, const Indexes& indexes);
    void AddFringe(const Mesh& mesh, std::uint32_t firstVertex);
    Vec2 ToPixels(Vec3 world) const;

    const Camera& _camera;
    RenderPass _pass;
    Mat4 _clipToWorld;
    std::vector<PixelRect> _clips;
};

}  // namespace marivole
