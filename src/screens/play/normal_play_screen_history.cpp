/*
 * Lets the player go back and forth through the recorded steps of a level. RecordStepSoon stores a
 * step one frame after a move, and _movesAtStep keeps the move count of each step next to the list
 * in gameplaySteps. Knob, steps bar and undo all pass through RequestRewind, which keeps a single
 * pending target that ServeRewind carries out once canRewind allows it. The remaining methods keep
 * the knob, bar and marker in line with the move count.
 */
#include <algorithm>

#include "rules/history/gameplay_steps.h"
#include "rules/the_game.h"
#include "screens/play/normal_play_screen.h"
#include "ui/controls/knob_control.h"
#include "ui/controls/slider_bar.h"

namespace marivole {
namespace {

/// Once the moves fill this share of the steps bar, it stands for 1.7 times as many.
constexpr float kFullestBar = 0.7f;
// Growing in whole tenths keeps refMoves an integer: 20 * 17 / 10 gives 34, and 34 gives 57,
// rounded down.
constexpr int kBarGrowthInTenths = 17;
constexpr float kMarkedMove = 10;

}  // namespace

void NormalPlayScreen::ClearHistory() {
    gameplaySteps->Clear();
    _movesAtStep.clear();
    // A recording still waiting would put a step of the old run into the emptied history. The id
    // must also be reset, because RecordStepSoon and canRewind both refuse while it is set.
    Stop(std::exchange(_recording, {}));
    _rewind.reset();
    // The pending rewind is gone, so only a pressed undo button may still hold the turns.
    game->isHeld = undoButtonDown;
}

void NormalPlayScreen::RecordStep(int moves) {
    gameplaySteps->RecordStep(*game);
    // Follows the step count whether it grew or shrank. If recording after a rewind leaves 4 steps
    // out of 6, the last two entries go and the fourth is overwritten. Both lists must keep the
    // same length, because the cursor indexes both.
    _movesAtStep.resize(static_cast<size_t>(gameplaySteps->Count()));
    _movesAtStep.back() = moves;
}

// A frame later the blocks have reacted to the move.
void NormalPlayScreen::RecordStepSoon() {
    // One recording at a time: a second call within the same wait is dropped.
    if (_recording != RoutineId{}) return;
    // The move count is taken now, with the move it belongs to, and not when the routine runs.
    _recording = RunAfter(0, [this, moves = game->moves] {
        _recording = {};
        if (game) RecordStep(moves);
    });
}

bool NormalPlayScreen::canRewind() const {
    // A waiting recording blocks the rewind, so the latest step is in the list before the cursor
    // moves.
    return !game->ended() && game->isBetweenTurns() && _recording == RoutineId{};
}

// Turns are held meanwhile, so that a swipe that follows the undo is not made before it.
void NormalPlayScreen::RequestRewind(Rewind rewind) {
    if (game->ended() || game->cutsceneMode()) return;
    // A newer request replaces one still waiting, so only the last target counts.
    _rewind = rewind;
    game->isHeld = true;
    ServeRewind();
}

void NormalPlayScreen::ServeRewind() {
    // If the game is in the middle of a turn, the request stays stored and a later call can serve
    // it.
    if (!_rewind || !canRewind()) return;
    const Rewind rewind = *std::exchange(_rewind, std::nullopt);
    game->isHeld = undoButtonDown;

    // Finds the last step whose move count is not above the target, which needs _movesAtStep in
    // ascending order. With 0, 1, 2, 3 and a target of 2, upper_bound gives 3, and the cursor
    // counts from 1, so it means the third entry. A target of -1 gives 0 and is raised to the
    // first step.
    const auto notLater = std::ranges::upper_bound(_movesAtStep, rewind.moves) - _movesAtStep.begin();
    const int cursor = std::max(static_cast<int>(notLater), 1);
    if (_movesAtStep.empty() || cursor == gameplaySteps->Cursor()) return;
    gameplaySteps->SetCursor(cursor);
    game->moves = _movesAtStep[static_cast<size_t>(cursor - 1)];
    // Rewinds by knob or press leave a mark with the cursor in the move list, for example !3;
    // those by the steps bar do not.
    if (rewind.control != Rewind::Control::StepsBar) game->moveList += fmt::format("!{}", cursor);
    // When the knob asked for the rewind it already stands where the player turned it, so its
    // value is left alone.
    if (rewind.control != Rewind::Control::Knob) knobControl->value = static_cast<float>(game->moves);
    if (game->solutionDisplayActive) game->currentSolutionStep = game->moves;
    UpdateHintDirection();
}

void NormalPlayScreen::SetUpKnob() {
    knobControl->minValue = 0;
    knobControl->OnRoundedValueChanged.Subscribe(this, &NormalPlayScreen::OnKnobControlValueChanged);
    knobControl->OnBeginDragging.Subscribe(this, &NormalPlayScreen::OnKnobControlBeginDragging);
    knobControl->OnEndDragging.Subscribe(this, &NormalPlayScreen::OnKnobControlEndDragging);
}

void NormalPlayScreen::SetKnobControlVisibility() const {
    knobControl->entity().setActive(false);
}

void NormalPlayScreen::OnKnobControlValueChanged(float v, bool userInput) {
    // ServeRewind and MoveStepControls write the knob's value too. Those changes must not ask for
    // another rewind, so only user input passes.
    if (userInput) RequestRewind({static_cast<int>(v), Rewind::Control::Knob});
}

void NormalPlayScreen::SetUpStepsBar() {
    gameplayStepsBar->OnValueChanged.Subscribe(this, &NormalPlayScreen::OnGameplayStepsBarValueChanged);
    gameplayStepsBar->OnStartDragging.Subscribe(this, &NormalPlayScreen::OnGameplayStepsBarStartDragging);
    gameplayStepsBar->OnEndDragging.Subscribe(this, &NormalPlayScreen::OnGameplayStepsBarEndDragging);
    gameplayStepsBar->setVisible(false);
    ResetStepControls();
}

void NormalPlayScreen::OnGameplayStepsBarValueChanged(float currentValue, float /*previousValue*/) {
    // The bar cannot be dragged beyond the share that has been played, which MoveStepControls
    // keeps in maxGameplayStepsValue.
    gameplayStepsBar->value = std::clamp(currentValue, 0.0f, maxGameplayStepsValue);
    if (!gameplayStepsBar->valueChangedByInput) return;
    // Turns a share of the bar into moves: 0.24 of a bar that stands for 20 is 4.8, so the target
    // is move 5.
    const float moves = RoundHalfEven(gameplayStepsBar->value * static_cast<float>(refMoves));
    RequestRewind({static_cast<int>(moves), Rewind::Control::StepsBar});
}

void NormalPlayScreen::OnGameplayStepsBarStartDragging() {
    game->blocks.EnableBehaviour(false);
}

void NormalPlayScreen::OnGameplayStepsBarEndDragging() {
    game->blocks.EnableBehaviour(true);
}

void NormalPlayScreen::ResetStepControls() {
    refMoves = kFirstRefMoves;
    gameplayStepsBar->value = 0;
    gameplayStepsBar->SetFillValueDirect(0);
    RepositionGameplayStepsIndicator();
    knobControl->value = 0;
    knobControl->maxValueStr = game->isHintAvailable() ? std::to_string(targetMoves()) : "";
}

void NormalPlayScreen::MoveStepControls() {
    const auto moves = static_cast<float>(game->moves);
    // With 15 moves on a bar of 20 the share is 0.75, above 0.7, so the bar now stands for 34 and
    // the fill drops to about 0.44. The marker and the values below depend on refMoves and must
    // come after this.
    if (moves / static_cast<float>(refMoves) > kFullestBar) refMoves = refMoves * kBarGrowthInTenths / 10;
    RepositionGameplayStepsIndicator();
    maxGameplayStepsValue = moves / static_cast<float>(refMoves);
    gameplayStepsBar->value = gameplayStepsBar->fillValue = maxGameplayStepsValue;
    knobControl->value = knobControl->maxValue = moves;
}

void NormalPlayScreen::RepositionGameplayStepsIndicator() const {
    gameplayStepsIndicator->valueScaling = static_cast<float>(refMoves);
    // Places the marker for move 10 as a share of the bar: 0.5 when the bar stands for 20 moves,
    // about 0.29 when it stands for 34.
    gameplayStepsIndicator->value = kMarkedMove / gameplayStepsIndicator->valueScaling;
}

}  // namespace marivole
