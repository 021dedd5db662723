/*
 * Shows one chapter at a time and animates the change to another. Arrows, swipes and the opening
 * glide all lead to setCurrentChapter, which updates the landscape, stars, grid and number strip
 * in turn. While a landscape is leaving, previousBackground is set and isChangingChapter holds
 * back further changes. Two static fields outlive the screen and let the next opening choose its
 * chapter. Landscapes and pooled buttons need their own cleanup, in OnDestroy and ReturnButtons.
 */
#include "screens/level_select/level_select_screen_final.h"

#include <utility>

#include <fmt/format.h>

#include "host/animation/tween.h"
#include "host/canvas/image.h"
#include "host/core/log.h"
#include "host/core/run_state.h"
#include "host/scene/templates.h"
#include "scenery/landscape/landscape_composer_transition.h"
#include "screens/level_select/chapter_view_final.h"
#include "screens/menus/scene_picture.h"
#include "session/chapter_themes.h"
#include "session/game_session.h"
#include "session/platform/achievement_manager.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr std::string_view kTemplate = "UI/LevelSelectScreenFinal";
constexpr Color kCameraColor = Color::Hex(0x2E4547);
constexpr float kGlideDelay = 0.75f;
constexpr float kChangeSeconds = 0.7f;
constexpr float kNextGridDelay = 0.3f;
constexpr float kLongestSwipeSeconds = 1;
/// As a share of the desktop's height.
constexpr float kShortestSwipe = 0.05f;

// Sets both fields to -1, which ShowOpeningChapter takes as nothing seen yet.
const RunState::Resetter kReset([] {
    LevelSelectScreenFinal::prevLastUnlockedChapter = LevelSelectScreenFinal::lastChapterShown = -1;
});

int ChapterCount() {
    return static_cast<int>(GameSession::chapters.size());
}

// Sends a grid off and destroys it once its last column has left. The buttons go back first, as
// they are still children of the grid.
void Dismiss(ChapterViewFinal& grid, Vec3 travel, float seconds) {
    grid.FadeColumns(travel, seconds, 0, 0, [&grid] {
        grid.ReturnButtons();
        grid.Destroy();
    });
}

}  // namespace

void LevelSelectScreenFinal::Show() {
    if (auto* screen = Open<LevelSelectScreenFinal>(kTemplate)) {
        screen->OnWindowFinishedShowing.Subscribe(screen, CheckForAchievements);
    }
}

void LevelSelectScreenFinal::Show(int index) {
    if (auto* screen = Open<LevelSelectScreenFinal>(kTemplate)) screen->chapterIndex = index;
}

int LevelSelectScreenFinal::GetLastUnlockedChapter() {
    // Chapter 0 counts as unlocked without a check, and the result is also 0 when there are no
    // chapters. An unlocked chapter behind a locked one is not reached.
    int last = 0;
    while (last + 1 < ChapterCount() && GameSession::IsChapterUnlocked(last + 1)) ++last;
    return last;
}

void LevelSelectScreenFinal::CheckForAchievements(WindowA& /*sender*/) {
    const AchievementManager* manager = AchievementManager::Instance;
    if (!manager) return;
    for (int chapter = 0; chapter < ChapterCount(); ++chapter) manager->ReportChapter(chapter);
    if (GameSession::IsGameComplete()) manager->UnlockAchievement(AchievementManager::AchievementID::FinishedGame);
}

void LevelSelectScreenFinal::OnStart() {
    GameScreen::OnStart();
    OnSwipe.Subscribe(this, &LevelSelectScreenFinal::OnBackgroundSwipe);
    // Reaches all grids below contents, so one that is still sliding out hands back its buttons
    // too.
    OnWindowClosed.Subscribe(this, [this] { ReturnButtons(); });
    ShowOpeningChapter();
    topArrow->OnClick.Subscribe(this, &LevelSelectScreenFinal::OnTopArrowClick);
    bottomArrow->OnClick.Subscribe(this, &LevelSelectScreenFinal::OnBottomArrowClick);
}

