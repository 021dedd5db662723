#pragma once

namespace marivole {

/// The type families. Both fall back on one family that holds Japanese, Korean and Chinese.
enum class Font { Rounded, Serif };

enum class FontStyle { Normal, Italic };

/// Where a text stands in its box. Tutorial scripts store these numbers.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

/// Everything but the words and the box that decides where letters stand. Lengths are in the box's units.
struct TextStyle {
    Font font = Font::Rounded;
    FontStyle fontStyle = FontStyle::Normal;
    float size = 26;
    /// Above 0, a text that does not fit its box shrinks until it does, but not below this size.
    float minSize = 0;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// A factor on the usual distance between lines, which is 1.2 times the size in most scripts.
    float lineSpacing = 1;
    /// Extra room between letters, as a share of the size.
    float letterSpacing = 0;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    /// Whether tags are obeyed (see rich_text.h) or shown as they are.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace marivole
