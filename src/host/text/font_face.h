#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/math.h"

namespace marivole {

/// A glyph as the shaper chose and moved it. Lengths are shares of the font size.
struct ShapedGlyph {
    std::uint32_t id = 0;
    /// The index of the first character that the glyph stands for.
    size_t character = 0;
    float advance = 0;
    Vec2 offset{};

    bool isMissing() const { return id == 0; }
};

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    glm::ivec2 size{};
    /// From the pen to the upper left corner, y up.
    glm::ivec2 bearing{};
    std::vector<std::uint8_t> coverage;
};

/// One face of a font file: turns characters into glyphs, and glyphs into pixels.
class FontFace {
public:
    /// A file that cannot be read is reported, and gives a face in which every glyph is missing.
    explicit FontFace(const std::filesystem::path& file, int index = 0);
    ~FontFace();

    bool Has(char32_t character) const;

    /// As the file names it, such as "Vollkorn"; empty for a file that could not be read.
    std::string familyName() const;

    /// The height of a capital letter as a share of the font size.
    float capHeight() const;

    /// Shapes the characters from `begin` to `end`; those around them serve as context.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, size_t begin, size_t end, const std::string& language,
                                   bool ligatures) const;

    /// `shift` moves the glyph to the right by a fraction of a pixel.
    GlyphBitmap Raster(std::uint32_t glyph, float pixelSize, float shift) const;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

}  // namespace marivole
