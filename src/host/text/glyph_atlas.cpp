/*
 * Turns a request for a glyph into a place on a shared texture. The request is rounded to a key,
 * and only a key that the current page lacks goes to the face to be rastered and is then packed
 * into the page. A full page is replaced together with its keys, so a key stands only for pixels
 * of the current texture.
 */
#include "host/text/glyph_atlas.h"

#include <map>
#include <tuple>

#include "host/core/run_state.h"
#include "host/text/font_face.h"

namespace marivole {
namespace {

constexpr int kPageSize = 1024;
/// Clear pixels around each glyph, so that its edges stay smooth when it is turned or scaled.
constexpr int kMargin = 1;
/// Sizes and shifts are rounded to this many steps a pixel.
constexpr float kSteps = 4;
/// Above this size, half a pixel more or less between two letters cannot be seen.
constexpr float kLargestShiftedSize = 40;

using GlyphKey = std::tuple<const FontFace*, std::uint32_t, float, float>;

/// A texture that fills up in shelves, from the bottom.
class Page {
public:
    std::map<GlyphKey, AtlasGlyph> glyphs;

    bool HasRoomFor(const GlyphBitmap& bitmap) const {
        const glm::ivec2 size = bitmap.size + 2 * kMargin;
        return CornerFor(size).y + size.y <= kPageSize;
    }

    // Needs HasRoomFor to hold first, since the height is not checked here. An empty bitmap gives
    // a null page, which Find caches like any other result.
    AtlasGlyph Add(const GlyphBitmap& bitmap) {
        if (bitmap.coverage.empty()) return {};
        if (!_texture) _texture = Texture::Create(kPageSize, kPageSize);
        const glm::ivec2 size = bitmap.size + 2 * kMargin;
        const glm::ivec2 corner = CornerFor(size);
        _texture->Update(corner.x, corner.y, size.x, size.y, ToPixels(bitmap));
        _next = corner + glm::ivec2(size.x, 0);
        _top = std::max(_top, corner.y + size.y);

        const Vec2 fromPen = bitmap.bearing - glm::ivec2(kMargin, bitmap.size.y + kMargin);
        return {_texture, Rect::Between(fromPen, fromPen + Vec2(size)),
                Rect::Between(Vec2(corner) / Vec2(kPageSize), Vec2(corner + size) / Vec2(kPageSize))};
    }

private:
    // With _next.x at 1000, a padded width of 22 ends at 1022 and stays on the shelf; a width of
    // 32 would end at 1032, so it starts a new shelf at _top.
    glm::ivec2 CornerFor(glm::ivec2 size) const { return _next.x + size.x <= kPageSize ? _next : glm::ivec2(0, _top); }

    // Coverage starts with the top row but the page fills from the bottom, so the rows are copied
    // in reverse.
    static std::vector<std::uint8_t> ToPixels(const GlyphBitmap& bitmap) {
        std::vector<std::uint8_t> pixels;
        for (int y = bitmap.size.y + kMargin - 1; y >= -kMargin; --y) {
            for (int x = -kMargin; x < bitmap.size.x + kMargin; ++x) {
                const bool inside = x >= 0 && x < bitmap.size.x && y >= 0 && y < bitmap.size.y;
                const std::uint8_t alpha = inside ? bitmap.coverage[y * bitmap.size.x + x] : 0;
                pixels.insert(pixels.end(), {255, 255, 255, alpha});
            }
        }
        return pixels;
    }

    TexturePtr _texture;
    glm::ivec2 _next{0};
    int _top = 0;
} page;

const RunState::Resetter kReset([] { page = {}; });

float Stepped(float pixels) {
    return std::round(pixels * kSteps) / kSteps;
}

}  // namespace

AtlasGlyph GlyphAtlas::Find(const FontFace& face, std::uint32_t glyph, float pixelSize, float shift) {
    pixelSize = std::clamp(Stepped(pixelSize), 1.0f, kLargestSize);
    shift = pixelSize <= kLargestShiftedSize ? Stepped(shift) : std::round(shift);
    // At small sizes a shift of 0.9 rounds to 1: it shares the picture of shift 0, and the whole
    // pixel is added to the area below.
    const float wholePixels = std::floor(shift);
    const GlyphKey key{&face, glyph, pixelSize, shift - wholePixels};
    if (!page.glyphs.contains(key)) {
        const GlyphBitmap bitmap = face.Raster(glyph, pixelSize, shift - wholePixels);
        if (!page.HasRoomFor(bitmap)) page = {};
        page.glyphs[key] = page.Add(bitmap);
    }
    // A copy, so that moving it leaves the cached entry as it was.
    AtlasGlyph found = page.glyphs[key];
    found.area.x += wholePixels;
    return found;
}

}  // namespace marivole
