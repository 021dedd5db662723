#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "host/core/color.h"
#include "host/core/math.h"
#include "host/text/text_style.h"

namespace marivole {

class FontFace;

struct PlacedGlyph {
    const FontFace* face = nullptr;
    std::uint32_t id = 0;
    /// The pen on the baseline, from the lower left corner of the box.
    Vec2 position{};
    float size = 0;
    /// Set inside a colour tag.
    std::optional<Color> color;
    bool slanted = false;
};

/// A text set into a box. It is the same at every screen resolution.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// The room that all the lines take, truncated ones included.
    Vec2 extent{};
    /// Around the glyphs, roughly.
    Rect covered{};
    int lineCount = 0;
    /// The style's size, or less after shrinking.
    float size = 0;
    /// The text is wider or higher than its box, or a word had to be cut in two.
    bool overflows = false;
    /// No font has one of the characters.
    bool hasMissingGlyph = false;
};

TextLayout LayOutText(std::string_view utf8, const TextStyle& style, Vec2 box);

/// The room a text takes at its full size: wrapped at `width` when one is given and the style wraps.
Vec2 MeasureText(std::string_view utf8, const TextStyle& style, std::optional<float> width = {});

}  // namespace marivole
