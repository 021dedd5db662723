/*
 * Breaks shaped glyphs into lines and gives each glyph a position in a box. The text is shaped
 * once; since its lengths are shares of the size, LayOutText can break the same glyphs again at
 * smaller sizes until they fit, and then place them. MeasureText stops after the breaking. Lines
 * only refers to the glyphs and the style, so both must outlive it.
 */
#include "host/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "host/text/fonts.h"
#include "host/text/shaped_text.h"

namespace marivole {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kShrinkStep = 0.96f;
// No line is ever wider than this, so only forced breaks end one.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
/// A box that was sized to its text's measure must hold that text, whatever the rounding.
constexpr float kSlack = 0.01f;

using Glyphs = std::span<const TextGlyph>;

struct Line {
    Glyphs glyphs;
    float width = 0;
    /// The size of its largest glyph.
    float size = 0;
    /// From the top of the text down to the middle of this line.
    float depth = 0;

    // Half a plain line height below the middle; the style's line spacing counts only between
    // lines.
    float bottom() const { return depth + size * kLineHeight / 2; }
};

/// A shaped text broken into lines at one size and width.
class Lines {
public:
    // CountForLine takes at least one glyph, so the loop ends. A newline at the very end opens no
    // further line, since no glyphs are left for it.
    Lines(Glyphs glyphs, const TextStyle& style, float size, float width) : _style(&style), _size(size) {
        if (style.horizontalOverflow == HorizontalOverflow::Overflow) width = kUnbounded;
        while (!glyphs.empty()) {
            const size_t count = CountForLine(glyphs, width);
            Append(glyphs.first(count));
            glyphs = glyphs.subspan(count);
        }
    }

    Vec2 extent() const {
        if (_lines.empty()) return {};
        return {std::ranges::max(_lines, {}, &Line::width).width, _lines.back().bottom()};
    }

    // A cut word counts as not fitting even when its pieces lie within the box, so that the text
    // shrinks before words are broken.
    bool FitIn(Vec2 box) const { return !_cutsWord && extent().x <= box.x + kSlack && extent().y <= box.y + kSlack; }

    // The extent, the line count and the overflow flag describe all lines, including those that
    // truncation hides. Positions are measured from the lower left of the box, y up.
    TextLayout PlaceIn(Vec2 box) const {
        TextLayout layout{.glyphs = {},
                          .extent = extent(),
                          .lineCount = static_cast<int>(_lines.size()),
                          .size = _size,
                          .overflows = !FitIn(box)};
        const std::span<const Line> shown = LinesShownIn(box.y);
        if (shown.empty()) return layout;

        // Relies on the alignments being numbered in rows of three, left to right and top to
        // bottom: 5 gives shares of 1 and 0.5, which is right and middle.
        const int anchor = static_cast<int>(_style->alignment);
        const Vec2 share = Vec2(anchor % 3, anchor / 3) / 2.0f;
        const float top = box.y - (box.y - shown.back().bottom()) * share.y;
        // Capitals stand in the middle of their line, so a centred caption looks centred in every family.
        const float capHeight = Fonts::Face(_style->font).capHeight();
        for (const Line& line : shown) {
            Place(line, {(box.x - line.width) * share.x, top - line.depth - capHeight * line.size / 2}, layout.glyphs);
        }
        const float height = shown.back().bottom();
        layout.covered = {(box.x - layout.extent.x) * share.x, top - height, layout.extent.x, height};
        return layout;
    }

private:
    float SizeOf(const TextGlyph& glyph) const { return glyph.scale * _size; }
    float WidthOf(const TextGlyph& glyph) const { return glyph.shape.advance * SizeOf(glyph); }

    // A glyph without advance, such as a combining mark, gets no letter spacing either, so it
    // stays with its base.
    float StepOf(const TextGlyph& glyph) const {
        return glyph.shape.advance == 0 ? 0 : (glyph.shape.advance + _style->letterSpacing) * SizeOf(glyph);
    }

