/*
 * Turns a marked-up text into a flat list of glyphs ready for line breaking. Tags are parsed first
 * and breaks are found over the whole text; then the text is cut into runs of one face, and each
 * run is shaped. Every glyph finds its markup and break through the index of its character, so
 * these indices must stay those of the parsed text.
 */
#include "host/text/shaped_text.h"

#include <string_view>

#include <linebreak.h>

#include "host/text/fonts.h"
#include "host/text/rich_text.h"

namespace marivole {
namespace {

bool IsSpace(char32_t character) {
    return character <= U' ' || character == U'\u3000';
}

bool IsHangul(char32_t character) {
    return character >= 0xAC00 && character <= 0xD7A3;
}

/// Unicode lets Korean break between any two syllables, but it reads better when words stay whole.
bool IsInsideKoreanWord(char32_t before, char32_t after) {
    // Holds after letters and digits too, so a number stays with the Hangul counter that follows
    // it.
    return IsHangul(after) && !IsSpace(before);
}

/// Small kana and the long vowel mark lean on the sound before them. Unicode lets a line begin with them, but
/// Japanese setters keep them at the end of the line before.
bool LeansOnTheSoundBefore(char32_t character) {
    constexpr std::u32string_view kLeaning =
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿー";
    return kLeaning.find(character) != std::u32string_view::npos;
}

/// What may follow each character.
std::vector<LineBreak> FindBreaks(const std::u32string& text) {
    // The library's tables are set up once, before the first query.
    [[maybe_unused]] static const bool initialized = (init_linebreak(), true);
    const std::vector<utf32_t> characters(text.begin(), text.end());
    std::vector<char> verdicts(text.size());
    set_linebreaks_utf32(characters.data(), characters.size(), Fonts::locale().c_str(), verdicts.data());

    std::vector<LineBreak> breaks(text.size(), LineBreak::Never);
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a newline forces a line; any other must-break verdict stays Never. At the last
        // character, text[i + 1] reads the string's terminating zero, which is allowed.
        if (text[i] == U'\n') {
            breaks[i] = LineBreak::Forced;
        } else if (verdicts[i] == LINEBREAK_ALLOWBREAK && !IsInsideKoreanWord(text[i], text[i + 1]) &&
                   !LeansOnTheSoundBefore(text[i + 1])) {
            breaks[i] = LineBreak::Allowed;
        }
    }
    return breaks;
}

class Shaper {
public:
    // _breaks is computed from _text, so _text must stay declared before it.
    Shaper(std::string_view utf8, const TextStyle& style)
        : _style(style), _text(RichText::Parse(utf8, style.richText)), _breaks(FindBreaks(_text.characters)) {}

    std::vector<TextGlyph> Shape() const {
        std::vector<TextGlyph> glyphs;
        for (size_t begin = 0, end = 0; begin < _text.characters.size(); begin = end) {
            // Faces are compared by address, which works because Fonts keeps one object for each
            // file and index. The character at `begin` always matches its own face, so a run is
            // never empty. Size and colour tags do not split a run.
            const FontFace& face = FaceAt(begin);
            while (end < _text.characters.size() && &FaceAt(end) == &face) ++end;
            AppendRun(face, begin, end, glyphs);
        }
        return glyphs;
    }

private:
    bool IsItalicAt(size_t index) const { return _style.fontStyle == FontStyle::Italic || _text.markup[index].italic; }

    const FontFace& FaceAt(size_t index) const {
        return Fonts::FaceFor(_text.characters, index, _style.font, IsItalicAt(index));
    }

    void AppendRun(const FontFace& face, size_t begin, size_t end, std::vector<TextGlyph>& glyphs) const {
        // Letter spacing is added after a glyph, so a ligature would leave its letters without a
        // gap between them.
        const bool ligatures = _style.letterSpacing == 0;
        const auto run = face.Shape(_text.characters, begin, end, Fonts::locale(), ligatures);
        for (size_t i = 0; i < run.size(); ++i) {
            TextGlyph& glyph = glyphs.emplace_back(Dress(face, run[i]));
            // The break is that of the last character the glyph covers: for an "fi" ligature at 0
            // followed by a glyph at 2, it is the break after character 1. When several glyphs
            // share a character, only the last gets its break, so a line cannot part them.
            const size_t nextCharacter = i + 1 < run.size() ? run[i + 1].character : end;
            if (nextCharacter > run[i].character) glyph.breakAfter = _breaks[nextCharacter - 1];
        }
    }

    TextGlyph Dress(const FontFace& face, ShapedGlyph shape) const {
        const Markup& markup = _text.markup[shape.character];
        const char32_t character = _text.characters[shape.character];
        // A newline or another control character must not move the pen, whatever advance the face
        // gives it.
        if (character < U' ') shape.advance = 0;
        // A size tag of 30 in a text of size 20 gives a scale of 1.5. Only the family's upright
        // main face is slanted; a true italic or a substitute face is a different object and is
        // left as it is.
        return {.face = &face,
                .shape = shape,
                .scale = markup.size && _style.size > 0 ? *markup.size / _style.size : 1,
                .color = markup.color,
                .slanted = IsItalicAt(shape.character) && &face == &Fonts::Face(_style.font),
                .isSpace = IsSpace(character)};
    }

    const TextStyle& _style;
    RichText _text;
    std::vector<LineBreak> _breaks;
};

}  // namespace

std::vector<TextGlyph> ShapeText(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty()) return {};
    return Shaper(utf8, style).Shape();
}

}  // namespace marivole
