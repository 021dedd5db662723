/*
 * Holds the texts of one locale in a map that is filled from a text file and then rewritten in
 * place with the theme's colours. LoadLocale drives this: it empties the map, reads the locale's
 * file or the English one, notes the locale, tells the fonts and has the colour tags replaced. The
 * string lookups only read the map and never load, so GetCurrentLocale, ChangeLocale or LoadLocale
 * has to run before them.
 */
#include "session/locale.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "host/core/log.h"
#include "host/core/run_state.h"
#include "host/core/strings.h"
#include "host/device/device.h"
#include "host/services/services.h"
#include "host/text/fonts.h"
#include "session/content_manager.h"
#include "session/session_screen.h"

namespace marivole {
namespace {

constexpr const char* kFallbackLocale = "en_US";
constexpr const char* kFallbackPath = "Texts/texts_en_US";

// Empty means that no locale has been loaded, which is what GetCurrentLocale tests.
std::string currentLocale;
// The transparent comparison lets a string_view be looked up without building a string first.
std::map<std::string, std::string, std::less<>> texts;
const RunState::Resetter kReset([] {
    currentLocale.clear();
    texts.clear();
});

std::string PathOf(const std::string& locale) {
    return "Texts/texts_" + locale;
}

std::string JavaLocaleText() {
    const JavaValue locale = Services::Java().FindClass("java.util.Locale").Call("getDefault");
    return locale.Call("getLanguage").As<std::string>() + "_" + locale.Call("getCountry").As<std::string>();
}

/// After a header line, keys and values alternate. A value counts only when a line break ends it.
void ReadTexts(const std::string& file) {
    const auto lines = Split(ReplaceAll(file, "\r\n", "\n"), '\n');
    // The bound asks for one more piece after the value. The pieces H, A, 1, B, 2 number five: A
    // is read, since 3 < 5, but B is not, since 5 < 5 fails. Being an addition, it can't wrap
    // round when there are few lines.
    for (std::size_t k = 1; k + 2 < lines.size(); k += 2) {
        // The first text of a key stays. A backslash and an "n" become a line break only now,
        // after the split, so a text of several lines still fills one line of the file.
        if (!texts.emplace(lines[k], ReplaceAll(lines[k + 1], "\\n", "\n")).second) {
            Log::Warning("[Locale] ignoring the repeated key {}", lines[k]);
        }
    }
}

/// A colour tag of the text files, which the theme gives its colour.
struct ColorTag {
    const char* opening;
    const char* closing;
};

constexpr ColorTag kColorTag1{"<color1>", "</color1>"};
constexpr ColorTag kColorTag4{"<color4>", "</color4>"};
constexpr ColorTag kColorTag5{"<color5>", "</color5>"};

// Channels are clamped so that each fills exactly two hex digits: 0.5 gives 127.5, rounded to 128
// and written 80, while an unclamped 2.0 would give 1FE. The numbered tags are gone afterwards, so
// other colours need freshly loaded texts.
void ApplyColorTag(const ColorTag& tag, const Color& color) {
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    const std::string richTag =
        fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    for (auto& [key, text] : texts) {
        if (text.find(tag.opening) == std::string::npos) continue;
        text = ReplaceAll(ReplaceAll(text, tag.closing, "</color>"), tag.opening, richTag);
    }
}

}  // namespace

std::string Locale::DetectLocale() {
    switch (Device::Language()) {
        // Only Chinese needs the country as well: "zh_TW" keeps its own texts, while any other,
        // such as "zh_HK", gets "zh_CN".
        case SystemLanguage::Chinese: return JavaLocaleText().starts_with("zh_TW") ? "zh_TW" : "zh_CN";
        case SystemLanguage::French: return "fr_FR";
        case SystemLanguage::German: return "de_DE";
        case SystemLanguage::Italian: return "it_IT";
        case SystemLanguage::Japanese: return "ja_JP";
        case SystemLanguage::Korean: return "ko_KR";
        case SystemLanguage::Portuguese: return "pt_BR";
        case SystemLanguage::Russian: return "ru_RU";
        case SystemLanguage::Spanish: return "es_ES";
        default: return kFallbackLocale;
    }
}

void Locale::LoadLocale(const std::string& locale) {
    // ReadTexts keeps entries that are already there, so texts left from the former locale would
    // win over the new ones.
    texts.clear();
    auto file = ContentManager::LoadTextFile(PathOf(locale));
    if (!file) {
        Log::Info("Cannot load texts for locale {} from file {}", locale, PathOf(locale));
        file = ContentManager::LoadTextFile(kFallbackPath);
    }
    // With no file at all the locale isn't noted, so a GetCurrentLocale that found none tries
    // again at its next call.
    if (!file) return;
    ReadTexts(*file);
    // The requested name is kept even when the English texts stand in for it.
    currentLocale = locale;
    Fonts::SetLocale(locale);
    FixColors();
}

const std::string& Locale::GetCurrentLocale() {
    if (currentLocale.empty()) LoadLocale(DetectLocale());
    return currentLocale;
}

void Locale::ChangeLocale(const std::string& newLocale) {
    if (newLocale != currentLocale) LoadLocale(newLocale);
}

std::string Locale::GetString(std::string_view key) {
    const auto found = texts.find(key);
    return found != texts.end() ? found->second : std::string(key) + "*";
}

std::string Locale::GetString(std::string_view key, std::string_view param1) {
    return ReplaceAll(GetString(key), "{0}", param1);
}

bool Locale::StringExists(std::string_view key) {
    return texts.contains(key);
}

void Locale::FixColors() {
    const auto colors = SessionScreen::Current().GetTextColors();
    // Without theme colours the tags stay in the texts, so a later call can still replace them.
    if (!colors) return;
    ApplyColorTag(kColorTag1, colors->background);
    ApplyColorTag(kColorTag5, colors->specialColor5);
    ApplyColorTag(kColorTag4, colors->specialColor4);
}

}  // namespace marivole