void LevelSelectScreenFinal::ShowOpeningChapter() {
    const int newest = GetLastUnlockedChapter();
    // If the newest chapter is 3 and the player last saw 3, or looked ahead to a locked 5, the
    // screen opens there again.
    if (lastChapterShown >= newest) return setCurrentChapter(lastChapterShown);
    const int known = std::exchange(prevLastUnlockedChapter, newest);
    // Opens directly at the newest chapter on the first opening, or when nothing was unlocked
    // since the stored one. If the stored one is 2 and the newest is 3, the screen opens at 2 and
    // glides to 3.
    if (known < 0 || known >= newest) return setCurrentChapter(newest);
    setCurrentChapter(known);
    Run(_GlideToNewestChapter());
}

Routine LevelSelectScreenFinal::_GlideToNewestChapter() {
    co_await Seconds(kGlideDelay);
    while (isChangingChapter()) co_await NextFrame();
    // Asks again after the wait. If the player has gone there meanwhile, the call changes nothing.
    setCurrentChapter(GetLastUnlockedChapter());
}

void LevelSelectScreenFinal::OnUpdate() {
    GameScreen::OnUpdate();
    Desktop& desktop = *Desktop::main();
    // The flag is lowered even if no image is found, so the colour is set at most once for each
    // chapter change.
    Image* backdrop = std::exchange(setBackgroundColor, false) ? desktop.Background().FindBelow<Image>() : nullptr;
    if (backdrop) backdrop->color = ChapterThemes::GetChapterBackgroundColor(_currentChapter);
    if (GameSession::BackKeyPressed() && !IsClosing() && !desktop.hasModalWindowActive()) {
        GameSession::AskQuitApplication();
    }
}

void LevelSelectScreenFinal::OnDestroy() {
    GameScreen::OnDestroy();
    // The first landscape is instantiated without a parent here, so the screen destroys its
    // landscapes itself. There are two if it goes during a transition.
    for (Entity* landscape : {previousBackground.get(), currentBackground.get()}) {
        if (landscape) landscape->Destroy();
    }
}

void LevelSelectScreenFinal::ReturnButtons() const {
    for (ChapterViewFinal* grid : contents->entity().FindAllBelow<ChapterViewFinal>()) grid->ReturnButtons();
}

void LevelSelectScreenFinal::setCurrentChapter(int chapter) {
    // Without chapters the upper bound below would be -1, under the lower one, which std::clamp
    // does not allow.
    if (ChapterCount() == 0) return;
    chapter = std::clamp(chapter, 0, ChapterCount() - 1);
    if (chapter == _currentChapter) return;
    // Only the indices are compared, so going round from the last chapter to 0 travels down. The
    // first chapter shown always travels up, from -1.
    const Vec3 travel = chapter > _currentChapter ? kUp : kDown;
    // Set before the steps below, which read them. This method does not check isChangingChapter;
    // the arrows, the swipes and the glide do so before they call.
    _currentChapter = chapterIndex = lastChapterShown = chapter;

    if (Camera* camera = Camera::main()) camera->backgroundColor = kCameraColor;
    // Must come before ShowGrid, which takes its timing from the previousBackground that is set
    // here.
    ChangeBackground(travel);
    ShowStars();
    ShowGrid(travel);
    MoveChapterNumbers();
    setBackgroundColor = true;
    // Lowered last, because the stars, the grid and the number strip skip their animation or delay
    // while it is true.
    firstShow = false;
}

void LevelSelectScreenFinal::ChangeBackground(Vec3 travel) {
    const Entity* landscape = ChapterThemes::GetChapterInGameBackground(_currentChapter);
    const Color color = ChapterThemes::GetChapterBackgroundColor(_currentChapter);
    // A chapter without a landscape keeps the picture and tint of the one before.
    if (landscape && currentBackground) {
        StartLandscapeTransition(*landscape, color, travel);
    } else if (landscape) {
        currentBackground = &Entity::Instantiate(*landscape);
        ScenePicture::Project(*currentBackground, *backgroundImage);
        renderTexture = backgroundImage->texture;
        backgroundImage->color = color;
    }
    // By now this is the new landscape in both cases above, so its particles are the ones switched
    // off.
    if (!currentBackground) return;
    for (const ParticleSystem* particles : currentBackground->FindAllBelow<ParticleSystem>()) {
        particles->entity().setActive(false);
    }
}

