#include "host/text/fonts.h"

#include <map>

#include <hb.h>

#include "host/core/run_state.h"
#include "host/files/resources.h"
#include "host/text/font_face.h"

namespace marivole {
namespace {

/// The faces of the East Asian collection, in its order.
enum class Region { Japan, Korea, SimplifiedChinese, TraditionalChinese };

std::string currentLocale = "en_US";
const RunState::Resetter kReset([] { currentLocale = "en_US"; });

const FontFace& Open(std::string_view file, int index = 0) {
    static std::map<std::pair<std::string_view, int>, FontFace> faces;
    if (const auto found = faces.find({file, index}); found != faces.end()) return found->second;
    return faces.try_emplace({file, index}, Resources::Root() / "Fonts" / file, index).first->second;
}

Region CurrentRegion() {
    if (currentLocale.starts_with("ko")) return Region::Korea;
    if (currentLocale == "zh_TW") return Region::TraditionalChinese;
    return currentLocale.starts_with("zh") ? Region::SimplifiedChinese : Region::Japan;
}

bool IsChineseOrJapanese() {
    return currentLocale.starts_with("zh") || currentLocale.starts_with("ja");
}

/// Latin fonts have these too, but Chinese and Japanese set them a full character wide and at mid height.
bool IsWidePunctuation(char32_t character) {
    return std::u32string_view(U"—―“”…").find(character) != std::u32string_view::npos && IsChineseOrJapanese();
}

/// The shaper makes up the typographic spaces and the invisible marks that a face lacks.
bool NeedsNoGlyph(char32_t character) {
    return character < U' ' || (character >= 0x2000 && character <= 0x200F) || character == 0x202F ||
           character == 0x2060;
}

hb_script_t ScriptOf(char32_t character) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), character);
}

bool HasNoScript(char32_t character) {
    const hb_script_t script = ScriptOf(character);
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

/// The letter whose face a character of no script takes: the nearest before it, else the nearest after it.
char32_t LeadingLetter(std::u32string_view text, size_t index) {
    for (size_t i = index + 1; i-- > 0;) {
        if (!HasNoScript(text[i])) return text[i];
    }
    for (size_t i = index + 1; i < text.size(); ++i) {
        if (!HasNoScript(text[i])) return text[i];
    }
    return text[index];
}

}  // namespace

void Fonts::SetLocale(std::string_view locale) {
    currentLocale = locale;
}

const std::string& Fonts::locale() {
    return currentLocale;
}

float Fonts::lineSpacing() {
    constexpr float kEastAsianSpacing = 1.15f;
    return IsChineseOrJapanese() || currentLocale.starts_with("ko") ? kEastAsianSpacing : 1;
}

const FontFace& Fonts::Face(Font font, bool italic) {
    if (font == Font::Rounded) return Open("Comfortaa-Bold.ttf");
    return Open(italic ? "Vollkorn-MediumItalic.ttf" : "Vollkorn-Medium.ttf");
}

const FontFace& Fonts::OwnFace(char32_t character, Font font, bool italic) {
    // The rounded face gives the Cyrillic lowercase the shapes of Bulgarian type (д as g, т as m), which Russian
    // readers know only from italics. This geometric face has the Russian forms, and much the same weight and
    // height of the lowercase.
    if (font == Font::Rounded && ScriptOf(character) == HB_SCRIPT_CYRILLIC) return Open("Manrope-SemiBold.ttf");
    return Face(font, italic);
}

const FontFace& Fonts::FaceFor(char32_t character, Font font, bool italic) {
    return FaceFor(std::u32string_view(&character, 1), 0, font, italic);
}

const FontFace& Fonts::FaceFor(std::u32string_view text, size_t index, Font font, bool italic) {
    const char32_t character = text[index];
    const FontFace& lettersFace = OwnFace(LeadingLetter(text, index), font, italic);
    const FontFace& own = lettersFace.Has(character) ? lettersFace : Face(font, italic);
    if (NeedsNoGlyph(character) || (own.Has(character) && !IsWidePunctuation(character))) return own;
    return Open("NotoSansCJK-Regular.ttc", static_cast<int>(CurrentRegion()));
}

}  // namespace marivole
