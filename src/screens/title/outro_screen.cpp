/*
 * Plays the ending as phases that only move forward: scene, end card, fade, credits. OnSceneEnded
 * shows the card and sets its timer, OnUpdate counts that down and launches CreditsRoll, and the
 * end of the scroll or a tap in the credits leads to ExitScreen.
 */
#include "screens/title/outro_screen.h"

#include <utility>

#include "host/animation/skeleton_animation.h"
#include "host/animation/tween.h"
#include "host/canvas/scroll_view.h"
#include "host/core/time.h"
#include "screens/title/main_menu_screen.h"

namespace marivole {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kEndCardDelay = 1.4f;
/// From the end of the scene until the end card starts to go.
constexpr float kEndCardSeconds = 4.4f;
constexpr float kCreditsDelay = 0.5f;
constexpr float kCreditsFade = 0.1f;
constexpr float kEndOfScroll = 0.01f;

}  // namespace

OutroScreen* OutroScreen::Show(bool /*dummy*/) {
    return Open<OutroScreen>("UI/OutroScreen");
}

void OutroScreen::OnStart() {
    CinematicScreen::OnStart();
    PlayScene("OUTRO");
    ResetMainCameraColor();
    creditsWidget->OnClick.Subscribe(this, &OutroScreen::OnTapped);
    for (UiGroup* group : {blackness.get(), credits.get(), finObject.get()}) {
        group->setAlpha(0);
        group->entity().setActive(false);
    }
}

void OutroScreen::OnUpdate() {
    CinematicScreen::OnUpdate();
    if (_phase == Phase::EndCard) {
        finFadeTimer -= Time::delta();
        if (finFadeTimer < 0) Run(CreditsRoll(kCreditsDelay));
    }
    if (_phase == Phase::Credits && creditsScroll->verticalPosition() < kEndOfScroll) ExitScreen();
}

// A tap first offers the skip; one made while that offer's timer runs acts on the phase. In
// EndCard it zeroes the card's timer, which the next update that has time to subtract takes below
// zero.
void OutroScreen::OnTapped() {
    if (!isSkipTimerRunning()) return OfferSkip();
    switch (_phase) {
        case Phase::Scene: return OnSceneEnded();
        case Phase::EndCard: finFadeTimer = 0; return;
        case Phase::BeforeCredits: return;
        case Phase::Credits: return ExitScreen();
    }
}

void OutroScreen::OnSceneEnded() {
    _phase = Phase::EndCard;
    animation->ClearTracks();
    DoBlackness();
    finObject->Reveal(kFadeSeconds).After(kEndCardDelay);
    tapToSkip->setActive(false);
    finFadeTimer = kEndCardSeconds;
}

void OutroScreen::DoBlackness() {
    blackness->entity().setActive(true);
    blackness->FadeTo(1, kFadeSeconds);
}

Routine OutroScreen::CreditsRoll(float delay) {
    // Leaves EndCard ahead of the first wait, since OnUpdate launches a roll whenever it finds
    // that phase with an expired timer.
    _phase = Phase::BeforeCredits;
    // A delay of 3 would wait 2 seconds and fade for 1; kCreditsDelay gives 0.5 - 1 = -0.5, so the
    // fade sets the time.
    co_await Seconds(delay - kFadeSeconds);
    DoBlackness();
    // A card that is skipped before it has appeared would flare up in the middle of its fade.
    Tween::Cancel(finObject->entity());
    finObject->Conceal(kFadeSeconds);
    co_await Seconds(kFadeSeconds);
    _phase = Phase::Credits;
    credits->Reveal(kCreditsFade);
}

void OutroScreen::ExitScreen() {
    // Later calls return here, so the menu is opened once.
    if (std::exchange(isExitScreen, true)) return;
    Close(0);
    MainMenuScreen::Show();
}

}  // namespace marivole
