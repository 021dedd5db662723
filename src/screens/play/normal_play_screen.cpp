/*
 * Drives a level's play screen from start to exit: it wires the HUD to the game, follows the
 * game's events and looks after pausing. OnCreate adds the step history, and OnStart subscribes to
 * the game and sets up the controls. From then on the game's events clear or extend that history
 * and move the step controls, while OnUpdate polls the back key, the held undo and a requested
 * rewind. The game's paused flag ties together the pause box, the minimizing of the window and
 * canBePaused. Without a game, OnStart hides the HUD and sets up nothing else.
 */
#include "screens/play/normal_play_screen.h"

#include "host/animation/animator.h"
#include "host/animation/tween.h"
#include "host/files/preferences.h"
#include "host/graphics/camera.h"
#include "host/input/input.h"
#include "rules/history/gameplay_steps.h"
#include "rules/the_game.h"
#include "screens/play/boxes/game_paused_box.h"
#include "screens/title/outro_screen.h"
#include "session/game_events.h"
#include "session/game_session.h"
#include "story/tutorials/tutorial_block.h"
#include "ui/controls/knob_control.h"
#include "ui/sound/sound_scheme_playback.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr float kHudFadeSeconds = 0.7f;

}  // namespace

void NormalPlayScreen::Show(std::string from) {
    GameSession::playScreenInitiator = std::move(from);
    Create("UI/NormalPlayScreen")->Show();
}

void NormalPlayScreen::OnCreate() {
    PlayScreen::OnCreate();
    gameplaySteps = &entity().GetOrAdd<GameplaySteps>();
}

void NormalPlayScreen::OnStart() {
    // Only the first call sets things up; a repeated one would subscribe the handlers again.
    if (++startCalls > 1) return;
    PlayScreen::OnStart();
    if (!game) return ShowUI(false, true);
    GameEvents::ClearEvents();
    RegisterGameEvents();

    pauseButton->setVisible(GameSession::IsPauseAvailable());
    pauseButton->OnClick.Subscribe(this, [this] {
        if (canBePaused()) ShowPauseMenu();
    });
    exitReplayButton->setActive(false);
    exitReplayButton->OnClick.Subscribe(this, &NormalPlayScreen::OnExitReplayPressed);
    SetUpStepsBar();
    SetUpKnob();
    usesUndoButton() ? SetUpUndoButton() : SetUpForceTouch();
    SetUpSolutions();
}

void NormalPlayScreen::OnUpdate() {
    PlayScreen::OnUpdate();
    if (!game) return;
    if (std::exchange(isFirstFrame, false)) SetKnobControlVisibility();
    if (GameSession::BackKeyPressed() && canBePaused()) {
        // With the pause button hidden, the back key asks to quit instead.
        pauseButton->visible() ? ShowPauseMenu() : GameSession::AskQuitApplication(false);
    }
    if (isShowingMovesTutorial) AnimateKnobWithMessages();
    OfferSolutions();
    if (!usesUndoButton()) FollowForceTouch();
    FollowHeldUndo();
    ServeRewind();
}

// The blur behind the end-of-level box is taken again from one picture without the board.
void NormalPlayScreen::OnLateUpdate() {
    if (!game || framesToRefreshModalsBackground <= 0 || !Desktop::main()->hasModalWindowActive()) return;
    // The camera is still hidden while the blur draws the world afresh.
    if (--framesToRefreshModalsBackground == 0) Desktop::main()->RefreshModalsBackground();
    // Counting from 2, the first frame leaves 1 and hides the camera; the next leaves 0, takes the
    // blur and shows the camera again.
    game->gameCamera->entity().setActive(framesToRefreshModalsBackground != 1);
}

void NormalPlayScreen::OnApplicationPause(bool paused) {
    // A held undo is released here, since the finger may lift while the app is in the background.
    if (paused && undoButtonDown) OnUndoButtonUp();
}

void NormalPlayScreen::OnWindowRestored() {
    if (game) game->setPaused(false);
}

void NormalPlayScreen::OnWindowMinimized() {
    if (game) game->setPaused(true);
}

void NormalPlayScreen::RegisterGameEvents() {
    game->OnGameStarted.Subscribe(this, &NormalPlayScreen::OnGameStarted);
    game->OnGameRestarted.Subscribe(this, &NormalPlayScreen::OnGameRestarted);
    game->OnEverybodyFinishedMoving.Subscribe(this, &NormalPlayScreen::OnEverybodyFinishedMoving);
}

