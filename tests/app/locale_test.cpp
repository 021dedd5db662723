#include "session/locale.h"

#include <filesystem>
#include <regex>
#include <span>

#include <gmock/gmock.h>

#include "asked_keys.h"
#include "drive/driver.h"
#include "host/canvas/canvas.h"
#include "host/core/strings.h"
#include "host/files/resources.h"
#include "host/scene/scene.h"
#include "host/scene/templates.h"
#include "host/text/font_face.h"
#include "host/text/fonts.h"
#include "host/text/utf8.h"
#include "session/game_session.h"
#include "story/narration/narration_block.h"
#include "story/narration/text_bubble.h"
#include "story/overlays/tutorial_message.h"
#include "ui/boxes/achievements_box.h"
#include "ui/boxes/desktop_utils.h"
#include "ui/boxes/notice_boxes.h"
#include "ui/controls/generic_tooltip.h"
#include "ui/windows/desktop.h"
#include "ui/windows/window.h"

namespace marivole {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;

/// The locales that the game ships. A new one needs its text file and its place here, and nothing else.
constexpr std::string_view kLocales[] = {"en_US", "de_DE", "fr_FR", "it_IT", "es_ES", "pt_BR",
                                         "ru_RU", "ja_JP", "ko_KR", "zh_CN", "zh_TW"};

constexpr std::string_view kEnglish = "en_US";

/// Characters from here on belong to the East Asian scripts, which the families leave to the shared fallback.
constexpr char32_t kFirstEastAsian = 0x2E80;

/// Japanese, Korean and Chinese texts may take any character from the fallback, whose punctuation suits them.
bool WritesEastAsian(std::string_view locale) {
    return locale.starts_with("ja") || locale.starts_with("ko") || locale.starts_with("zh");
}

/// Placeholders such as "{0}" and "{image:ui/hand}", and tags such as "<i>" and "<color1>".
const std::regex kMarker(R"(\{[^}]*\}|<[^>]*>)");

/// A locale's text file as it is written, pair by pair.
struct TextFile {
    std::vector<std::pair<std::string, std::string>> pairs;
    bool endsWithLineBreak = false;

    static TextFile Read(std::string_view locale) {
        TextFile file;
        const std::string text =
            ReplaceAll(Resources::LoadText(fmt::format("Texts/texts_{}", locale)).value(), "\r\n", "\n");
        file.endsWithLineBreak = text.ends_with('\n');
        const std::vector<std::string> lines = Split(text, '\n');
        for (size_t k = 1; k + 1 < lines.size(); k += 2) file.pairs.emplace_back(lines[k], lines[k + 1]);
        return file;
    }

    std::vector<std::string> keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, value] : pairs) keys.push_back(key);
        return keys;
    }

    const std::string* Find(std::string_view key) const {
        const auto found = std::ranges::find(pairs, key, &std::pair<std::string, std::string>::first);
        return found == pairs.end() ? nullptr : &found->second;
    }
};

std::multiset<std::string> MarkersOf(const std::string& value) {
    std::multiset<std::string> markers;
    for (std::sregex_iterator match(value.begin(), value.end(), kMarker), end; match != end; ++match) {
        markers.insert(match->str());
    }
    return markers;
}

/// The characters that are drawn, without the markers and the line breaks.
std::u32string DrawnCharacters(const std::string& value) {
    const std::string plain = ReplaceAll(std::regex_replace(value, kMarker, ""), "\\n", "");
    std::u32string characters;
    for (std::string_view rest = plain; !rest.empty();) {
        const char32_t character = TakeCharacter(rest);
        if (character > U' ') characters += character;
    }
    return characters;
}

/// The characters of a text as they are read, without the markers, with its line breaks and one at either end.
std::u32string ReadCharacters(const std::string& value) {
    const std::string plain = ReplaceAll(std::regex_replace(value, kMarker, ""), "\\n", "\n");
    std::u32string characters = U"\n";
    for (std::string_view rest = plain; !rest.empty();) characters += TakeCharacter(rest);
    return characters + U'\n';
}

class ShippedLocale : public testing::TestWithParam<std::string_view> {
protected:
    ShippedLocale() : english(TextFile::Read(kEnglish)), file(TextFile::Read(GetParam())) {}

    TextFile english;
    TextFile file;
};

TEST_P(ShippedLocale, HoldsTheKeysOfEnglishOnceEachAndInTheirOrder) {
    EXPECT_TRUE(file.endsWithLineBreak) << "the last text would be lost";
    std::map<std::string, int> counts;
    for (const std::string& key : file.keys()) ++counts[key];
    for (const auto& [key, count] : counts) EXPECT_EQ(count, 1) << key;
    for (const std::string& key : english.keys()) EXPECT_TRUE(counts.contains(key)) << "missing " << key;
    for (const auto& [key, count] : counts) EXPECT_TRUE(english.Find(key)) << "not in English: " << key;
    const std::vector<std::string> keys = file.keys();
    const std::vector<std::string> englishKeys = english.keys();
    const auto [mine, theirs] = std::ranges::mismatch(keys, englishKeys);
    EXPECT_TRUE(mine == keys.end() && theirs == englishKeys.end())
        << "out of English's order from " << (mine == keys.end() ? "the end" : *mine);
}

