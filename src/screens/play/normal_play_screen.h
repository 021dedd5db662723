#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/canvas/image.h"
#include "host/canvas/text.h"
#include "screens/play/play_screen.h"

namespace marivole {

class GameplaySteps;
class GenericTooltip;
class KnobControl;
class ShowUITutorial;
class SliderBar;
class SliderBarIndicator;
class SolutionHint;

/// The play screen as the player knows it: the stage with its HUD, the pause, the end of a level and the way to the
/// next, undo, and solutions. Each of these topics has a source file of its own.
class NormalPlayScreen : public PlayScreen {
public:
    static constexpr float kUndoButtonDelay = 0.6f;
    static constexpr float kRetryLevelDelay = 0.35f;
    static constexpr std::string_view kDisplayRateThisAppOnNextLevel = "DisplayRateThisAppOnNextLevel";

    /// The whole HUD, which scripts can hide.
    Ref<UiGroup> UIArea;
    /// Switched off while a solution plays.
    Ref<Widget> topBar;
    Ref<Widget> pauseButton;
    Ref<Widget> exitReplayButton;

    Ref<Widget> undoButton;
    Ref<ShowUITutorial> undoButtonTooltip;
    Ref<ShowUITutorial> undoForceTouchTooltip;
    /// The share of the greatest pressure above which a touch is a hard press.
    float forceTouchThresholdPercentage = 0.5f;
    Ref<KnobControl> knobControl;
    Ref<SliderBar> gameplayStepsBar;
    Ref<SliderBarIndicator> gameplayStepsIndicator;
    /// The knob's animation runs only while a tutorial message is up.
    bool isShowingMovesTutorial = false;

    Ref<Entity> solutionsRoot;
    Ref<Widget> solutionsIndicator;
    Ref<ShowUITutorial> solutionsIndicatorTooltip;
    Ref<Text> solutionsAmmountText;
    /// Stands in for the count when this level's solution has been paid for.
    Ref<Image> solutionAvailableImage;
    Ref<SolutionHint> solutionHint;

    /// The level that was won last had no stars before.
    bool firstTimeFinishedLevel = false;

    /// Opens the session's current level. `from` names the caller.
    static void Show(std::string from);

    void ShowPauseMenu();
    /// To the level screen or, at the end of a complete game, to the outro.
    void BackToChapterSelect(bool displayUnlockMessage);
    void NextLevel();
    bool ReloadAndRestartLevel() override;
    void ShowUI(bool show, bool fast) override;

    static bool NeedsOutro() { return false; }
    void DoChapterOutro();
    void OnGameLostClosed(WindowA& sender, int retValue);
    void OnSettingsBoxClosed(WindowA& /*sender*/, int /*retValue*/) {}
    Routine _ShowWindowModalDelayed(Ref<WindowA> w, float d);
    static bool touchDown();
    static Vec2 touchPos();

    /// Undo is earned, by needing more moves than a level's solution. A device that feels pressure has no button for
    /// it, but takes a hard press on the board.
    static bool IsUndoFeatureActive();
    void ActivateUndoFeature();
    /// Takes one move back, as soon as the board stands still.
    void DoUndoAction();

    /// Spends a solution, unless this level's has been paid for, and restarts the level with an arrow to follow.
    void UseSolution();
    void ActivateSolutionsIndicator();
    static void ResetSolutionsIndicatorFlag();
    static bool firstThreeSolutionsGiven();
    static void setFirstThreeSolutionsGiven(bool given);
    /// The first try of the level that the tunables name for it.
    static bool isSolutionTutorial();

    // A tutorial counts as done once its level has been won.
    static bool isUndoTutorialLevel();
    static bool isUndoTutorialCompleted();
    static void setUndoTutorialCompleted(bool completed);
    static bool isMovesTutorialLevel();
    static bool isMovesTutorialCompleted();
    static void setMovesTutorialCompleted(bool completed);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationPause(bool paused) override;

protected:
    void OnWindowRestored() override;
    void OnWindowMinimized() override;
    void OnGameEnded(bool hasWon) override;

private:
    static constexpr int kFirstRefMoves = 11;

