/*
 * Runs a level from spawning to its win or loss. The first update that is not paused gathers the
 * blocks, spawns the players and calls the blocks' start hooks; later ones take a turn whenever
 * everybody has stopped moving. Restart only clears the state, so the following update starts the
 * level anew. Game and idle time are differences between moments of real time, which AdjustClocks
 * shifts after each standstill.
 */
#include "rules/the_game.h"

#include <algorithm>

#include "board/blocks/finishing_point.h"
#include "board/blocks/spawner.h"
#include "board/level_root.h"
#include "board/looks/block_shadow.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/core/time.h"
#include "host/graphics/camera.h"
#include "host/scene/scene.h"
#include "host/scene/templates.h"
#include "rules/ghosts_simulation.h"
#include "rules/level_script.h"
#include "session/game_events.h"

namespace marivole {
namespace {

constexpr float kCutsceneSlowness = 4;
constexpr int kSeedPerSecond = 123;

/// The ground cells first, then the items.
template <class Hook>
void CallOnAll(const Blocks& blocks, Hook hook) {
    for (const auto* list : {&blocks.ground, &blocks.items}) {
        // Walks over a copy, so a hook may add or remove blocks without upsetting the loop.
        for (Block* block : std::vector(*list)) {
            if (block) hook(*block);
        }
    }
}

/// Two spawn cells of one child make a boy and a girl.
std::string OtherChild(const std::string& name) {
    return name == "Player" ? "PlayerGirl" : name == "PlayerGirl" ? "Player" : name;
}

}  // namespace

void TheGame::OnCreate() {
    Instance = this;
    input = &entity().GetOrAdd<TheInput>();
}

void TheGame::OnStart() {
    OnGameRestarted();
    ghostsSimulation = GhostsSimulation::Create(entity());
    ResetIdleTimer();
    GetGameCamera();
    FillBlocks();
}

void TheGame::OnUpdate() {
    if (_paused || _gameFinishedWithWinning) return;
    if (!_calledGameStarted) StartLevel();
    // The request stays pending until a simulation that is already playing has ended.
    if (mustPlayGhostSimulation && ghostsSimulation && !ghostsSimulation->IsPlaying()) {
        ghostsSimulation->PlaySimulation();
        mustPlayGhostSimulation = false;
    }
    _timer += Time::delta();
    CheckPlayersOverlapping();
    // Tested again because the overlap check just above can end the game.
    if (_gameEnded) return;
    if (EverybodyFinishedMoving()) isReplaying ? TakeReplayedTurn() : TakeTurn();
    if (mustRefreshShadows) {
        BlockShadow::RefreshShadows();
        mustRefreshShadows = false;
    }
}

void TheGame::FillBlocks() {
    Entity* root = entity().parent();
    // The scene is searched only if this entity has no parent. If neither yields a root, the
    // blocks are not filled but still get their owner.
    if (const LevelRoot* level = root ? nullptr : Scene::Find<LevelRoot>()) root = &level->entity();
    if (root) blocks.Fill(*root);
    blocks.SetGameOwner(this);
}

void TheGame::StartLevel() {
    FillBlocks();
    const auto found = std::ranges::find_if(
        blocks.items, [](const Block* block) { return dynamic_cast<const LevelScript*>(block) != nullptr; });
    script = found == blocks.items.end() ? nullptr : found->get();
    FillPlayers();
    FillFinishingPoints();
    // Three separate passes: every block has finished its pre-start before the first one hears
    // that the game started. Players and finishing points are already in place by then.
    for (const auto hook : {&Block::OnGamePreStart, &Block::OnGameStarted, &Block::OnGamePostStart}) {
        CallOnAll(blocks, std::mem_fn(hook));
    }
    for (const Player* player : players) GameEvents::Send(player->kind, GameEvents::EventType::Spawned);

    _calledGameStarted = true;
    // Only whole seconds count, so 12.7 gives 12 * 123 = 1476, and two starts within the same
    // second get the same sequence. The start hooks above run before this seed is set.
    Random::Seed(static_cast<std::int64_t>(Time::real()) * kSeedPerSecond);
    mustRefreshShadows = false;
    if (gameCamera && gameCamera == Camera::main()) CenterCamera(false);
    OnGameStarted();
}

void TheGame::FillPlayers() {
    players.clear();
    const std::vector<Spawner*> found = blocks.GetBlocksOfType<Spawner>();
    const std::vector<const Spawner*> spawners(found.begin(), found.end());
    // Names are settled over the spawners of all stages, before the current stage is filtered out;
    // a double in another stage therefore still changes a name here.
    const std::vector<std::string> names = SpawnedTemplates(spawners);
    for (size_t i = 0; i < spawners.size(); ++i) {
        if (!names[i].empty() && names[i] != "PlayerBot" && spawners[i]->stage == _currentStage) {
            SpawnPlayer(*spawners[i], names[i]);
        }
    }
}

std::vector<std::string> TheGame::SpawnedTemplates(std::span<const Spawner* const> spawners) {
    std::vector<std::string> names;
    std::vector<std::string> used;
    for (const Spawner* spawner : spawners) {
        std::string name = spawner->playerToSpawn ? spawner->playerToSpawn->name : "";
        // Two spawners of "Player" yield "Player" and "PlayerGirl". An empty name is kept in the
        // result, since FillPlayers matches names and spawners by index.
        if (!name.empty() && std::ranges::find(used, name) != used.end()) name = OtherChild(name);
        if (!name.empty()) used.push_back(name);
        names.push_back(std::move(name));
    }
    return names;
}

void TheGame::SpawnPlayer(const Spawner& location, std::string_view forceRes) {
    const Entity* original = forceRes.empty() ? location.playerToSpawn.get() : Templates::Find(forceRes);
    if (!original || !original->Get<Player>()) return;
    Player& player = Instantiate(*original->Get<Player>());
    players.emplace_back(&player);
    // Two players of one kind must remain distinguishable, so the second becomes the girl whatever
    // its template says.
    if (players.size() == 2 && players.front()->kind == player.kind) player.kind = Player::Kind::Girl;
    player.game = this;

    Entity& body = player.entity();
    body.setPosition(location.entity().localPosition());
    body.setRotation(kNoRotation);
    body.SetParent(entity().parent());
    // The name comes from the spawner's own template, even if forceRes chose a different one.
    if (location.playerToSpawn) body.name = location.playerToSpawn->name;
    body.SetLayerBelow(Layers::Named("Game"));
}

void TheGame::FillFinishingPoints() {
    const std::vector<FinishingPoint*> found = blocks.GetBlocksOfType<FinishingPoint>();
    finishingPoints.assign(found.begin(), found.end());
}

void TheGame::Restart() {
    setPaused(false);
    ResetCounters();
    // The list is emptied before the first player is destroyed, so nobody can reach a destroyed
    // one through it.
    for (const Player* player : std::exchange(players, {})) player->entity().Destroy();
    _gameEnded = _gameFinishedWithWinning = _calledGameStarted = false;

    // A move or a notice of the last try must not be counted in this one.
    StopRoutines();
    _moveIsWaiting = false;
    _notifyFinishedMoving = 0;
    OnGameRestarted();
}

void TheGame::CheckWinCondition() {
    _gameFinishedWithWinning = false;
    if (!EverybodyIsOnAFinishingPoint()) return;
    CallGameEnded(true);
    OnEverybodyFinishedMoving();
    _gameFinishedWithWinning = true;
    isReplaying = false;
    for (Player* player : players) player->CancelMoving();
    // Completing the last glides may let a child fall, and TriggerGameLost has then already ended
    // the level; the steps for a win are skipped.
    if (_gameEnded) return;

    if (ghostsSimulation) ghostsSimulation->StopSimulation();
    _gameEnded = true;
    OnGameEnded(true);
    DoWinAnimation();
    setPaused(true);
}

bool TheGame::EverybodyIsOnAFinishingPoint() const {
    // Only a bot can be dead while the level goes on, and a dead one has no flower to reach.
    return !finishingPoints.empty() && !players.empty() && std::ranges::all_of(players, [this](const Player* player) {
        const auto* point = blocks.ItemAt<FinishingPoint>(player->position());
        return player->isDead() || (point && point->state != Block::BlockState::State_Off);
    });
}

void TheGame::TriggerGameLost() {
    Log::Info("GAME OVER !!!");
    setPaused(true);
    if (_gameEnded) return;
    // Set before the hooks run, so a second death caused by one of them stops at the check above.
    _gameEnded = true;
    CallGameEnded(false);
    OnGameEnded(false);
    isReplaying = false;
}

void TheGame::CallGameEnded(bool won) {
    CallOnAll(blocks, [won](Block& block) { block.OnGameEnded(won); });
}

bool TheGame::scriptActive() const {
    const auto* story = dynamic_cast<const LevelScript*>(script.get());
    return story && story->scriptActive();
}

void TheGame::setPaused(bool paused) {
    // Input is dropped even if the pause state stays the same.
    input->Clear();
    if (paused == _paused) return;
    const bool clocksWereStopped = clocksStopped();
    _paused = paused;
    AdjustClocks(clocksWereStopped);
    if (ghostsSimulation) paused ? ghostsSimulation->PauseSimulation() : ghostsSimulation->ResumeSimulation();
}

void TheGame::EnableCutscene(bool enable) {
    const bool clocksWereStopped = clocksStopped();
    _cutsceneMode = enable;
    isInputAllowed = !enable;
    input->Clear();
    AdjustClocks(clocksWereStopped);
}

// A pause within a cutscene, or an end without a beginning, must not shift the clocks a second time.
void TheGame::AdjustClocks(bool wereStopped) {
    if (clocksStopped() == wereStopped) return;
    if (wereStopped) {
        // With a start at 10, a stop at 50 and a resumption at 65, the standstill is 15 and the
        // start moves to 25: the game has lasted 65 - 25 = 40, as it had when it stopped.
        const float standstill = Time::real() - _pauseMoment;
        _startTime += standstill;
        _lastInputMoment += standstill;
    } else {
        _pauseMoment = Time::real();
    }
}

float TheGame::movementTimeScale() const {
    return _cutsceneMode ? kCutsceneSlowness : 1;
}

float TheGame::gameDuration() const {
    return Time::real() - _startTime;
}

float TheGame::idleTimer() const {
    return Time::real() - _lastInputMoment;
}

void TheGame::ResetIdleTimer() {
    // During a standstill the reset must use the moment of the stop, because AdjustClocks will add
    // the whole standstill later. Stopped at 50 and resumed at 65, this gives 50 + 15 = 65 and an
    // idle time of 0; a reset to the real time of 60 would end at 75, in the future.
    _lastInputMoment = clocksStopped() ? _pauseMoment : Time::real();
}

void TheGame::ResetCounters() {
    moveList.clear();
    moves = usedFreezes = usedTiles = 0;
    usedSolution = false;
    // _pauseMoment is included in case the clocks are still stopped, so that only the standstill
    // from now on is added to the fresh start.
    _startTime = _lastInputMoment = _pauseMoment = Time::real();
}

}  // namespace marivole
