/*
 * Offers solutions to a player who seems stuck, hands them out and shows them as an arrow on the
 * board. OfferSolutions brings up the button and its tip; a press pauses the game and opens a box,
 * and the box leads to UseSolution, which restarts the level with the hint switched on.
 * UpdateHintDirection then points the arrow at the current step. Preferences hold what the player
 * has unlocked, been given or been told, so these outlast a single level. A tip about falling off
 * the board is kept here too.
 */
#include "host/animation/tween.h"
#include "host/files/preferences.h"
#include "host/graphics/camera.h"
#include "rules/the_game.h"
#include "screens/play/boxes/present_free_solutions.h"
#include "screens/play/normal_play_screen.h"
#include "screens/play/solution_hint.h"
#include "session/game_config.h"
#include "session/game_session.h"
#include "story/tutorials/show_ui_tutorial.h"
#include "ui/boxes/desktop_utils.h"
#include "ui/controls/generic_tooltip.h"
#include "ui/effects/window_motion.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr std::string_view kSolutionIndicatorActive = "SolutionIndicatorActive";
constexpr std::string_view kSolutionTipActive = "SolutionTipActive";
constexpr std::string_view kPresentFreeSolutions = "PresentFreeSolutions";
constexpr std::string_view kFirstFallOffTheBoard = "FirstFallOffTheBoard";

// These values are stored in Preferences as 0, 1 and 2, so a new order would change the meaning of
// what is already stored.
enum FirstFall { NotYet, Happened, Explained };

constexpr int kFreeSolutions = 3;
constexpr float kPopInSeconds = 0.7f;
constexpr float kFallOffHintSeconds = 3;

// When a player seems to be stuck.
constexpr int kLevelsWithoutTip = 4;
constexpr float kSecondsWithoutTip = 1.5f;
constexpr int kManyStarts = 3;
constexpr float kLongPlay = 30;
constexpr float kLongIdle = 20;

}  // namespace

void NormalPlayScreen::SetUpSolutions() {
    solutionsIndicator->OnClick.Subscribe(this, &NormalPlayScreen::OnSolutionsPressed);
    solutionsIndicatorTooltip->clickToClose = true;
    // Time spent with the tip open does not count as idling, so closing it starts the idle clock
    // anew.
    solutionsIndicatorTooltip->OnClose = [this] {
        if (game) game->ResetIdleTimer();
    };
    solutionHint->setVisible(false);
    solutionsRoot->setActive(!GameSession::IsBonusLevel());
    if (isSolutionTutorial()) solutionsIndicator->setVisible(false);
    UpdateSolutionIndicator();
    CheckSolutionsIndicator();
    // Lets the tip appear again, since ActivateSolutionsIndicator does nothing while the flag is
    // 1.
    ResetSolutionsIndicatorFlag();
}

void NormalPlayScreen::CheckSolutionsIndicator() const {
    GameSession::RegisterFlagCondition(kSolutionIndicatorActive);
    GameSession::RegisterFlagCondition(kSolutionTipActive);
    solutionsIndicator->setVisible(Preferences::GetInt(kSolutionIndicatorActive) == 1);
}

void NormalPlayScreen::UpdateSolutionIndicator() const {
    const bool isPaid = PresentFreeSolutions::IsLevelPaid();
    // A paid level shows the picture in place of the number of solutions left, as using its
    // solution again costs nothing.
    solutionAvailableImage->entity().setActive(isPaid);
    solutionsAmmountText->entity().setActive(!isPaid);
    solutionsAmmountText->text = std::to_string(GameSession::SolutionCount());
}

void NormalPlayScreen::OfferSolutions() {
    if (GameSession::currentChapter == 0 && GameSession::currentPlaying < kLevelsWithoutTip) return;
    if (game->paused() || game->ended() || game->solutionDisplayActive || game->cutsceneMode()) return;
    if (game->gameDuration() <= kSecondsWithoutTip || Desktop::main()->hasModalWindowActive()) return;
    const bool takesLong = !dontTestGameplayDuration && game->gameDuration() > kLongPlay;
    // One sign is enough: more than 3 retries, more than 30 seconds of play, or more than 20
    // seconds idle. A fourth retry therefore brings the offer as soon as the 1.5 seconds above
    // have passed.
    if (levelRetries <= kManyStarts && !takesLong && game->idleTimer() <= kLongIdle) return;

    if (!solutionsIndicatorTooltip->isActive()) {
        // The flag may still be set from an earlier tip, and ActivateSolutionsIndicator would then
        // return at once.
        ResetSolutionsIndicatorFlag();
        ActivateSolutionsIndicator();
    }
    // All three signs are reset, or the same one would bring the offer back on the next call. The
    // duration of play is not wound back here, so its test is switched off instead.
    game->ResetIdleTimer();
    dontTestGameplayDuration = true;
    levelRetries = 0;
}

void NormalPlayScreen::ActivateSolutionsIndicator() {
    if (Preferences::GetInt(kSolutionTipActive) == 1) return;
    Preferences::SetInt(kSolutionTipActive, 1);
    if (solutionsIndicator->visible()) return ShowSolutionsTip();

    // Stored so that CheckSolutionsIndicator shows the button again in later levels.
    Preferences::SetInt(kSolutionIndicatorActive, 1);
    solutionsIndicator->setVisible(true);
    Entity& button = solutionsIndicator->entity();
    button.setLocalScale(kVanishedScale);
    // The button grows from the vanished scale set above, and the tip waits until it has reached
    // full size.
    Tween::Scale(button, Vec3(1), kPopInSeconds).With(Ease::OutBack).Then(this, [this] { ShowSolutionsTip(); });
}