    // With a width of 50 and glyphs 10 wide, "abc defg" overflows at the e, which would end at 60.
    // The last break was after the space, so the line takes four glyphs and the next begins with
    // d.
    size_t CountForLine(Glyphs glyphs, float width) {
        float pen = 0;
        size_t upToBreak = 0;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const TextGlyph& glyph = glyphs[i];
            // Spaces and marks never overflow; they hang past the edge and stay on the line they
            // follow.
            const bool takesRoom = !glyph.isSpace && glyph.shape.advance > 0;
            if (i > 0 && takesRoom && pen + WidthOf(glyph) > width + kSlack) {
                // Without an earlier break the word is cut before this glyph. The flag stays set
                // for the whole text.
                _cutsWord |= upToBreak == 0;
                return upToBreak > 0 ? upToBreak : i;
            }
            if (glyph.breakAfter == LineBreak::Forced) return i + 1;
            if (glyph.breakAfter == LineBreak::Allowed) upToBreak = i + 1;
            pen += StepOf(glyph);
        }
        return glyphs.size();
    }

    void Append(Glyphs glyphs) {
        Line line{.glyphs = glyphs};
        float pen = 0;
        for (const TextGlyph& glyph : glyphs) {
            // The right edge is taken from visible glyphs, so trailing spaces and the last letter
            // spacing do not shift aligned lines. The size does count spaces, which gives a line
            // holding only a newline its height.
            if (!glyph.isSpace) line.width = std::max(line.width, pen + WidthOf(glyph));
            line.size = std::max(line.size, SizeOf(glyph));
            pen += StepOf(glyph);
        }
        line.depth = line.size * kLineHeight / 2;
        if (!_lines.empty()) {
            const Line& above = _lines.back();
            const float spacing = kLineHeight * _style->lineSpacing * Fonts::lineSpacing();
            // From middle to middle: sizes 20 and 30 at a spacing of 1.2 lie 25 * 1.2 = 30 apart.
            line.depth = above.depth + (above.size + line.size) / 2 * spacing;
        }
        _lines.push_back(line);
    }

    /// Truncating keeps the first line, since a clipped caption says more than none.
    std::span<const Line> LinesShownIn(float height) const {
        size_t count = _lines.size();
        if (_style->verticalOverflow == VerticalOverflow::Truncate) {
            while (count > 1 && _lines[count - 1].bottom() > height + kSlack) --count;
        }
        return std::span(_lines).first(count);
    }

    // The offset moves only the glyph, not the pen, and spaces move the pen without being placed.
    void Place(const Line& line, Vec2 pen, std::vector<PlacedGlyph>& placed) const {
        for (const TextGlyph& glyph : line.glyphs) {
            if (!glyph.isSpace) {
                placed.push_back({.face = glyph.face,
                                  .id = glyph.shape.id,
                                  .position = pen + glyph.shape.offset * SizeOf(glyph),
                                  .size = SizeOf(glyph),
                                  .color = glyph.color,
                                  .slanted = glyph.slanted});
            }
            pen.x += StepOf(glyph);
        }
    }

    // A pointer keeps Lines assignable, which the shrinking loop in LayOutText needs.
    const TextStyle* _style;
    float _size;
    std::vector<Line> _lines;
    bool _cutsWord = false;
};

}  // namespace

TextLayout LayOutText(std::string_view utf8, const TextStyle& style, Vec2 box) {
    const std::vector<TextGlyph> glyphs = ShapeText(utf8, style);
    float size = style.size;
    Lines lines(glyphs, style, size, box.x);
    // A minimum of 0 turns shrinking off. From 30 with a minimum of 28 the sizes are 28.8 and then
    // exactly 28, where the loop ends even if the text still does not fit.
    while (style.minSize > 0 && size > style.minSize && !lines.FitIn(box)) {
        size = std::max(size * kShrinkStep, style.minSize);
        lines = Lines(glyphs, style, size, box.x);
    }
    TextLayout layout = lines.PlaceIn(box);
    layout.hasMissingGlyph =
        std::ranges::any_of(glyphs, [](const TextGlyph& glyph) { return !glyph.isSpace && glyph.shape.isMissing(); });
    return layout;
}

Vec2 MeasureText(std::string_view utf8, const TextStyle& style, std::optional<float> width) {
    // The temporary glyphs live until the end of this statement, and the extent is returned by
    // value, so nothing refers to them afterwards.
    return Lines(ShapeText(utf8, style), style, style.size, width.value_or(kUnbounded)).extent();
}

}  // namespace marivole