void NormalPlayScreen::OnGameStarted() {
    ClearHistory();
    // A start in cutscene mode records no step 0. Instead the first move that finishes outside the
    // cutscene clears the history and begins it there.
    resetUndo = game->cutsceneMode();
    if (!resetUndo) RecordStep(0);
    knobControl->maxValue = 0;
    ResetSolutionsIndicatorFlag();
    dontTestGameplayDuration = false;
    ++levelRetries;
}

void NormalPlayScreen::OnGameRestarted() {
    // The held undo belongs to the run that is over, so it ends before the history is cleared.
    if (undoButtonDown) OnUndoButtonUp();
    ClearHistory();
    ResetStepControls();
    FadeBoardSaturation(1);
    UpdateHintDirection();
    ShowFallOffHint();
}

void NormalPlayScreen::OnEverybodyFinishedMoving() {
    if (game->cutsceneMode()) return;
    if (std::exchange(resetUndo, false)) ClearHistory();
    RecordStepSoon();
    MoveStepControls();
    UpdateHintDirection();
    ShowUndoTutorial();
    OfferUndo();
}

bool NormalPlayScreen::ReloadAndRestartLevel() {
    SetKnobControlVisibility();
    return PlayScreen::ReloadAndRestartLevel();
}

bool NormalPlayScreen::canBePaused() const {
    // This is false while another window is on top, so a second pause box cannot open over the
    // first.
    return game && !game->paused() && Desktop::main()->IsWindowOnTop(this);
}

void NormalPlayScreen::ShowPauseMenu() {
    WindowA& box = Create("UI/GamePausedBox")->ShowModal();
    box.OnWindowClosed.Subscribe(this, &NormalPlayScreen::OnGamePausedBoxClosed);
    game->setPaused(true);
    GameEvents::Send(GameEvents::EventType::GameplayPaused);
    CloseTips();
}

void NormalPlayScreen::OnGamePausedBoxClosed(WindowA& /*sender*/, int retValue) {
    if (!game) return;
    if (retValue == GamePausedBox::PressedExit) {
        BackToChapterSelect(false);
        return GameSession::SendLevelEndEvent("Abandon");
    }
    // Any answer other than exit resumes the game.
    game->setPaused(false);
    Desktop::main()->sounds->SetMusicDefaultVolume();
    SendGameplayEnteredEvent(false);
}

void NormalPlayScreen::BackToChapterSelect(bool /*displayUnlockMessage*/) {
    // Leaving a lost level must not count another try of it.
    Stop(_pendingRetry);
    Close(0);
    if (!GameSession::IsGameComplete() || !GameSession::IsLastLevel()) return ReturnToLevelScreen();
    Preferences::SetInt("OutroScreenShown", 1);
    OutroScreen::Show(false);
}

void NormalPlayScreen::ShowUI(bool show, bool fast) {
    const auto takeInput = [this](bool take) { UIArea->interactable = UIArea->blocksPointer = take; };
    const float alpha = show ? 1 : 0;
    // A fade still running would otherwise finish later and set the input to its own end state.
    Tween::Cancel(UIArea->entity());
    // Hiding blocks input at once, while a slow show lets input in only when the fade has ended.
    if (fast || !show) takeInput(show);
    if (fast) return UIArea->setAlpha(alpha);
    UIArea->FadeTo(alpha, kHudFadeSeconds).With(Ease::InOutBack).Then(this, [takeInput, show] { takeInput(show); });
}

void NormalPlayScreen::OnExitReplayPressed() {
    if (!game->isReplaying) return;
    solutionsIndicator->setVisible(true);
    if (usesUndoButton()) undoButton->setActive(true);
    RetryLevel(0);
    if (replayMessage) replayMessage->Close(0);
}

void NormalPlayScreen::AnimateKnobWithMessages() const {
    Entity& knob = knobControl->entity();
    auto* animator = knob.Get<Animator>();
    const float speed = TutorialBlock::ThereAreTutorialMessages() ? 1 : 0;
    // Goes on only when the speed has just changed to 0, so the knob's entity is switched off and
    // on once as the messages end, not in every frame.
    if (!animator || std::exchange(animator->speed, speed) == speed || speed != 0) return;
    knob.setActive(false);
    knob.setActive(true);
}

Routine NormalPlayScreen::_ShowWindowModalDelayed(Ref<WindowA> w, float d) {
    co_await Seconds(d);
    // Without the box nothing would ever resume the game.
    if (!w) co_return;
    w->ShowModal();
    if (game) game->setPaused(true);
}

bool NormalPlayScreen::touchDown() {
    return Input::pointerHeld();
}

Vec2 NormalPlayScreen::touchPos() {
    // A result of (0, 0) may also mean that there is no touch; touchDown tells the two apart.
    return touchDown() ? Input::pointerPosition() : Vec2(0);
}

}  // namespace marivole
