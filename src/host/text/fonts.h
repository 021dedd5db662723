#pragma once

#include <string>
#include <string_view>

#include "host/text/text_style.h"

namespace marivole {

class FontFace;

/// Finds the face that draws a character. A face is opened when it is first needed and stays open.
struct Fonts {
    /// Takes a locale id such as "zh_TW". Japanese, Korean and the two Chinese scripts draw many of the characters
    /// they share differently, and break lines by different rules.
    static void SetLocale(std::string_view locale);
    static const std::string& locale();

    /// A factor on the distance between lines: East Asian characters fill theirs, and need more air.
    static float lineSpacing();

    /// The family's main face, which sets its measures. A family without italics gives its upright face.
    static const FontFace& Face(Font font, bool italic = false);

    /// The family's own face for the character: the rounded family draws Cyrillic from a second face.
    static const FontFace& OwnFace(char32_t character, Font font, bool italic);

    /// The family's own face, or the East Asian one where that serves the character better.
    static const FontFace& FaceFor(char32_t character, Font font, bool italic);

    /// As above for a character in a text. A character of no script, as a digit, a stop or a space, follows the
    /// letter before it (or after it, at the start) into that letter's face, so that a word keeps one face.
    static const FontFace& FaceFor(std::u32string_view text, size_t index, Font font, bool italic);
};

}  // namespace marivole
