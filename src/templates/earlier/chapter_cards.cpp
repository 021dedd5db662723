/*
 * Builds the full-screen cards that introduce a chapter and the closing card with its three lines.
 * Both kinds pass through MakeFleeting, which sets the timer that closes them. A chapter is an
 * index from 0 in the code and a number from 1 in template names, text keys and numerals. That
 * index must be valid in the palettes, the chapter names and the themes alike.
 */
#include "screens/earlier/chapter_cards.h"

#include <fmt/format.h>

#include "host/scene/templates.h"
#include "scenery/faders/fade_animator_speed.h"
#include "screens/play/chapter_titles.h"
#include "session/chapter_themes.h"
#include "templates/earlier/earlier_recipes.h"
#include "templates/play/play_recipes.h"
#include "templates/ui/frames.h"
#include "templates/ui/motion.h"
#include "ui/effects/inactive_effects.h"
#include "ui/text/roman_numerals.h"
#include "ui/windows/window_chaining.h"

namespace marivole {
namespace {

// Shared by the intros and the outro, so the outro's three lines have to appear within this time
// too.
constexpr float kCardSeconds = 9;
constexpr float kLineWidth = 560;
// The glow behind a chapter's picture.
constexpr float kGlowSeconds = 5;
// The glow grows to 1.3 times its size and returns within one clip, so the loop restarts without a
// jump.
constexpr float kGlowScale = 1.3f;

/// It goes by itself or at any press, and cannot be returned to.
void MakeFleeting(GameScreen& screen) {
    screen.supportsWindowFlow = false;
    auto& timer = screen.entity().Add<AutoCloseTimer>();
    timer.delay = kCardSeconds;
    // Presses count once the card has had time to appear, so the tap that opened it does not close
    // it at once.
    timer.tapToCloseAfter = kScreenTransition.show;
}

Entity& AddScene(Entity& root, int chapter) {
    // The lower edge at 0.335 is also the upper edge of IntroWords; move both together or the
    // picture and the words will overlap.
    Entity& scene = AddRect(root, "Scene", Placement::Between({0.05f, 0.335f}, {0.95f, 0.945f}));
    AddGlow(scene, Spot::Centre(), 980, kChapterPalettes[chapter].hills[2].WithAlpha(0.5f));
    AddStretched(scene, *ChapterThemes::GetChapterIntro(chapter));
    // The clip reaches the glow by its name below the scene, so AddGlow's child has to keep the
    // name "Glow".
    scene.Add<Animator>().SetClip(
        AnimationClip(kGlowSeconds).Looping().Scale("Glow", ThereAndBack(1.0f, kGlowScale, kGlowSeconds)));
    scene.Add<FadeAnimatorSpeed>();
    return scene;
}

/// The band below the intro's picture, with the title in its upper half and the message, which follows it, below.
Placement IntroWords() {
    return Placement::Between({0, 0}, {1, 0.335f});
}

Entity& AddIntroTitle(Entity& root, int chapter) {
    // The title and the message get separate boxes over the same rectangle, which lets the screen
    // show them one after the other. Heights count upwards from the centre: numeral at 102, name
    // at 38, divider at -26, message at -82.
    Entity& title = AddRect(root, "TitleBox", IntroWords());
    AddCaption(title, "Numeral", Spot::Centre(0, 102).Sized({kLineWidth, 56}), Lettering::kHeading,
               kChapterPalettes[chapter].accent)
        .text = RomanNumerals::FromArabic(chapter + 1);
    AddLabel(title, "Name", Spot::Centre(0, 38).Sized({kLineWidth, 90}), ChapterTitles::kChapterNames[chapter],
             Lettering::kChapterName, Palette::kPaper);
    return title;
}

Entity& AddIntroMessage(Entity& root, int chapter) {
    Entity& message = AddRect(root, "MessageBox", IntroWords());
    AddDivider(message, Spot::Centre(0, -26), 260, Palette::kPaper.WithAlpha(0.5f));
    // Chapter 0 asks for CHAPTER_INTRO_TEXT_1; a new chapter needs its own key.
    AddLabel(message, "Message", Spot::Centre(0, -82).Sized({kLineWidth, 76}),
             fmt::format("CHAPTER_INTRO_TEXT_{}", chapter + 1), Lettering::Sized(Lettering::kSpeech, 28),
             Palette::kPaper);
    return message;
}

void BuildIntro(Entity& root, int chapter) {
    auto& screen = MakeWindow<ChapterIntroScreen>(root);
    FadeInAndOut(root, kScreenTransition);
    MakeFleeting(screen);
    // The backdrop must be the first child, or it would cover the scene and the words.
    AddImage(root, "Backdrop", Placement::Stretch(), kChapterPalettes[chapter].hills.back());
    screen.scene = &AddScene(root, chapter);
    screen.titleBox = &AddIntroTitle(root, chapter);
    screen.messageBox = &AddIntroMessage(root, chapter);
}

Widget& AddOutroLine(Entity& root, int number) {
    const Spot spot = Spot::Centre(0, 120 - 110 * static_cast<float>(number));
    Entity& line =
        AddLabel(root, fmt::format("Text{}", number), spot.Sized({420, 100}), fmt::format("CHAPTER_OUTRO_{}", number),
                 Lettering::Sized(Lettering::kSpeech, 34), Palette::kPaper)
            .entity();
    VanishWhenInactive(line);
    // The component fetched here is the one VanishWhenInactive adds, so the call above has to come
    // first.
    line.Get<FadeInactive>()->fadeSpeed = 2;
    return line.Add<Widget>();
}

void BuildChapterOutro(Entity& root) {
    MakeFleeting(MakeScreen(root));
    auto& next = root.Add<ShowWindowOnClose>();
    // Closing the outro, by time or by a press, leads on to the level selection.
    next.windowToShowPrefab = Templates::Find<WindowA>("UI/LevelSelectScreenFinal");
    next.showFromBegining = true;

    AddStretched(root, *ChapterThemes::GetChapterBackground(0));
    auto& outro = root.Add<ChapterOutro>();
    outro.text1 = &AddOutroLine(root, 1);
    outro.text2 = &AddOutroLine(root, 2);
    outro.text3 = &AddOutroLine(root, 3);
}

}  // namespace

void RegisterChapterCardTemplates() {
    // Each builder captures its chapter by value, because the loop variable is gone by the time a
    // template is built later.
    for (int chapter = 0; chapter < std::ssize(ChapterTitles::kChapterNames); ++chapter) {
        Templates::Register(fmt::format("UI/IntroScreens/ChapterIntro{}", chapter + 1),
                            [chapter](Entity& root) { BuildIntro(root, chapter); });
    }
    // The same card as "UI/IntroScreens/ChapterIntro1", under a name without a number.
    Templates::Register("UI/ChapterIntroScreen", [](Entity& root) { BuildIntro(root, 0); });
    Templates::Register("UI/ChapterOutro", BuildChapterOutro);
}

}  // namespace marivole