TEST_P(ShippedLocale, KeepsThePlaceholdersAndTagsOfEnglish) {
    for (const auto& [key, value] : file.pairs) {
        const std::string* original = english.Find(key);
        if (original) {
            EXPECT_EQ(MarkersOf(value), MarkersOf(*original)) << key << ": " << value;
        }
        EXPECT_EQ(value, Trim(value)) << key;
    }
}

/// Elsewhere every character must be in both families and in italics, or a word would mix faces.
TEST_P(ShippedLocale, IsDrawnWithTheGamesOwnFaces) {
    Fonts::SetLocale(GetParam());
    const bool fallbackServes = WritesEastAsian(GetParam());
    for (const auto& [key, value] : file.pairs) {
        for (const char32_t character : DrawnCharacters(value)) {
            for (const auto& [font, italic] :
                 {std::pair(Font::Rounded, false), {Font::Serif, false}, {Font::Serif, true}}) {
                const bool ownFace = character < kFirstEastAsian && !fallbackServes;
                const FontFace& face =
                    ownFace ? Fonts::OwnFace(character, font, italic) : Fonts::FaceFor(character, font, italic);
                EXPECT_TRUE(face.Has(character))
                    << key << ": U+" << fmt::format("{:04X}", static_cast<std::uint32_t>(character));
            }
        }
    }
    Fonts::SetLocale(kEnglish);
}

INSTANTIATE_TEST_SUITE_P(Texts, ShippedLocale, testing::ValuesIn(kLocales),
                         [](const auto& info) { return std::string(info.param); });

/// A mark that a locale sets apart with a space of its own: on which side, the spaces that will do, and what may
/// stand there instead.
struct MarkSpacing {
    std::string_view locale;
    std::u32string_view marks;
    bool spaceBefore;
    std::u32string_view spaces;
    std::u32string_view orElse;
};

constexpr MarkSpacing kMarkSpacings[] = {
    // French keeps its high marks and its quotes on the line of their word, with a space that never breaks.
    {"fr_FR", U";:!?»", true, U"\u00A0\u202F", U"!?"},
    {"fr_FR", U"«", false, U"\u00A0\u202F", U""},
    // Japanese leaves a full-width space after an exclamation or a question that its line goes on from.
    {"ja_JP", U"！？", false, U"\u3000", U"！？」』）\n"},
};

TEST(Locales, SetTheirMarksApartAsTheirTypographyWants) {
    for (const MarkSpacing& rule : kMarkSpacings) {
        for (const auto& [key, value] : TextFile::Read(rule.locale).pairs) {
            const std::u32string text = ReadCharacters(value);
            for (size_t k = 1; k + 1 < text.size(); ++k) {
                if (rule.marks.find(text[k]) == rule.marks.npos) continue;
                const char32_t beside = text[rule.spaceBefore ? k - 1 : k + 1];
                EXPECT_TRUE(rule.spaces.find(beside) != rule.spaces.npos ||
                            rule.orElse.find(beside) != rule.orElse.npos)
                    << rule.locale << " " << key << ": U+" << fmt::format("{:04X}", static_cast<std::uint32_t>(beside))
                    << (rule.spaceBefore ? " before" : " after") << " a mark, in " << value;
            }
        }
    }
}

/// A locale on a screen of some shape.
struct LocalizedScreen {
    std::string_view locale;
    glm::ivec2 size;
};

/// The usual phone, a tall one and a tablet: a text that fits one may not fit the others.
constexpr glm::ivec2 kUsualScreen{540, 960};
constexpr glm::ivec2 kScreens[] = {kUsualScreen, {1080, 2340}, {768, 1024}};

std::vector<LocalizedScreen> EveryLocaleOn(std::span<const glm::ivec2> screens) {
    std::vector<LocalizedScreen> all;
    for (const glm::ivec2 size : screens) {
        for (const std::string_view locale : kLocales) all.push_back({locale, size});
    }
    return all;
}

std::string NameOf(const testing::TestParamInfo<LocalizedScreen>& info) {
    return fmt::format("{}_{}x{}", info.param.locale, info.param.size.x, info.param.size.y);
}

void PrintTo(const LocalizedScreen& screen, std::ostream* out) {
    *out << fmt::format("{} at {}x{}", screen.locale, screen.size.x, screen.size.y);
}

/// The game, launched in one of its locales on one of the screens.
class LocalizedGame : public testing::TestWithParam<LocalizedScreen> {
protected:
    static constexpr float kSettle = 2;

