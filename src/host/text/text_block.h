#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/graphics/draw_list.h"
#include "host/text/text_layout.h"

namespace marivole {

/// Keeps the layout and the glyph pictures of one text from frame to frame, and draws them.
///
/// At rest the glyphs are rastered at the size they have on the screen and stand on whole pixels. While the text is
/// being scaled, pictures of a nearby size are stretched instead.
class TextBlock {
public:
    /// Lays the text out, unless nothing has changed.
    void Set(const std::string& text, const TextStyle& style, Vec2 box);
    const TextLayout& layout() const { return _layout; }

    /// `corner` is the lower left of the box. A colour tag replaces `color`, except that its alpha still counts.
    void Draw(DrawList& list, const Mat4& localToWorld, Vec2 corner, Color color, const Material* material);

private:
    /// Corners are measured from that of the box.
    struct Quad {
        std::array<Vertex, 4> corners;
        TexturePtr page;
        std::optional<Color> color;
    };

    float ChooseRasterScale(float scale, bool atRest) const;
    void Raster(float scale);
    void AddQuads(DrawList& list, const Mat4& localToWorld, Vec2 corner, Color color, const Material* material) const;

    std::string _text;
    TextStyle _style;
    Vec2 _box{0};
    std::string _locale;
    TextLayout _layout;

    std::vector<Quad> _quads;
    /// Pixels to a unit in `_quads`; 0 when they are out of date.
    float _rasterScale = 0;
    float _drawnScale = 0;
    std::optional<std::int64_t> _drawnFrame;
};

}  // namespace marivole
