/*
 * Provides undo in two forms, a button on the screen or a hard press on the board, and
 * usesUndoButton decides which. Both end in OnUndoButtonDown and OnUndoButtonUp, which freeze and
 * release the board. While undoButtonDown is set, FollowHeldUndo asks for one step back after each
 * delay, and the rewind itself is done through RequestRewind. OfferUndo unlocks the feature once a
 * player needs too many moves, and Preferences remember that along with the finished tutorials.
 */
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/files/preferences.h"
#include "host/input/input.h"
#include "rules/the_game.h"
#include "screens/play/normal_play_screen.h"
#include "session/game_config.h"
#include "session/game_session.h"
#include "story/tutorials/show_ui_tutorial.h"
#include "story/tutorials/tutorial_block.h"
#include "story/tutorials/tutorial_object.h"
#include "ui/controls/knob_control.h"
#include "ui/effects/my_tween.h"

namespace marivole {
namespace {

constexpr std::string_view kUndoButtonActive = "UndoButtonActive";
constexpr std::string_view kUndoForceTouchActive = "UndoForceTouchActive";
constexpr std::string_view kUndoTutorialCompleted = "UndoTutorialCompleted";
constexpr std::string_view kMovesTutorialCompleted = "MovesTutorialCompleted";

constexpr int kLevelsWithoutUndo = 3;
constexpr int kMovesBeforeKnob = 4;
constexpr float kKnobHandDelay = 1;
constexpr float kHandLife = 6;
constexpr float kFrozenSaturation = 0.15f;
constexpr float kSaturationSeconds = 0.4f;

// The tunable holds a level number one higher than what IsLevelFinished takes: 5 asks about level
// 4. A stored flag is enough by itself, and so is a finished level.
bool IsTutorialCompleted(std::string_view flag, std::string_view levelTunable) {
    return Preferences::GetInt(flag) == 1 ||
           GameSession::IsLevelFinished(GameConfig::GetIntValue(levelTunable, -1) - 1);
}

}  // namespace

bool NormalPlayScreen::usesUndoButton() {
    // A device that supports a stylus gets the button even if it also senses pressure.
    return !Input::pressureSupported || Input::stylusSupported;
}

void NormalPlayScreen::SetUpUndoButton() {
    undoButton->OnTouchDown.Subscribe(this, &NormalPlayScreen::OnUndoButtonDown);
    undoButton->OnTouchUp.Subscribe(this, &NormalPlayScreen::OnUndoButtonUp);
    // A press that is dropped must end the hold too, or the board would stay frozen.
    undoButton->OnPressDropped.Subscribe(this, &NormalPlayScreen::OnUndoButtonUp);
    undoButton->OnClick.Subscribe(this, &NormalPlayScreen::OnUndoButtonClick);
    CheckUndoButtonVisibility();
}

void NormalPlayScreen::SetUpForceTouch() {
    undoButton->setVisible(false);
    CheckUndoForceTouchVisibility();
    auto* board = gameAreaProjection->Get<Widget>();
    if (!board) return Log::Error("[NormalPlayScreen] GameAreaProjection has no Widget component!");
    // The check is armed only when a touch begins on the board, with the feature unlocked and no
    // solution playing. The two handlers below disarm it, after which FollowForceTouch sees no
    // hard press and releases the undo.
    board->OnTouchDown.Subscribe(
        this, [this] { shouldCheckForceTouch = isUndoForceTouchEnabled && !game->solutionDisplayActive; });
    board->OnTouchUp.Subscribe(this, [this] { shouldCheckForceTouch = false; });
    board->OnPressDropped.Subscribe(this, [this] { shouldCheckForceTouch = false; });
}

void NormalPlayScreen::CheckUndoButtonVisibility() {
    GameSession::RegisterFlagCondition(kUndoButtonActive);
    undoButton->setVisible(IsUndoFeatureActive());
}

void NormalPlayScreen::CheckUndoForceTouchVisibility() {
    GameSession::RegisterFlagCondition(kUndoForceTouchActive);
    isUndoForceTouchEnabled = IsUndoFeatureActive();
}

bool NormalPlayScreen::IsUndoFeatureActive() {
    return Preferences::GetInt(usesUndoButton() ? kUndoButtonActive : kUndoForceTouchActive) == 1;
}

void NormalPlayScreen::OfferUndo() {
    const bool isEarly = GameSession::currentChapter == 0 && GameSession::currentPlaying < kLevelsWithoutUndo;
    // Without a known solution there is no target to compare with. If the solution takes 8 moves,
    // undo is offered from the ninth.
    const bool tookLonger = game->isHintAvailable() && game->moves > targetMoves();
    if (!isEarly && tookLonger && !game->ended() && !IsUndoFeatureActive()) ActivateUndoFeature();
}

void NormalPlayScreen::ActivateUndoFeature() {
    usesUndoButton() ? ActivateUndoButton() : ActivateUndoForceTouch();
}

void NormalPlayScreen::ActivateUndoButton() {
    // A flag other than zero means that the button was introduced before, so the tooltip is not
    // shown again.
    if (Preferences::GetInt(kUndoButtonActive) != 0) return;
    Preferences::SetInt(kUndoButtonActive, 1);
    undoButton->setVisible(true);
    undoButtonTooltip->Activate({});
}

void NormalPlayScreen::ActivateUndoForceTouch() {
    if (Preferences::GetInt(kUndoForceTouchActive) != 0) return;
    Preferences::SetInt(kUndoForceTouchActive, 1);
    isUndoForceTouchEnabled = true;
    undoForceTouchTooltip->Activate({});

    undoForceTouchTutorial = FadeInTutorialObject("hand_tutorial_force_touch");
    if (!undoForceTouchTutorial) return;
    // The hand can be hidden by this timer, by the closing window or by EnableHud, in whatever
    // order. HideUndoForceTouchTutorial takes the pointer out first, so the hand fades only once.
    RunAfter(kHandLife, [this] { HideUndoForceTouchTutorial(); });
    // The hand is no child of this screen, but must not outlive it.
    OnWindowStartClosing.Subscribe(this, [this] { HideUndoForceTouchTutorial(); });
}

void NormalPlayScreen::HideUndoForceTouchTutorial() {
    undoForceTouchTooltip->Close();
    if (Entity* hand = std::exchange(undoForceTouchTutorial, nullptr)) FadeOutTutorialObject(*hand);
}

void NormalPlayScreen::ShowUndoTutorial() {
    // Exactly four moves, when there are steps to wind back. Levels without the tutorial command,
    // or with the tutorial already completed, are skipped.
    if (game->moves != kMovesBeforeKnob || !isUndoTutorialLevel() || isUndoTutorialCompleted()) return;
    // The controls of undo are switched off while a solution plays.
    if (_showsHintArrow) return;
    auto& knob = *knobControl->entity().Get<Widget>();
    // SetKnobControlVisibility and EnableHud may have switched the knob off, so it is made
    // visible, active and open to input here.
    knob.setVisible(true);
    knob.setActive(true);
    knob.EnableInput();
    TutorialBlock::ShowMessage("UNDO_HINT", nullptr);
    TutorialBlock::SpawnObject("hand_tutorial_swipe_rotate", nullptr, kKnobHandDelay);
}

void NormalPlayScreen::OnUndoButtonDown() {
    Log::Info("Undo Down");
    FreezeBoard(true);
    // The first repeated undo comes only after a full kUndoButtonDelay of holding.
    undoButtonTimer = 0;
    game->isHeld = undoButtonDown = true;
}

void NormalPlayScreen::OnUndoButtonUp() {
    // Several events can end one press, and FollowHeldUndo calls this whenever the game is paused.
    // Only the first call after a press goes on; the flag is cleared even if the game is gone.
    if (!std::exchange(undoButtonDown, false) || !game) return;
    Log::Info("Undo Up");
    // A rewind still waiting keeps the turns held, and ServeRewind lets go when it is done.
    game->isHeld = _rewind.has_value();
    // Input gathered during the hold would otherwise be played as moves.
    game->input->Clear();
    FreezeBoard(false);
}

void NormalPlayScreen::DoUndoAction() {
    if (usesUndoButton()) undoButtonTooltip->Close();
    // Counts on from the waiting target, so quick presses add up: at 7 moves with a rewind to 6
    // pending, the next asks for 5. Going below zero does no harm, as ServeRewind raises the
    // cursor to the first step.
    RequestRewind({(_rewind ? _rewind->moves : game->moves) - 1, Rewind::Control::Press});
}

void NormalPlayScreen::FollowForceTouch() {
    // Exactly one finger counts. This is meant for the hard press form only: with no touch to
    // check, isHard is false, and a hold begun by the button would be released here.
    const Touch* touch = shouldCheckForceTouch && Input::touchCount() == 1 ? &Input::touches().front() : nullptr;
    const bool isHard = touch && touch->pressure > touch->maxPressure * forceTouchThresholdPercentage;
    // Acts only on a change, so a press held hard gives one down and later one up.
    if (isHard != undoButtonDown) isHard ? OnUndoButtonDown() : OnUndoButtonUp();
}

void NormalPlayScreen::FollowHeldUndo() {
    if (game->paused()) OnUndoButtonUp();
    // The timer stands still while a turn or a recording is going on, so the repeats keep their
    // distance.
    if (!undoButtonDown || !canRewind()) return;
    undoButtonTimer += Time::delta();
    if (undoButtonTimer <= kUndoButtonDelay) return;
    undoButtonTimer = 0;
    DoUndoAction();
}

void NormalPlayScreen::FreezeBoard(bool freeze) {
    auto* tutorial = game->blocks.GetBlockOfType<TutorialBlock>();
    // The tutorial is hidden when the board is released, not when it freezes, so it stays up
    // during the hold.
    if (tutorial && !freeze) tutorial->HideTutorial();
    game->blocks.EnableBehaviour(!freeze);
    FadeBoardSaturation(freeze ? kFrozenSaturation : 1);
}

void NormalPlayScreen::FadeBoardSaturation(float saturation) const {
    myTween::Instance()->FadeSaturation(gameAreaProjection, saturation, kSaturationSeconds);
}

bool NormalPlayScreen::isUndoTutorialLevel() {
    return TutorialBlock::ContainsCommand("tutorial_undo");
}

bool NormalPlayScreen::isUndoTutorialCompleted() {
    return IsTutorialCompleted(kUndoTutorialCompleted, "ShowUndoTutorialLevel");
}

void NormalPlayScreen::setUndoTutorialCompleted(bool completed) {
    Preferences::SetInt(kUndoTutorialCompleted, completed);
}

bool NormalPlayScreen::isMovesTutorialLevel() {
    return TutorialBlock::ContainsCommand("tutorial_moves");
}

bool NormalPlayScreen::isMovesTutorialCompleted() {
    return IsTutorialCompleted(kMovesTutorialCompleted, "MovesTutorialLevel");
}

void NormalPlayScreen::setMovesTutorialCompleted(bool completed) {
    Preferences::SetInt(kMovesTutorialCompleted, completed);
}

}  // namespace marivole
