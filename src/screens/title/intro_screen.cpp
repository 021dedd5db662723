/*
 * Plays the intro and then opens the first level, whether the scene ends, the back key is pressed
 * or a second tap comes while the skip offer is showing.
 */
#include "screens/title/intro_screen.h"

#include <utility>

#include "screens/play/normal_play_screen.h"
#include "session/game_session.h"

namespace marivole {
namespace {

constexpr float kExitDelay = 0.7f;

}  // namespace

IntroScreen* IntroScreen::Show(bool /*dummy*/) {
    return Open<IntroScreen>("UI/IntroScreen");
}

void IntroScreen::OnStart() {
    CinematicScreen::OnStart();
    PlayIntro();
}

void IntroScreen::OnTapped() {
    tapToSkip->active() ? ExitScreen() : OfferSkip();
}

void IntroScreen::ExitScreen() {
    // A tap, the back key and the scene's end can all arrive during the delay; the first one wins,
    // so the level opens once.
    if (std::exchange(isExitScreen, true)) return;
    RunAfter(kExitDelay, [this] {
        Close(0);
        GameSession::currentChapter = GameSession::currentPlaying = 0;
        NormalPlayScreen::Show("MainMenu");
    });
}

}  // namespace marivole
