/*
 * Turns sprites, meshes and loose triangles into one RenderPass of world-space vertices, indexes
 * and batches for a single camera. Each shape that shows goes through Begin, which picks a batch
 * and marks a piece, then Push for its vertices and PushIndexes, which shifts its own indexes to
 * where those vertices landed. Begin must come first, because it returns that shift. Clips form a
 * stack whose top goes into the batch, so a clip affects only what is added after it.
 */
#include "host/graphics/draw_list.h"

#include "host/graphics/camera.h"

namespace marivole {
namespace {

constexpr std::array<std::uint16_t, 6> kQuadIndexes = {0, 1, 2, 0, 2, 3};

/// An edge that leans by fewer pixels than this shows no stairs.
constexpr float kLeastSlant = 0.01f;

const Material& OrDefault(const Material* material) {
    return material ? *material : *Material::Default();
}

/// Blending costs as much where nothing shows, so what is faded out is left out.
bool Shows(const Material& material, float alpha) {
    return material.blend == Blend::Opaque || material.color().a * alpha > 0;
}

template <class T>
T ValueOr(const std::vector<T>& values, size_t index, T fallback) {
    return index < values.size() ? values[index] : fallback;
}

}  // namespace

// The matrices are taken once, so a camera that moves later does not change this list. The
// viewport at the bottom of the clip stack lets Begin and PushClip read the top unchecked.
DrawList::DrawList(const Camera& camera) : _camera(camera) {
    _pass.target = camera.target.get();
    _pass.viewport = camera.pixelRect();
    if (camera.clear == Camera::Clear::Color) _pass.clearColor = camera.backgroundColor;
    _pass.worldToClip = camera.projection() * camera.view();
    _clipToWorld = glm::inverse(_pass.worldToClip);
    _clips.push_back(_pass.viewport);
}

void DrawList::AddSprite(const Sprite& sprite, const Mat4& localToWorld, Color color, const Material* material) {
    const Material& used = OrDefault(material);
    if (!Shows(used, color.a)) return;
    const std::uint32_t first = Begin(used, used.mainTexture() ? used.mainTexture().get() : sprite.texture.get());
    for (size_t i = 0; i < sprite.vertices.size(); ++i) {
        const Vec2 local = sprite.vertices[i];
        const Vec3 world = localToWorld[0] * local.x + localToWorld[1] * local.y + localToWorld[3];
        // The second coordinates run over the sprite's bounds: in bounds from -1 to 3, a local x
        // of 0 gives 0.25.
        Push(used, world, sprite.uvs[i], (local - sprite.bounds.min()) / sprite.bounds.size(), color);
    }
    PushIndexes(first, sprite.triangles);
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& localToWorld, const Material* material) {
    const Material& used = OrDefault(material);
    // Checked before Begin, so that a mesh left out adds no empty piece. Only the material's alpha
    // counts here, so faded vertex colours do not drop the mesh.
    if (mesh.triangles.empty() || !Shows(used, 1) || !mesh.IsWhole()) return;
    const std::uint32_t first = Begin(used, used.mainTexture().get());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Push(used, localToWorld * Vec4(mesh.vertices[i], 1), ValueOr(mesh.uv, i, Vec2(0)),
             ValueOr(mesh.uv2, i, Vec2(0)), ValueOr(mesh.colors, i, kWhite));
    }
    // The fringe goes first, so that the mesh covers it wherever it overlaps itself.
    if (!used.mainTexture() && used.blend != Blend::Opaque) AddFringe(mesh, first);
    PushIndexes(first, mesh.triangles);
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indexes,
                            const Texture* texture, const Material* material) {
    const Material& used = OrDefault(material);
    if (std::ranges::none_of(vertices, [&](const Vertex& vertex) { return Shows(used, vertex.color.a); })) return;
    const std::uint32_t first = Begin(used, texture ? texture : used.mainTexture().get());
    for (const Vertex& vertex : vertices) Push(used, vertex.position, vertex.uv, vertex.uv, vertex.color);
    PushIndexes(first, indexes);
}

void DrawList::AddQuad(std::span<const Vertex, 4> corners, const Texture* texture, const Material* material) {
    AddTriangles(corners, kQuadIndexes, texture, material);
}