void NormalPlayScreen::ShowSolutionsTip() const {
    // The tip only makes sense when a press yields something: solutions in stock, or the free ones
    // not yet given.
    if (GameSession::SolutionCount() > 0 || !firstThreeSolutionsGiven()) solutionsIndicatorTooltip->Activate({});
}

void NormalPlayScreen::OnSolutionsPressed() {
    if (game->paused() || game->won()) return;
    game->setPaused(true);
    CloseTips();
    GameSession::RegisterFlagCondition(kPresentFreeSolutions);
    // Read before GiveFreeSolutions sets the flag, because the box is told whether the gift was
    // made on an earlier press.
    const bool givenBefore = firstThreeSolutionsGiven();
    if (!givenBefore) GiveFreeSolutions();

    PresentFreeSolutions& box = PresentFreeSolutions::Show(givenBefore);
    box.window().OnWindowClosed.Subscribe(this, [this] {
        // A game that has ended meanwhile stays paused.
        if (game && !game->ended()) game->setPaused(false);
    });
    box.useSolutionsButton->OnClick.Subscribe(this, [this, &box] {
        box.window().Close(0);
        UseSolution();
    });
}

void NormalPlayScreen::GiveFreeSolutions() {
    GameSession::SetSolutionCount(GameSession::SolutionCount() + kFreeSolutions);
    setFirstThreeSolutionsGiven(true);
    GameSession::SaveUserProgress();
    UpdateSolutionIndicator();
}

void NormalPlayScreen::UseSolution() {
    if (!game->isHintAvailable()) return DesktopUtils::ShowLocalizedMessageBox("NO_SOLUTION");
    GameSession::SendLevelEndEvent("Solution");
    // The reload comes before the payment, so a level that fails to load costs no solution.
    if (!ReloadAndRestartLevel()) return;

    // Asked before SetSolutionAvailable marks the level. The first use takes one solution from the
    // stock, and a level already paid for takes none.
    if (!PresentFreeSolutions::IsLevelPaid()) GameSession::SetSolutionCount(GameSession::SolutionCount() - 1);
    Chapter* chapter = GameSession::FindChapter(GameSession::currentChapter);
    if (chapter) chapter->SetSolutionAvailable(GameSession::currentPlaying);
    GameSession::SaveUserProgress();

    // Set after the reload, so that the flags apply to the restarted game. _showsHintArrow must be
    // on before UpdateHintDirection runs, or that returns without showing anything.
    game->solutionDisplayActive = game->usedSolution = _showsHintArrow = true;
    EnableHud(false);
    UpdateHintDirection();
    UpdateSolutionIndicator();
}

void NormalPlayScreen::UpdateHintDirection() const {
    if (!_showsHintArrow) return;
    // A solution of 5 moves shows the arrow for steps 0 to 4 and hides it at 5. A negative step
    // would turn into a huge number here and hide it as well.
    const auto step = static_cast<size_t>(game->HintedStep());
    solutionHint->setVisible(step < game->solution.size());
    // The solution is indexed only when the arrow is shown, which requires a step within its
    // range.
    if (solutionHint->visible()) solutionHint->SetDirection(TheInput::indexedDirections.at(game->solution[step]));
}

void NormalPlayScreen::ShowFallOffHint() {
    const bool boardIsInView = game->introFinished && !game->paused();
    // Needs a fall that has happened but is not explained yet. The flag moves on to Explained
    // below, so the tip is not repeated.
    if (!boardIsInView || Preferences::GetInt(kFirstFallOffTheBoard) != Happened) return;
    GameSession::RegisterFlagCondition(kFirstFallOffTheBoard);
    Preferences::SetInt(kFirstFallOffTheBoard, Explained);

    Vec3 min;
    Vec3 max;
    game->blocks.GetGroundMinMax(min, max);
    // Halfway along the far edge of the ground and one grid unit beyond it: ground from x 0 to 4
    // that ends at z 6 gives x 2 and z 6 plus gridUnit.
    const Vec3 beyondTopEdge((min.x + max.x) / 2, 0, max.z + GameSession::gridUnit);
    const Vec2 point = Desktop::main()->WorldToDesktop(*game->gameCamera, beyondTopEdge);
    fallOffTheBoardTooltip = &GenericTooltip::Show(Rect{point.x, point.y, 0, 0});
    fallOffTheBoardTooltip->setLocalizedCaption("FALL_OFF_THE_BOARD");
    fallOffTheBoardTooltip->setDuration(kFallOffHintSeconds);
}

void NormalPlayScreen::CloseTips() const {
    if (fallOffTheBoardTooltip) fallOffTheBoardTooltip->Close();
    solutionsIndicatorTooltip->Close();
}

void NormalPlayScreen::ResetSolutionsIndicatorFlag() {
    Preferences::SetInt(kSolutionTipActive, 0);
}

bool NormalPlayScreen::firstThreeSolutionsGiven() {
    return Preferences::GetInt(kPresentFreeSolutions) != 0;
}

void NormalPlayScreen::setFirstThreeSolutionsGiven(bool given) {
    Preferences::SetInt(kPresentFreeSolutions, given);
}

bool NormalPlayScreen::isSolutionTutorial() {
    const Chapter* chapter = GameSession::FindChapter(GameSession::currentChapter);
    const auto level = static_cast<size_t>(GameSession::currentPlaying);
    // The order matters: the chapter must exist and the level must be a standard one before its
    // index goes to at(), which throws outside the list. The tutorial applies only while the level
    // counts exactly one try.
    return GameConfig::GetIntValue("SolutionPopupLevel", -1) == GameSession::GetCurrentLevelNumber() && chapter &&
           GameSession::IsStandardLevel() && chapter->tries.at(level) == 1;
}

}  // namespace marivole
