#include "host/text/text_block.h"

#include "host/core/time.h"
#include "host/graphics/camera.h"
#include "host/text/fonts.h"
#include "host/text/glyph_atlas.h"

namespace marivole {
namespace {

constexpr float kSlant = 0.2f;
/// While a text is being scaled, its pictures serve between these shares of their size.
constexpr float kMostShrunk = 0.55f;
constexpr float kMostEnlarged = 1.15f;
/// In pixels. A text that is smaller is not drawn.
constexpr float kSmallestSize = 1;
/// A text that has not been drawn for longer than this is taken to be at rest.
constexpr int kFramesRemembered = 6;

bool IsSameScale(float a, float b) {
    constexpr float kRelativeTolerance = 2e-4f;
    return std::abs(a - b) <= kRelativeTolerance * a;
}

/// How a camera sees the box of a text, in pixels.
struct Projection {
    Vec2 corner;
    /// One unit to the right, and one up.
    Vec2 right;
    Vec2 up;

    static Projection Of(const Camera& camera, const Mat4& localToWorld, Vec2 corner, float textSize) {
        const auto project = [&](Vec2 point) {
            return Vec2(camera.WorldToViewport(localToWorld * Vec4(point, 0, 1))) * camera.pixelSize();
        };
        const Vec2 origin = project(corner);
        return {origin, (project(corner + Vec2(textSize, 0)) - origin) / textSize,
                (project(corner + Vec2(0, textSize)) - origin) / textSize};
    }

    float scale() const { return std::max(glm::length(right), glm::length(up)); }
    bool isUpright() const { return IsSameScale(scale(), right.x) && IsSameScale(scale(), up.y); }
    Vec2 unitsToWholePixel() const { return (glm::round(corner) - corner) / scale(); }
};

}  // namespace

void TextBlock::Set(const std::string& text, const TextStyle& style, Vec2 box) {
    if (text == _text && style == _style && box == _box && Fonts::locale() == _locale) return;
    _text = text;
    _style = style;
    _box = box;
    _locale = Fonts::locale();
    _layout = LayOutText(text, style, box);
    _rasterScale = 0;
}

void TextBlock::Draw(DrawList& list, const Mat4& localToWorld, Vec2 corner, Color color, const Material* material) {
    if (_layout.size <= 0) return;
    const Projection seen = Projection::Of(list.camera(), localToWorld, corner, _layout.size);
    const float scale = seen.scale();
    const bool atRest =
        !_drawnFrame || Time::frame() - *_drawnFrame > kFramesRemembered || IsSameScale(scale, _drawnScale);
    _drawnScale = scale;
    _drawnFrame = Time::frame();
    if (!(scale * _layout.size >= kSmallestSize)) return;

    Raster(ChooseRasterScale(scale, atRest));
    if (atRest && seen.isUpright()) corner += seen.unitsToWholePixel();
    AddQuads(list, localToWorld, corner, color, material);
}

void TextBlock::AddQuads(DrawList& list, const Mat4& localToWorld, Vec2 corner, Color color,
                         const Material* material) const {
    for (const Quad& quad : _quads) {
        std::array<Vertex, 4> corners = quad.corners;
        for (Vertex& vertex : corners) {
            vertex.position = localToWorld * Vec4(corner + Vec2(vertex.position), 0, 1);
            vertex.color = quad.color ? quad.color->WithAlpha(quad.color->a * color.a) : color;
        }
        list.AddQuad(corners, quad.page.get(), material);
    }
}

float TextBlock::ChooseRasterScale(float scale, bool atRest) const {
    if (atRest) return scale;
    if (scale >= _rasterScale * kMostShrunk && scale <= _rasterScale * kMostEnlarged) return _rasterScale;
    // Steps of half an octave, so that texts which pop up again and again find their glyphs in the atlas.
    return std::exp2(std::ceil(2 * std::log2(scale)) / 2);
}

void TextBlock::Raster(float scale) {
    if (IsSameScale(scale, _rasterScale)) return;
    _rasterScale = scale;
    _quads.clear();
    for (const PlacedGlyph& placed : _layout.glyphs) {
        const float glyphScale = std::min(scale, GlyphAtlas::kLargestSize / placed.size);
        const Vec2 exact = placed.position * glyphScale;
        const Vec2 pen{std::floor(exact.x), std::round(exact.y)};
        const AtlasGlyph glyph = GlyphAtlas::Find(*placed.face, placed.id, placed.size * glyphScale, exact.x - pen.x);
        if (!glyph.page) continue;

        const auto cornerAt = [&](Vec2 share) {
            Vec2 point = glyph.area.PointAt(share);
            if (placed.slanted) point.x += point.y * kSlant;
            return Vertex{{(pen + point) / glyphScale, 0}, glyph.uv.PointAt(share), kWhite};
        };
        _quads.push_back(
            {{cornerAt({0, 0}), cornerAt({0, 1}), cornerAt({1, 1}), cornerAt({1, 0})}, glyph.page, placed.color});
    }
}

}  // namespace marivole