void DrawList::PushClip(Rect worldRect) {
    const Vec2 a = ToPixels(Vec3(worldRect.min(), 0));
    const Vec2 b = ToPixels(Vec3(worldRect.max(), 0));
    // The camera may turn the rectangle over, so the pixel corners are sorted again. The
    // intersection means that a nested clip can only shrink the one in force.
    _clips.push_back(_clips.back().Intersection(PixelRect::Nearest(Rect::Between(glm::min(a, b), glm::max(a, b)))));
}

void DrawList::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

std::uint32_t DrawList::Begin(const Material& material, const Texture* texture) {
    const RenderPass::Batch* open = _pass.batches.empty() ? nullptr : &_pass.batches.back();
    // Only the last batch is tried, which keeps the drawing order: textures A, B, A make three
    // batches.
    if (!open || open->texture != texture || open->clip != _clips.back() || !open->material.ShadesLike(material)) {
        _pass.batches.push_back({material, texture, _clips.back(), _pass.indexes.size()});
    }
    _pass.pieceStarts.push_back(_pass.indexes.size());
    return static_cast<std::uint32_t>(_pass.vertices.size());
}

void DrawList::Push(const Material& material, Vec3 position, Vec2 uv, Vec2 uv2, Color color) {
    // Tint, offset and scale are worked into the vertex, so materials that differ only in these
    // can share a batch. With scale 2 and offset 0.25, a uv of 0.5 becomes 1.25.
    _pass.vertices.push_back(
        {position, uv * material.textureScale + material.textureOffset, uv2, color * material.color()});
}

template <class Indexes>
void DrawList::PushIndexes(std::uint32_t firstVertex, const Indexes& indexes) {
    for (const auto index : indexes) _pass.indexes.push_back(firstVertex + index);
}

// A strip one pixel wide fades each outer edge out. Multisampling would do the same at several times the cost to a
// software renderer.
void DrawList::AddFringe(const Mesh& mesh, std::uint32_t firstVertex) {
    for (const Mesh::Edge edge : mesh.OuterEdges()) {
        const RenderPass::Vertex from = _pass.vertices[firstVertex + edge.from];
        const RenderPass::Vertex to = _pass.vertices[firstVertex + edge.to];
        const Vec2 start = ToPixels(from.position);
        const Vec2 along = ToPixels(to.position) - start;
        // This also drops edges of no length, which have no direction to normalize.
        if (std::abs(along.x) < kLeastSlant || std::abs(along.y) < kLeastSlant) continue;

        const Vec2 inward = ToPixels(_pass.vertices[firstVertex + edge.opposite].position) - start;
        const Vec2 normal = glm::normalize(Vec2(-along.y, along.x));
        const Vec2 outward = glm::dot(normal, inward) > 0 ? -normal : normal;
        // The viewport spans 2 units after the division by w, so at 200 pixels wide one pixel is
        // 0.01; faded multiplies by w to make up for that division.
        const Vec3 onePixel = _clipToWorld * Vec4(outward * 2.0f / _pass.viewport.size(), 0, 0);
        const auto faded = [&](RenderPass::Vertex vertex) {
            vertex.position += onePixel * (_pass.worldToClip * Vec4(vertex.position, 1)).w;
            vertex.color.a = 0;
            return vertex;
        };
        // The vertex count is the index of the first vertex inserted next, so this must come
        // before the insert.
        PushIndexes(static_cast<std::uint32_t>(_pass.vertices.size()), kQuadIndexes);
        _pass.vertices.insert(_pass.vertices.end(), {from, to, faded(to), faded(from)});
    }
}

// The division by w gives -1..1 across the viewport, which becomes 0..1 and then pixels: clip x 1
// with w 2 gives 0.5, then 0.75, or pixel 150 in a viewport 200 wide that starts at 0.
Vec2 DrawList::ToPixels(Vec3 world) const {
    const Vec4 clip = _pass.worldToClip * Vec4(world, 1);
    const PixelRect& viewport = _pass.viewport;
    return Vec2(viewport.x, viewport.y) + (Vec2(clip) / clip.w + 1.0f) * 0.5f * viewport.size();
}

}  // namespace marivole