    /// The board as it was after so many moves, to be shown once everything stands still.
    struct Rewind {
        enum class Control { Press, Knob, StepsBar };

        int moves;
        Control control;
    };

    // The flow of a level.
    void RegisterGameEvents();
    void OnGameStarted();
    void OnGameRestarted();
    void OnEverybodyFinishedMoving();
    bool canBePaused() const;
    void OnGamePausedBoxClosed(WindowA& sender, int retValue);
    void OnExitReplayPressed();
    void AnimateKnobWithMessages() const;

    // Its end.
    void EnableHud(bool enable);
    Routine _OnGameEnded(bool hasWon, float delay);
    void RateLevel();
    /// The stars, the chapters that they unlock and the achievements, saved at once.
    void RecordWin();
    void ShowWonBox();
    void OnGameWonClosed(WindowA& sender, int retValue);
    /// Brings the HUD, the mask and the game's events to a level that has just replaced the one won.
    void EnterNextLevel();
    void EnterLoadedLevel();
    int targetMoves() const;
    int starsEarned() const;

    // Undo.
    static bool usesUndoButton();
    void SetUpUndoButton();
    void SetUpForceTouch();
    void SetUpKnob();
    void SetUpStepsBar();
    void CheckUndoButtonVisibility();
    void CheckUndoForceTouchVisibility();
    void ActivateUndoButton();
    void ActivateUndoForceTouch();
    void HideUndoForceTouchTutorial();
    void OfferUndo();
    void ShowUndoTutorial();
    void SetKnobControlVisibility() const;

    void OnUndoButtonDown();
    void OnUndoButtonUp();
    void OnUndoButtonClick() { DoUndoAction(); }
    void FollowForceTouch();
    void FollowHeldUndo();
    void OnKnobControlValueChanged(float v, bool userInput);
    void OnKnobControlBeginDragging() { FreezeBoard(true); }
    void OnKnobControlEndDragging() { FreezeBoard(false); }
    void OnGameplayStepsBarValueChanged(float currentValue, float previousValue);
    void OnGameplayStepsBarStartDragging();
    void OnGameplayStepsBarEndDragging();
    void FreezeBoard(bool freeze);
    void FadeBoardSaturation(float saturation) const;

    void ClearHistory();
    void RecordStep(int moves);
    void RecordStepSoon();
    bool canRewind() const;
    void RequestRewind(Rewind rewind);
    void ServeRewind();
    void ResetStepControls();
    void MoveStepControls();
    void RepositionGameplayStepsIndicator() const;

    // Solutions and hints.
    void SetUpSolutions();
    void CheckSolutionsIndicator() const;
    void UpdateSolutionIndicator() const;
    void OfferSolutions();
    void ShowSolutionsTip() const;
    void OnSolutionsPressed();
    /// The gift of the first press ever, which is not given again.
    void GiveFreeSolutions();
    void UpdateHintDirection() const;
    void ShowFallOffHint();
    void CloseTips() const;

    int startCalls = 0;
    bool isFirstFrame = true;
    Ref<WindowA> replayMessage;
    int framesToRefreshModalsBackground = -1;

    Ref<GameplaySteps> gameplaySteps;
    /// The move count of each snapshot. A cutscene's moves have none.
    std::vector<int> _movesAtStep;
    RoutineId _recording{};
    std::optional<Rewind> _rewind;
    /// The history begins at the next finished move.
    bool resetUndo = false;
    bool undoButtonDown = false;
    float undoButtonTimer = 0;
    bool isUndoForceTouchEnabled = false;
    bool shouldCheckForceTouch = false;
    Ref<Entity> undoForceTouchTutorial;
    /// The moves that the whole steps bar stands for.
    int refMoves = kFirstRefMoves;
    float maxGameplayStepsValue = 0;

    /// Hint mode was paid for. The guided first levels are in hint mode too, but show no arrow.
    bool _showsHintArrow = false;
    int levelRetries = 0;
    bool dontTestGameplayDuration = false;
    Ref<GenericTooltip> fallOffTheBoardTooltip;
};

}  // namespace marivole
