#include "host/text/fonts.h"

#include <map>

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

const FontFace& Fonts::FaceFor(char32_t character, Font font, bool italic) {
    const FontFace& own = Face(font, italic);
    if (NeedsNoGlyph(character) || (own.Has(character) && !IsWidePunctuation(character))) return own;
    return Open("NotoSansCJK-Regular.ttc", static_cast<int>(CurrentRegion()));
}

}  // namespace marivole