    LocalizedGame()
        : driver(LaunchOptions{
              .dataFolder = {}, .screenSize = GetParam().size, .locale = std::string(GetParam().locale)}) {
        driver.Obey("until MainMenuScreen");
    }

    /// Every text on the screen must fit its box and have all its glyphs. Where the code picks one of several keys
    /// (a pattern such as "GAMEPLAY_HINT_{}"), each of them is tried in the same box.
    void ExpectAllFit(std::string_view where) {
        for (const ShownGraphic& shown : Canvas::AllShown()) {
            const auto* text = dynamic_cast<const Text*>(shown.graphic);
            if (!text || text->text.empty()) continue;
            ExpectFits(*text, where);
            for (const auto& [words, sibling] : SiblingsIn(text->text)) {
                const std::string replaced = ReplaceAll(text->text, words, Locale::GetString(sibling));
                const TextLayout layout = LayOutText(replaced, text->style, text->rect().size());
                EXPECT_FALSE(layout.overflows || layout.hasMissingGlyph) << where << ", with " << sibling;
            }
        }
    }

    static void ExpectFits(const Text& text, std::string_view where) {
        const TextLayout& layout = text.layout();
        const std::string what = fmt::format("{}: {} \"{}\"", where, text.entity().name, text.text);
        EXPECT_FALSE(layout.overflows) << what;
        EXPECT_FALSE(layout.hasMissingGlyph) << what;
    }

    /// For the text of a key that matches a pattern, the other keys that the pattern matches.
    std::vector<std::pair<std::string, std::string>> SiblingsIn(const std::string& shown) const {
        std::vector<std::pair<std::string, std::string>> siblings;
        for (const std::string& pattern : asked.patterns) {
            const auto keys = AskedKeys::Matching(pattern, file.keys());
            for (const std::string& key : keys) {
                const std::string words = Locale::GetString(key);
                if (words.empty() || !Contains(shown, words)) continue;
                for (const std::string& sibling : keys) siblings.emplace_back(words, sibling);
                break;
            }
        }
        return siblings;
    }

    void CloseAllWindows() const {
        for (WindowA* window : Scene::FindAll<WindowA>()) window->Destroy();
        driver.RunFrames();
    }

    Driver driver;
    TextFile file = TextFile::Read(GetParam().locale);
    AskedKeys asked = AskedKeys::Gather();
};

/// What does not depend on the screen is asked once.
class LocalizedKeys : public LocalizedGame {};
/// What is laid out is asked of every screen.
class LocalizedLayout : public LocalizedGame {};

TEST_P(LocalizedKeys, HasEveryKeyThatTheGameAsksFor) {
    for (const auto& [key, showing] : asked.keys) EXPECT_TRUE(file.Find(key)) << key;
    for (const std::string& pattern : asked.patterns) {
        EXPECT_THAT(AskedKeys::Matching(pattern, file.keys()), Not(IsEmpty())) << pattern;
    }
}

/// The windows depend on the chapter being played: its name, its numbers, what its levels hold.
TEST_P(LocalizedLayout, FitsEveryWindowInEveryChapter) {
    for (int chapter = 1; GameSession::FindChapter(chapter - 1); ++chapter) {
        driver.Obey(fmt::format("level {} 1", chapter));
        driver.RunSeconds(kSettle);
        ExpectAllFit(fmt::format("the play screen of chapter {}", chapter));
        for (const std::string& path : Templates::PathsIn("UI")) {
            if (!Templates::Find(path)->Get<WindowA>() || path == "UI/NormalPlayScreen") continue;
            CloseAllWindows();
            driver.Obey("window " + path);
            driver.RunSeconds(kSettle);
            ExpectAllFit(fmt::format("{} in chapter {}", path, chapter));
        }
        CloseAllWindows();
    }
    // The box that tells of a finished chapter, with the widest numeral of the five.
    for (const char* next : {"CHAPTER_X_AVAILABLE", "CHAPTER_X_NEEDS_STARS"}) {
        ChapterCompleteMessage::Show(Locale::GetString("CHAPTER_X_COMPLETE", "III"), Locale::GetString(next, "III"),
                                     nullptr);
        driver.RunSeconds(kSettle);
        ExpectAllFit(next);
        CloseAllWindows();
    }
    AchievementsBox::Show({{Locale::GetString("ACHIEVEMENT_CHAPTER", 5), true},
                           {Locale::GetString("ACHIEVEMENT_CHAPTER_STARS", 5), false},
                           {Locale::GetString("ACHIEVEMENT_GAME"), false}});
    driver.RunSeconds(kSettle);
    ExpectAllFit("the achievements");
    CloseAllWindows();
    for (const std::string& key : asked.ShownAs(Showing::MessageBox)) {
        DesktopUtils::ShowLocalizedMessageBox(key);
        driver.RunSeconds(kSettle);
        ExpectAllFit(key);
        CloseAllWindows();
    }
}

