/*
 * Runs the main menu from the intro or a still frame, through the titles, to the play button. The
 * long version plays the intro and starts the titles during its last scene; the short version
 * starts titles and still frame together. A skip cuts from the intro to the still frame behind a
 * brief blackness. All ways meet in `PlayTitles`, whose end reveals the play button.
 */
#include "screens/title/main_menu_screen.h"

#include "host/animation/animator.h"
#include "host/animation/skeleton_animation.h"
#include "host/animation/tween.h"
#include "host/device/device.h"
#include "host/files/preferences.h"
#include "screens/level_select/level_select_screen_final.h"
#include "screens/play/normal_play_screen.h"
#include "session/game_events.h"
#include "session/game_session.h"
#include "session/platform/platform_manager.h"
#include "ui/boxes/notice_boxes.h"
#include "ui/effects/show_effects.h"

namespace marivole {
namespace {

// The blank is part of the name.
constexpr std::string_view kStillFrame = "INTRO_STIL _FRAME";
constexpr float kTitlesIntoLastScene = 5;
constexpr float kTitlesAfterSkip = 1;
constexpr float kTitlesLeadIn = 0.4f;
constexpr float kShortTitlesSpeed = 1.8f;
constexpr float kSkippedTitlesSpeed = 2;
constexpr float kPlayButtonDelay = 0.35f;
constexpr float kPlayButtonFade = 1.5f;
constexpr float kSkipFade = 0.3f;

void SignInSilently() {
    PlatformManager* platform = PlatformManager::Instance;
    if (platform && platform->SilentLogin() && Device::IsOnline()) platform->SignIn();
}

}  // namespace

MainMenuScreen* MainMenuScreen::Show(bool /*dummy*/) {
    return Open<MainMenuScreen>("UI/MainMenuScreen");
}

void MainMenuScreen::OnStart() {
    CinematicScreen::OnStart();
    blackness->entity().setActive(false);
    playButton->OnClick.Subscribe(this, &MainMenuScreen::OnPlayPressed);
    playButton->OnTouchDown.Subscribe(this, [this] { playButtonAnimator->SetFlag("doPlay", true); });
    playButton->entity().setActive(false);

    // In the short version `extras` stays as it is, and `ShowPlayButton` has no need to fade it
    // in.
    if (isLongVersion()) {
        animationTitles->entity().setActive(false);
        extras->entity().setActive(false);
        PlayIntro();
    } else {
        PlayTitles(0, kShortTitlesSpeed);
        // Nothing is queued here, so `OnLastAnimationStarted` is not called and the titles are not
        // started a second time.
        PlayScene(kStillFrame);
    }
    GameEvents::Send(GameEvents::EventType::MainMenuEntered);
    ResetMainCameraColor();
    SignInSilently();
}

bool MainMenuScreen::isLongVersion() const {
    // Whoever comes back from the settings has only just seen the intro.
    const ShowEffect* arrival = ShowEffect::EnabledOn(entity());
    if (arrival && arrival->isBackwards) return false;
    const Chapter* first = GameSession::FindChapter(0);
    // The intro is shown until the first level has been tried; with no chapter or no record of
    // tries it counts as untried.
    return !first || first->tries.empty() || first->tries.front() == 0;
}

void MainMenuScreen::OnLastAnimationStarted() {
    // Kept so that a skip can stop the titles while they wait their five seconds.
    _pendingTitles = Run(ShowTitles(kTitlesIntoLastScene, 1));
}

Routine MainMenuScreen::ShowTitles(float delay, float speedFactor) {
    co_await Seconds(delay);
    tapToSkip->setActive(false);
    PlayTitles(kTitlesLeadIn, speedFactor);
}

void MainMenuScreen::PlayTitles(float from, float speedFactor) {
    animationTitles->entity().setActive(true);
    animationTitles->ClearTracks();
    SkeletonTrack* track = animationTitles->Play("Intro");
    // Without the titles' animation no completion would ever come, so the button is offered
    // directly.
    if (!track) return ShowPlayButton(kPlayButtonDelay);
    track->time = from;
    track->timeScale = speedFactor;
    track->OnCompleted.Subscribe(this, [this] { ShowPlayButton(kPlayButtonDelay); });
}

void MainMenuScreen::ShowPlayButton(float delay) {
    playButton->GetCanvasGroup()->Reveal(kPlayButtonFade).After(delay);
    if (!extras->entity().active()) extras->Reveal(kPlayButtonFade).After(delay);
}

void MainMenuScreen::OnTapped() {
    // The titles are what a skip leads to, so with them up there is nothing left to skip.
    if (wasSkipped || animationTitles->entity().active()) return;
    if (!tapToSkip->active()) return OfferSkip();
    // The titles are not up yet during the fade and the second after it, so this flag is what
    // keeps further taps from starting another skip.
    wasSkipped = true;
    tapToSkip->setActive(false);
    Stop(_pendingTitles);
    blackness->Reveal(kSkipFade).Then(this, [this] { CutToStillFrame(); });
}

void MainMenuScreen::CutToStillFrame() {
    // Otherwise the end of the still frame would go on with the rest of the intro.
    animSequence.clear();
    PlayScene(kStillFrame);
    // The intro runs on during the fade of 0.3 seconds. If its last scene began in that time,
    // `OnLastAnimationStarted` has set up the titles again since the tap.
    Stop(_pendingTitles);
    Run(ShowTitles(kTitlesAfterSkip, kSkippedTitlesSpeed));
    blackness->Conceal(kSkipFade);
}

void MainMenuScreen::OnBackKey() {
    GameSession::AskQuitApplication(false);
}

void MainMenuScreen::OnPlayPressed() {
    Close(0);
    if (Preferences::GetInt(GameSession::kShowFreemiumToPremiumReward) != 1) return LaunchPlayAction();
    // Cleared before the box opens, so the reward is shown once. The box then carries on with
    // `LaunchPlayAction`, which needs nothing from this closing screen.
    Preferences::SetInt(GameSession::kShowFreemiumToPremiumReward, 0);
    FreemiumToPremiumRewardBox::Show(LaunchPlayAction);
}

void MainMenuScreen::LaunchPlayAction() {
    // Chapters count from 0, so this asks for the second one. Until it is unlocked there is little
    // to choose from, and play goes straight to the furthest unlocked level.
    if (GameSession::IsChapterUnlocked(1)) return LevelSelectScreenFinal::Show();
    LevelSelectScreenFinal::prevLastUnlockedChapter = 0;
    GameSession::currentChapter = GameSession::GetMaxUnlockedChapter();
    GameSession::currentPlaying = GameSession::GetMaxUnlockedLevel();
    NormalPlayScreen::Show("MainMenu");
}

}  // namespace marivole
