#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/blocks.h"
#include "host/core/event.h"
#include "rules/history/input_recorder.h"
#include "rules/input/the_input.h"
#include "rules/player.h"

namespace marivole {

class Camera;
class FinishingPoint;
class GhostsSimulation;
class Spawner;
class WindowA;

/// The level controller. It gathers the board under its parent, spawns the characters and runs the turns: whenever
/// everybody stands still it takes one queued move, and one frame later all the characters make it together.
/// The level is won when everybody stands on a finishing point, and lost when a character of the player's dies.
class TheGame : public Component {
public:
    using InputData = TheInput::InputData;

    /// The controller that was created last.
    static inline Ref<TheGame> Instance;

    /// At the start hook and at every `Restart`.
    Event<> OnGameRestarted;
    /// The characters stand and the blocks have started.
    Event<> OnGameStarted;
    /// A move was accepted.
    Event<> OnPlayersStartToMove;
    /// Once per accepted move, and once more at a win.
    Event<> OnEverybodyFinishedMoving;
    /// With true when the level was won.
    Event<bool> OnGameEnded;

    Blocks blocks;
    std::vector<Ref<Player>> players;
    std::vector<Ref<FinishingPoint>> finishingPoints;
    Ref<TheInput> input;
    InputRecorder inputRecorder;
    Ref<GhostsSimulation> ghostsSimulation;
    Ref<Camera> gameCamera;
    /// The level's narration block, which is a `LevelScript`.
    Ref<Block> script;

    // Handed in by the play screen.
    std::string levelPath;
    Ref<WindowA> window;
    Ref<Component> highlightMask;
    /// Indexes into `TheInput::indexedDirections`; empty when the level has none.
    std::vector<std::uint8_t> solution;

    // This try.
    int moves = 0;
    /// One letter per accepted move, with the play screen's undo marks.
    std::string moveList;
    bool usedSolution = false;
    int usedFreezes = 0;
    int usedTiles = 0;

    /// Hint mode: only the solution's step number `currentSolutionStep` is accepted.
    bool solutionDisplayActive = false;
    int currentSolutionStep = 0;
    /// The next input is dropped if it is one of these; either way it empties the list.
    std::vector<Vec3> allowedMoves;
    bool isInputAllowed = true;
    /// Undo keeps the next turn waiting. It has a lock of its own, so that its release cannot lift a script's.
    bool isHeld = false;
    /// Moves come from `inputRecorder`, not from the player.
    bool isReplaying = false;
    /// The board has slid in.
    bool introFinished = true;

    // Requests, served by the next update.
    bool mustRefreshShadows = false;
    bool mustPlayGhostSimulation = false;

    // The state of play.

    bool paused() const { return _paused; }
    /// Either way, drops the queued moves.
    void setPaused(bool paused);
    bool ended() const { return _gameEnded; }
    bool won() const { return _gameFinishedWithWinning; }
    bool isHintAvailable() const { return !solution.empty(); }
    /// The solution's step that hint mode waits for: a step of no move asks for nothing, and is passed over.
    int HintedStep() const;
    bool scriptActive() const;
    bool cutsceneMode() const { return _cutsceneMode; }
    /// Glides last this many times as long.
    float movementTimeScale() const;
    void EnableCutscene(bool enable);

    /// Seconds since the try began, and since the last input; pauses and cutscenes do not count.
    float gameDuration() const;
    float idleTimer() const;
    void ResetIdleTimer();
    void ResetCounters();

    /// Removes the characters; the next update starts the board, which the caller has rebuilt, afresh.
    void Restart();
    void TriggerGameLost();

    // Turns.

    /// The first player within half a cell of `pos`, whatever its state.
    Player* PlayerAt(Vec3 pos) const;
    /// No character of the player's glides, and no box is on its way through a portal. Bots are not waited for.
    bool EverybodyFinishedMoving() const;
    /// Also, no move is waiting to be made or to be reported.
    bool isBetweenTurns() const;
    /// Also, none is queued.
    bool isAtRest() const { return isBetweenTurns() && !input->Peek(); }
    /// A move queued now would be taken in the next turn.
    bool awaitsMove() const { return !_gameEnded && !_paused && isInputAllowed && !isHeld && isAtRest(); }
    bool CanMovePlayers(const InputData& move) const;
    bool MovePlayers(const InputData& move, bool fast);
    /// Adds directions such as "left+up" to `allowedMoves`.
    void AllowMove(std::string_view directions);
    void CheckWinCondition();
    void CheckPlayersOverlapping();

    void FillPlayers();
    /// The template that each of these spawn cells brings out, in their order, or nothing for a cell without one: a
    /// second cell of one child brings out the other child.
    static std::vector<std::string> SpawnedTemplates(std::span<const Spawner* const> spawners);
    /// From the template `forceRes`, or the spawner's own when that is empty.
    void SpawnPlayer(const Spawner& location, std::string_view forceRes);
    void FillFinishingPoints();

    // Stages and the camera.

    int currentStage() const { return _currentStage; }
    void SetStage(int stage) { _currentStage = stage; }
    void ShowStage(int stage, bool show);
    void ShowStageAnim(int stage, bool show);
    Camera* GetGameCamera();
    void CenterCamera(bool anim);
    void SetCameraSize();

    // Effects.

    void DoWinAnimation();
    /// Builds the board up in a wave that spreads from under the characters.
    void ShowCreateTableEffect();
    void ShowDestroyTableEffect() {}
    void ConvertToNewVersion();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    /// A turn must see what the blocks made of the last one.
    bool updatesLast() const override { return true; }

private:
    void FillBlocks();
    void StartLevel();
    void CallGameEnded(bool won);
    bool clocksStopped() const { return _paused || _cutsceneMode; }
    void AdjustClocks(bool wereStopped);

    void TakeTurn();
    void TakeReplayedTurn();
    bool PassesHint(const InputData& move) const;
    bool PassesAllowedMoves(const InputData& move);
    void Accept(const InputData& move);
    Routine MovePlayersCoroutine(InputData move);
    /// Those who stand still bump against the way they were refused.
    Routine RefuseMove(InputData move);
    bool EverybodyIsOnAFinishingPoint() const;

    void PlaceCamera(Vec3 center, bool anim);
    Routine CreateGroundBlock(Ref<Block> block);

    bool _paused = false;
    bool _cutsceneMode = false;
    bool _calledGameStarted = false;
    bool _gameEnded = false;
    bool _gameFinishedWithWinning = false;
    bool _moveIsWaiting = false;
    int _notifyFinishedMoving = 0;
    int _currentStage = 0;

    float _timer = 0;
    float _startTime = 0;
    float _pauseMoment = 0;
    float _lastInputMoment = 0;

    std::vector<Ref<Block>> _blocksToCreate;
    bool _convertedToNewVersion = false;
};

}  // namespace marivole
