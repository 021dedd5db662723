/*
 * Checks how marked-up text is parsed, how UTF-8 is decoded, which face and glyph each character
 * gets, and how lines are placed in a box. The parser and decoder tests stand alone, while those
 * that need fonts run on the HostTest fixture. Tests that depend on a language set it through
 * Fonts::SetLocale before they shape anything. The line-break and alignment tests measure their
 * boxes with MeasureText instead of fixing them as numbers.
 */
#include <set>

#include <gtest/gtest.h>

#include "host/text/font_face.h"
#include "host/text/fonts.h"
#include "host/text/rich_text.h"
#include "host/text/shaped_text.h"
#include "host/text/text_layout.h"
#include "host/text/utf8.h"
#include "support/host_test.h"

namespace marivole {
namespace {

class TextLayoutTest : public HostTest {};

constexpr Vec2 kRoomy{2000, 2000};

/// How many glyphs each line shows, from the top.
std::vector<int> GlyphsPerLine(const TextLayout& layout) {
    std::vector<int> counts;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        // Positions grow upwards, so a new line starts where y falls by more than 5 from one glyph
        // to the next; a smaller drop counts as the same line. An empty layout gives an empty
        // list.
        if (i == 0 || layout.glyphs[i].position.y < layout.glyphs[i - 1].position.y - 5) counts.push_back(0);
        ++counts.back();
    }
    return counts;
}

TEST(RichText, TagsNestAndLeaveTheWords) {
    const RichText text = RichText::Parse("a<color=#FF000080>b<i><color=#00FF00>c</color>d</color><size=40>e");
    ASSERT_EQ(text.characters, U"abcde");
    EXPECT_FALSE(text.markup[0].color);
    // The alpha 0x80 is 128 of 255, about 0.502, hence the tolerance.
    EXPECT_NEAR(text.markup[1].color->a, 0.5f, 0.01f);
    EXPECT_EQ(text.markup[2].color, (Color{0, 1, 0, 1}));
    // Closing the inner colour brings the outer one back for d. The italic tag is never closed, so
    // it still holds at e, after both colours have ended.
    EXPECT_EQ(text.markup[3].color, text.markup[1].color);
    EXPECT_FALSE(text.markup[4].color);
    EXPECT_TRUE(text.markup[4].italic);
    EXPECT_EQ(text.markup[4].size, 40);
}

TEST(RichText, WhatIsNoTagIsShown) {
    for (const char* text : {"1 < 2 > 0", "<color=#12>", "<color=#GGGGGG>", "<size=99999>", "<size=-1>", "<>", "<i"}) {
        EXPECT_EQ(WithoutTags(text), text);
    }
    // A malformed tag stays in the text as it was typed, but a well-formed closing tag disappears
    // even when it has nothing to close.
    EXPECT_EQ(WithoutTags("</i></color></size>a"), "a");
    EXPECT_EQ(RichText::Parse("<i>", false).characters, U"<i>");
}

TEST(Utf8, BrokenSequencesDoNotSwallowTheirNeighbours) {
    // The cut-off sequence E3 81 becomes one U+FFFD and the z after it survives; C0 80 FF becomes
    // two. A hex escape swallows every hex digit that follows it, so the plain letters here have
    // to lie outside a to f.
    EXPECT_EQ(RichText::Parse("\xE3\x81z\xC0\x80\xFFy\xF0").characters, U"\uFFFDz\uFFFD\uFFFDy\uFFFD");
    EXPECT_EQ(FirstCharacters("aя日b", 3), "aя日");
    EXPECT_EQ(CharacterCount("aя日b"), 4u);
}

TEST_F(TextLayoutTest, EveryScriptHasItsGlyphsInEveryFace) {
    for (const Font font : {Font::Rounded, Font::Serif}) {
        for (const std::string text : {"Größe, œuvre\u202F! ¿Año?\n", "Ёжик ждёт", "ねこと木", "고양이", "猫与貓…"}) {
            EXPECT_FALSE(LayOutText(text + "<i>" + text, {.font = font}, kRoomy).hasMissingGlyph) << text;
        }
        // Neither font has this character, which shows that the flag can be raised at all.
        EXPECT_TRUE(LayOutText("\U0001F408", {.font = font}, kRoomy).hasMissingGlyph);
    }
}

/// The first letter of the family of each glyph's face: Comfortaa, Manrope, Noto Sans CJK or Vollkorn.
std::string FamiliesOf(std::string_view text, const TextStyle& style) {
    std::string families;
    // Spaces are shaped into glyphs as well, so "SDL · дом" yields nine letters, six for the Latin
    // part with its dot and spaces and three for the Cyrillic.
    for (const TextGlyph& glyph : ShapeText(text, style)) families += glyph.face->familyName().substr(0, 1);
    return families;
}

/// The rounded face gives the Cyrillic lowercase Bulgarian forms (д as g, т as m), so Cyrillic comes from a second
/// face there. Digits, stops and spaces keep to the face of the letter beside them; other scripts keep their faces.
TEST_F(TextLayoutTest, EachScriptTakesItsFaceInTheFamily) {
    // Cyrillic takes its own face under en_US too, so the script decides here and not the locale.
    // A digit between a Han and a Cyrillic letter takes neither of their faces: "猫1д" gives NCM.
    const struct {
        const char* locale;
        const char* text;
        Font font;
        FontStyle style = FontStyle::Normal;
        const char* families;
    } cases[] = {
        {"ru_RU", "Войти", Font::Rounded, {}, "MMMMM"},
        {"ru_RU", "«Нет», 5.", Font::Rounded, {}, "MMMMMMMMM"},
        {"ru_RU", "5 дней", Font::Rounded, {}, "MMMMMM"},
        {"ru_RU", "Ёжик ждёт", Font::Rounded, {}, "MMMMMMMMM"},
        {"ru_RU", "SDL · дом", Font::Rounded, {}, "CCCCCCMMM"},
        {"en_US", "дом", Font::Rounded, {}, "MMM"},
        {"en_US", "Reset 5.", Font::Rounded, {}, "CCCCCCCC"},
        {"ru_RU", "Войти", Font::Serif, {}, "VVVVV"},
        {"ru_RU", "Войти 5", Font::Serif, FontStyle::Italic, "VVVVVVV"},
        {"ja_JP", "猫1д", Font::Rounded, {}, "NCM"},
        {"ja_JP", "ね…", Font::Rounded, {}, "NN"},
        {"ko_KR", "고양이 A", Font::Rounded, {}, "NNNCC"},
    };
    for (const auto& c : cases) {
        Fonts::SetLocale(c.locale);
        EXPECT_EQ(FamiliesOf(c.text, {.font = c.font, .fontStyle = c.style}), c.families) << c.locale << " " << c.text;
    }
}

TEST_F(TextLayoutTest, SharedCharactersTakeTheirRegionalForm) {
    std::set<std::uint32_t> forms;
    for (const char* locale : {"ja_JP", "zh_CN", "zh_TW"}) {
        Fonts::SetLocale(locale);
        // It is one code point each time, so three different glyph ids mean that each locale chose
        // its own form.
        forms.insert(LayOutText("骨", {}, kRoomy).glyphs.at(0).id);
    }
    EXPECT_EQ(forms.size(), 3u);
}

TEST_F(TextLayoutTest, LinesEndWhereTheScriptAllows) {
    // A line may not start with a full stop, a small kana or a long-vowel mark, so the character
    // before it moves down too: at the width of three kana, "あいう。えお" breaks into あい, う。え and お.
    // Korean breaks at its spaces, and a no-break space holds its words together and counts as a
    // glyph. A word that has to be split sets overflows.
    const struct {
        const char* text;
        const char* widest;
        std::vector<int> glyphsPerLine;
        bool overflows = false;
    } cases[] = {
        {"one two one", "one two", {6, 3}},        {"one\ntwo", "one two", {3, 3}},
        {"one two\u00A0one", "one two o", {3, 7}}, {"あいう。えお", "あいう", {2, 3, 1}},
        {"가나 다라마", "가나 다라", {2, 3}},      {"mmmmm", "mmm", {3, 2}, true},
        {"あいちゃん", "あいち", {2, 3}},          {"コーヒー", "コーヒ", {2, 2}},
    };
    for (const auto& c : cases) {
        // The height is ample, so the width alone decides where lines end and whether the text
        // overflows.
        const TextLayout layout = LayOutText(c.text, {}, {MeasureText(c.widest, {}).x, kRoomy.y});
        EXPECT_EQ(GlyphsPerLine(layout), c.glyphsPerLine) << c.text;
        EXPECT_EQ(layout.overflows, c.overflows) << c.text;
    }
}

TEST_F(TextLayoutTest, AlignmentIgnoresTrailingSpaces) {
    // The room left over is measured without the spaces. If "Hi" were 40 wide, 1960 would remain,
    // and the centred pen would have to stand at 980 although the text laid out ends in two
    // spaces.
    const Vec2 room = kRoomy - MeasureText("Hi", {});
    const auto penAt = [](TextAnchor anchor) {
        return LayOutText("Hi  ", {.alignment = anchor}, kRoomy).glyphs.at(0).position;
    };
    const Vec2 corner = penAt(TextAnchor::LowerLeft);
    EXPECT_EQ(corner.x, 0);
    EXPECT_NEAR(penAt(TextAnchor::UpperCenter).x, room.x / 2, 0.01f);
    EXPECT_NEAR(penAt(TextAnchor::UpperCenter).y, corner.y + room.y, 0.01f);
    EXPECT_NEAR(penAt(TextAnchor::MiddleRight).x, room.x, 0.01f);
    EXPECT_NEAR(penAt(TextAnchor::MiddleRight).y, corner.y + room.y / 2, 0.01f);
}

TEST_F(TextLayoutTest, ATextTooLongOverflowsTruncatesOrShrinks) {
    const char* text = "The tree kept its leaves all winter";
    const Vec2 box{300, 35};
    const TextLayout whole = LayOutText(text, {}, box);
    EXPECT_TRUE(whole.overflows);

    const TextLayout truncated = LayOutText(text, {.verticalOverflow = VerticalOverflow::Truncate}, box);
    EXPECT_TRUE(truncated.overflows);
    // Truncating keeps the lines that fit, here just the first, and still reports the overflow.
    EXPECT_EQ(GlyphsPerLine(truncated), std::vector{GlyphsPerLine(whole).front()});

    EXPECT_EQ(LayOutText(text, {.horizontalOverflow = HorizontalOverflow::Overflow}, box).lineCount, 1);

    const TextLayout shrunk = LayOutText(text, {.minSize = 8}, box);
    EXPECT_FALSE(shrunk.overflows);
    // A minimum size switches shrinking on. The size found fits and one a tenth larger does not,
    // so the search has to end close to the largest that fits.
    EXPECT_TRUE(LayOutText(text, {.size = shrunk.size * 1.1f}, box).overflows);
    EXPECT_EQ(LayOutText(text, {.minSize = 24}, box).size, 24);
}

}  // namespace
}  // namespace marivole
