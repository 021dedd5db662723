#pragma once

#include <cstdint>

#include "host/graphics/texture.h"

namespace marivole {

class FontFace;

/// A white glyph on a page of the atlas.
struct AtlasGlyph {
    /// Null for a glyph that leaves no mark.
    TexturePtr page;
    /// In pixels from the pen.
    Rect area;
    Rect uv;
};

/// Rasters each glyph once for each size. When its page is full it starts afresh on a new one, and the old page lasts
/// as long as some text holds a glyph of it.
struct GlyphAtlas {
    static constexpr float kLargestSize = 400;

    /// `shift` is how far right of a whole pixel the pen stands, from 0 to 1.
    static AtlasGlyph Find(const FontFace& face, std::uint32_t glyph, float pixelSize, float shift);
};

}  // namespace marivole