void LevelSelectScreenFinal::StartLandscapeTransition(const Entity& landscape, Color color, Vec3 travel) {
    // The component on the outgoing landscape runs the change, so each landscape that can be left
    // needs one. It must know its source before it starts, and the new landscape is fetched from
    // it after that.
    auto& transition = *currentBackground->Get<LandscapeComposerTransition>();
    transition.nextLandscapeComposerSource = landscape.Get<LandscapeComposer>();
    transition.StartTransition(travel);
    previousBackground = std::exchange(currentBackground, &transition.nextLandscapeSpawned()->entity());
    Tween::Tint(backgroundImage->entity(), color, transition.transitionDuration)
        .With(transition.transitionInterpolationIn);
}

void LevelSelectScreenFinal::ShowStars() {
    const Chapter& chapter = *GameSession::FindChapter(_currentChapter);
    starsCaption->text = fmt::format("{}/{}", chapter.totalStars(), chapter.maxStars());
    starsCaptionContainer->FadeTo(GameSession::IsChapterUnlocked(_currentChapter) ? 1 : 0,
                                  firstShow ? 0 : kChangeSeconds);
}

void LevelSelectScreenFinal::ShowGrid(Vec3 travel) {
    // Lets the old grid leave in the same time as the old landscape. Without a transition it takes
    // kChangeSeconds.
    const auto* leaving = previousBackground ? previousBackground->Get<LandscapeComposerTransition>() : nullptr;
    if (currentChapterView)
        Dismiss(*currentChapterView, travel, leaving ? leaving->transitionDuration : kChangeSeconds);

    currentChapterView = &Instantiate(*chapterViewPrefab, &contents->entity());
    // Placed before Fill, which works out the columns from the grid's width and height.
    // FadeColumns comes last, since it needs the columns that Fill makes.
    currentChapterView->rect().Place(Placement::Stretch());
    currentChapterView->chapterIndex = chapterIndex;
    currentChapterView->Fill();
    // The new grid follows the old one: when that leaves upwards, this one comes in from below.
    currentChapterView->FadeColumns(-travel, kChangeSeconds, 1, firstShow ? 0 : kNextGridDelay);
}

void LevelSelectScreenFinal::MoveChapterNumbers() {
    // Chapter 3 puts the strip at 159, three steps of 53, and leaves its x as it is.
    const Vec2 place(chapterNumberList->anchoredPosition().x, static_cast<float>(_currentChapter) * kChapterPitch);
    if (firstShow) return chapterNumberList->setAnchoredPosition(place);
    chapterNumberList->MoveTo(place, kChangeSeconds).With(Ease::InOutCirc);
}

void LevelSelectScreenFinal::PreviousChapter() {
    setCurrentChapter(_currentChapter > 0 ? _currentChapter - 1 : ChapterCount() - 1);
}

void LevelSelectScreenFinal::NextChapter() {
    setCurrentChapter(_currentChapter + 1 < ChapterCount() ? _currentChapter + 1 : 0);
}

void LevelSelectScreenFinal::OnTopArrowClick() {
    if (!isChangingChapter()) PreviousChapter();
}

void LevelSelectScreenFinal::OnBottomArrowClick() {
    if (!isChangingChapter()) NextChapter();
}

void LevelSelectScreenFinal::OnBackgroundSwipe(Widget& /*sender*/, Vec2 delta, float seconds) {
    if (seconds > kLongestSwipeSeconds || isChangingChapter()) return;
    // On a desktop 1000 high, a swipe must cover more than 50 within a second. A positive share
    // leads on and a negative one back.
    const float share = delta.y / Desktop::main()->size().y;
    if (share > kShortestSwipe) NextChapter();
    if (share < -kShortestSwipe) PreviousChapter();
    Log::Info("Current chapter is {}", _currentChapter);
}

}  // namespace marivole