/// The end card, and the credits as they roll by.
TEST_P(LocalizedLayout, FitsTheEnd) {
    const auto shows = [](const std::string& words) { return std::ranges::count(Canvas::VisibleTexts(), words) > 0; };
    driver.Obey("window UI/OutroScreen");
    driver.RunUntil("the end card", [&] { return shows(Locale::GetString("THE_END")); });
    ExpectAllFit("the end card");
    for (float waited = 0; !shows(Locale::GetString("CREDITS_THANKS")); waited += kSettle) {
        ASSERT_LT(waited, Driver::kPatience) << "the credits never end";
        driver.RunSeconds(kSettle);
        ExpectAllFit("the credits");
    }
}

TEST_P(LocalizedLayout, FitsEveryTipMessageAndBubble) {
    driver.Obey("level 1 1");
    for (const std::string& key : asked.ShownAs(Showing::Tooltip)) {
        GenericTooltip& tooltip = GenericTooltip::Show(Desktop::main()->size() / 2.0f, TextAnchor::MiddleCenter);
        tooltip.setLocalizedCaption(key);
        driver.RunSeconds(kSettle);
        ExpectFits(*tooltip.text, "a tooltip");
        tooltip.entity().Destroy();
    }
    for (const std::string& key : asked.ShownAs(Showing::TutorialMessage)) {
        WindowA& window = WindowA::Create("UI/TutorialMessage")->Show();
        TutorialMessage& message = *window.entity().Get<TutorialMessage>();
        message.SetText(Locale::GetString(key));
        driver.RunSeconds(kSettle);
        ExpectFits(*message.text, "a tutorial message");
        window.Destroy();
    }
    NarrationBlock* narration = Scene::Find<NarrationBlock>();
    ASSERT_TRUE(narration) << "the first level tells a story, and lends its bubbles";
    for (const std::string& key : asked.ShownAs(Showing::Bubble)) {
        narration->ShowTextBubble(kSettle * 2, PlayerKind::Girl, key);
        driver.RunSeconds(kSettle);
        for (TextBubble* bubble : Scene::FindAll<TextBubble>()) {
            ExpectFits(*bubble->message, "a bubble");
            bubble->entity().Destroy();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Game, LocalizedKeys, testing::ValuesIn(EveryLocaleOn({&kUsualScreen, 1})), NameOf);
INSTANTIATE_TEST_SUITE_P(Game, LocalizedLayout, testing::ValuesIn(EveryLocaleOn(kScreens)), NameOf);

TEST(AskedKeys, AreFoundInTheCodeTheTemplatesTheLevelsAndTheScripts) {
    const Driver driver({});
    const AskedKeys asked = AskedKeys::Gather();
    const std::pair<const char*, Showing> expected[] = {
        {"UNDO_HINT", Showing::TutorialMessage},
        {"GS_CANNOT_CONNECT", Showing::MessageBox},
        {"FALL_OFF_THE_BOARD", Showing::Tooltip},
        {"ON", Showing::Anywhere},
        {"PAUSED", Showing::Anywhere},
        {"BLOCK_RAFT", Showing::Anywhere},
        {"QUOTE_3_AUTHOR", Showing::Anywhere},
        {"UNDO_BUTTON_TIP", Showing::Tooltip},
        {"TUTORIAL_SWIPE", Showing::Tooltip},
        {"TUTORIAL_BOX", Showing::TutorialMessage},
        {"STORY_HOME_5", Showing::Bubble},
    };
    for (const auto& [key, showing] : expected) {
        ASSERT_TRUE(asked.keys.contains(key)) << key;
        EXPECT_EQ(asked.keys.at(key), showing) << key;
    }
    EXPECT_THAT(asked.patterns, testing::IsSupersetOf({"GAMEPLAY_HINT_{}", "SPLASH_"}));
    for (const char* notAKey : {"CLOCK_TICK", "SDL_VIDEODRIVER", "XDG_DATA_HOME", "BLOCK"}) {
        EXPECT_FALSE(asked.keys.contains(notAKey)) << notAKey;
    }
    EXPECT_THAT(AskedKeys::Matching("GAMEPLAY_HINT_{}", {"GAMEPLAY_HINT_0", "GAMEPLAY_HINT_", "GAMEPLAY_HINT_1X"}),
                testing::ElementsAre("GAMEPLAY_HINT_0"));
}

TEST(Locales, AreEveryTextFileThatShips) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / "Texts")) {
        files.push_back(ReplaceAll(entry.path().stem().string(), "texts_", ""));
    }
    EXPECT_THAT(files, testing::UnorderedElementsAreArray(kLocales));
}

}  // namespace
}  // namespace marivole
