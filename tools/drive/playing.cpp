/*
 * Opens levels and makes moves in a running game by letting the driver run frames until a
 * condition on the game holds. Opening clears the windows, loads the level, shows the play screen,
 * then waits for the characters and after that for a board that takes input. Each move is one key
 * press or swipe and a wait for stillness.
 */
#include "drive/playing.h"

#include <array>

#include "drive/driver.h"
#include "host/animation/tween.h"
#include "host/graphics/camera.h"
#include "rules/the_game.h"
#include "screens/play/normal_play_screen.h"
#include "session/game_session.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

// The three tables share one index: 'L' is at 2 and picks `Key::Left` and `kLeft`. A new order in
// one needs the same in the others.
constexpr std::string_view kMoveLetters = "UDLR";
constexpr std::array kMoveKeys{Key::Up, Key::Down, Key::Left, Key::Right};
constexpr std::array kMoveDirections{kUp, kDown, kLeft, kRight};

// Closed in the usual way, many a window would open the next.
void RemoveAllWindows(Desktop& desktop) {
    desktop.GetBaseRoot().entity().DestroyChildren();
    // A copy, so that the windows can still be reached and destroyed whatever `CloseAllModals`
    // does to the desktop's own list.
    const std::vector<WindowA*> modals = desktop.modalWindows();
    desktop.CloseAllModals();
    for (WindowA* window : modals) window->Destroy();
    desktop.ShowOverlays(true);
    desktop.windowsQueue.RemoveAll();
    desktop.windowsFlow.Clear();
    desktop.windowWait = 0;
}

bool HasBeenRefused() {
    const WindowA* message = Desktop::main()->topmostModalWindow();
    return !TheGame::Instance && message && message->finishedShowing;
}

// An ended game counts as still. Otherwise a paused one needs everybody to have finished moving,
// one that takes moves must be at rest, and one that is held or has input off need only be between
// turns.
bool StandsStill(const TheGame& game) {
    const bool takesMoves = game.isInputAllowed && !game.isHeld;
    if (game.paused()) return game.ended() || game.EverybodyFinishedMoving();
    return game.ended() || (takesMoves ? game.isAtRest() : game.isBetweenTurns());
}

}  // namespace

bool TakesInput(const TheGame& game) {
    const bool hasSlidIn = game.introFinished && !Tween::IsRunning(game.gameCamera->entity());
    return hasSlidIn && game.window->finishedShowing && !game.paused() && game.isInputAllowed && game.isAtRest() &&
           Desktop::main()->modalWindows().empty();
}

void BeginLevel(const Driver& driver, int chapter, int level) {
    RemoveAllWindows(*Desktop::main());
    // A play screen tidies up at the end of the frame, which must come before the next one is made.
    driver.RunFrames();
    // The session counts from 0 and takes the level first: chapter 2, level 5 becomes
    // `LoadLevel(4, 1)`.
    GameSession::LoadLevel(level - 1, chapter - 1);
    NormalPlayScreen::Show("Driver");
    driver.RunUntil("the characters",
                    [] { return TheGame::Instance ? !TheGame::Instance->players.empty() : HasBeenRefused(); });
}

void OpenLevel(const Driver& driver, int chapter, int level) {
    BeginLevel(driver, chapter, level);
    AwaitLevel(driver);
}

void AwaitLevel(const Driver& driver) {
    driver.RunUntil("the level", [] { return TheGame::Instance ? TakesInput(*TheGame::Instance) : HasBeenRefused(); });
}

void MakeMoves(const Driver& driver, std::string_view moves, MoveInput by) {
    // The whole string is checked before the first move, so a wrong letter at its end leaves the
    // game untouched.
    if (moves.find_first_not_of(kMoveLetters) != moves.npos) throw DriveError("a move is one of U, D, L and R");
    const Ref<TheGame> game = TheGame::Instance;
    if (!game) throw DriveError("no level is being played");
    for (const char letter : moves) {
        // Frames run between moves, and the game may be gone or over by now. That ends the moves
        // quietly, while having no game at the start is an error.
        if (!game || game->ended()) return;
        const size_t move = kMoveLetters.find(letter);
        by == MoveInput::Keys ? driver.PressKey(kMoveKeys[move]) : driver.Swipe(kMoveDirections[move]);
        driver.RunUntil("everybody to stand still", [&game] { return !game || StandsStill(*game); });
    }
}

}  // namespace marivole
