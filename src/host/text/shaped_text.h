#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/core/color.h"
#include "host/text/font_face.h"
#include "host/text/text_style.h"

namespace marivole {

enum class LineBreak { Never, Allowed, Forced };

/// A glyph of a text that is not yet broken into lines. Lengths are shares of the text's size, so one shaping serves
/// every box and every size.
struct TextGlyph {
    const FontFace* face = nullptr;
    ShapedGlyph shape;
    /// This glyph's size over the text's; 1 outside a size tag.
    float scale = 1;
    std::optional<Color> color;
    /// Italic in a family that has no italics.
    bool slanted = false;
    /// Takes no room at the end of a line, and draws nothing.
    bool isSpace = false;
    LineBreak breakAfter = LineBreak::Never;
};

/// Chooses faces and glyphs for a text, and finds where its lines may end.
std::vector<TextGlyph> ShapeText(std::string_view utf8, const TextStyle& style);

}  // namespace marivole
