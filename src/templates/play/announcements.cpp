/*
 * Builds what announces a chapter or a level: a full window with a starry sky, a card and words,
 * and two small ones that pass over the running game. Each closes by a timer of its own. Colours
 * and card pictures depend on the chapter, so the builders attach components and palette functions
 * that choose them, and leave the captions empty for code to fill.
 */
#include "host/core/random.h"
#include "screens/hud/dress_for_chapter.h"
#include "screens/hud/labels.h"
#include "screens/play/chapter_titles.h"
#include "templates/play/play_recipes.h"
#include "templates/ui/frames.h"
#include "ui/windows/window_chaining.h"

namespace marivole {
namespace {

constexpr float kTitlesSeconds = 6;
constexpr float kSquareSeconds = 1.3f;
constexpr float kMessageSeconds = 3;
/// The share of the screen's height that the words under the card take.
constexpr float kWordsShare = 0.335f;

// Laid from back to front: the backdrop, the glow, then the stars. It has to come before the card
// and the words, or it would cover them.
void AddStarrySky(Entity& root) {
    constexpr int kStars = 46;
    TintByChapter(AddImage(root, "Backdrop", Placement::Stretch(), kWhite).entity(),
                  [](const ChapterPalette& palette) { return palette.hills.back(); });
    // Close to the middle of the card, which spans 0.335 to 0.945 of the height and so is centred
    // at 0.64.
    const Spot behindCard{{0.5f, 0.6f}};
    TintByChapter(AddGlow(root, behindCard, 980).entity(),
                  [](const ChapterPalette& palette) { return palette.hills[2].WithAlpha(0.45f); });
    RandomGenerator random;
    for (int i = 0; i < kStars; ++i) {
        // Stars are scattered over the full width but only the upper half of the height.
        const Spot spot{{random.Float(0, 1), random.Float(0.5f, 1)}};
        const Vec2 size(random.Float(4, 11));
        AddPicture(root, "Star", spot.Sized(size), "sparkle", Palette::kPaper.WithAlpha(random.Float(0.25f, 0.8f)));
    }
}

void AddCard(Entity& root) {
    Image& card = AddImage(root, "Card", Placement::Between({0.05f, kWordsShare}, {0.95f, 0.945f}), kWhite);
    card.keepAspect = true;
    auto& dress = card.entity().Add<DressForChapter>();
    // Files are numbered from 1 and the list from 0, so chapter 3 has its sprite at index 2. Each
    // palette needs a card file of its number.
    for (size_t chapter = 1; chapter <= kChapterPalettes.size(); ++chapter) {
        dress.sprites.push_back(Sprite::Load(fmt::format("Sprites/cards/chapter_{}", chapter)));
    }
}

void AddWords(Entity& root, ChapterTitles& titles) {
    constexpr float kWidth = 560;
    // Ends at the share of the height where the card begins, so words and card do not overlap.
    Entity& words = AddRect(root, "Contents", Placement::Between({0, 0}, {1, kWordsShare}));
    titles.contents = &words;

    TextStyle numeral = Lettering::Sized(Lettering::kHeading, 34);
    numeral.letterSpacing = 0.1f;
    titles.titleText = &AddCaption(words, "TitleText", Spot::Centre(0, 102).Sized({kWidth, 48}), numeral);
    TintByChapter(titles.titleText->entity(), &ChapterPalette::accent);
    titles.subtitleText = &AddCaption(words, "SubtitleText", Spot::Centre(0, 38).Sized({kWidth, 90}),
                                      Lettering::kChapterName, Palette::kPaper);
    // Only the subtitle has a wait of its own.
    titles.subtitleText->entity().Add<ContentAlphaFadeInfo>().wait = 0.8f;

    AddDivider(words, Spot::Centre(0, -26), 260, Palette::kPaper.WithAlpha(0.5f));
    titles.contentsText = &AddCaption(words, "ContentsText", Spot::Centre(0, -82).Sized({kWidth, 76}),
                                      Lettering::Sized(Lettering::kSpeech, 28), Palette::kPaper.WithAlpha(0.85f));
}

/// A window that goes by itself or at the first move, and never catches a swipe.
void MakePassing(Entity& root, const Placement& placement, float seconds) {
    MakeWindow(root, placement);
    // Touches go through to the board, so play can start while the window is still there.
    root.Add<UiGroup>().blocksPointer = false;
    root.Add<AutoCloseTimer>().delay = seconds;
}

}  // namespace

void BuildChapterTitles(Entity& root) {
    MakeWindow(root).userCloseEvent = true;
    FadeInAndOut(root, {0.6f, 0.6f});
    auto& timer = root.Add<AutoCloseTimer>();
    timer.delay = kTitlesSeconds;
    // As long as the fade, so that a tap made while the titles are still appearing does not close
    // them.
    timer.tapToCloseAfter = 0.6f;
    AddStarrySky(root);
    AddCard(root);
    AddWords(root, root.Add<ChapterTitles>());
}

void BuildLevelStartedSquare(Entity& root) {
    MakePassing(root, Spot::Top(178).Sized(Vec2(116)), kSquareSeconds);
    PopUp(root);
    AddPanel(root, "Panel", Placement::Stretch());
    AddLabel(root, "Word", Spot::Top(30).Sized({96, 30}), "LEVEL_WORD", Lettering::Sized(Lettering::kSpeech, 23),
             Palette::kFaintInk);
    Text& number = AddCaption(root, "Number", Spot::Top(74).Sized({100, 56}), Lettering::Sized(Lettering::kMoves, 46));
    // The caption has no text of its own; this component writes the number, without the chapter.
    number.entity().Add<ShowLevelNumber>().showChapter = false;
}

void BuildLevelTopMessage(Entity& root) {
    MakePassing(root, Placement::TopBand(84, 120, 70), kMessageSeconds);
    FadeInAndOut(root);
    AddBubble(root, "Bubble", Placement::Stretch());
    AddCaption(root, "Message", Placement::Stretch(22, 8, 22, 8), Lettering::kSpeech, Palette::kPaper);
}

}  // namespace marivole
