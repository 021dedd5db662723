/*
 * Runs the turns, from a queued input to the step the characters make. `TakeTurn` first reports
 * the last move as finished and checks for a win, and only then pops an input, which is dropped,
 * accepted or refused. An accepted move is counted and recorded at once but made a frame later;
 * until then `_moveIsWaiting` holds back the next turn. A replay bypasses these checks and hands
 * recorded moves straight to `MovePlayers`.
 */
#include <algorithm>

#include "board/blocks/movable_box.h"
#include "host/core/log.h"
#include "host/core/strings.h"
#include "rules/the_game.h"
#include "session/game_events.h"
#include "session/game_session.h"

namespace marivole {
namespace {

/// In cells.
constexpr float kOverlapDistance = 0.1f;

bool IsInTransit(const Block* block) {
    // A box that is switched off must not keep the turn waiting.
    if (!block || block->blockType != Block::BlockType::MovableBox || !block->entity().active()) return false;
    const auto* box = dynamic_cast<const MovableBox*>(block);
    return box && box->IsInTransit();
}

}  // namespace

Player* TheGame::PlayerAt(Vec3 pos) const {
    // A dead bot's body stays on the board until the next try, but nobody stands there any more.
    const auto found = std::ranges::find_if(
        players, [pos](const Player* player) { return !player->isDead() && WithinHalfCell(player->position(), pos); });
    return found == players.end() ? nullptr : found->get();
}

bool TheGame::EverybodyFinishedMoving() const {
    const auto isAwaited = [](const Player* player) { return player->isControlledByPlayer() && player->IsMoving(); };
    return std::ranges::none_of(players, isAwaited) && std::ranges::none_of(blocks.items, IsInTransit);
}

bool TheGame::isBetweenTurns() const {
    return _calledGameStarted && !_moveIsWaiting && _notifyFinishedMoving == 0 && EverybodyFinishedMoving();
}

void TheGame::TakeTurn() {
    if (_moveIsWaiting) return;
    if (_notifyFinishedMoving > 0) {
        --_notifyFinishedMoving;
        OnEverybodyFinishedMoving();
    }
    // Returning before the pop leaves the moves in the queue while input is barred.
    if (_notifyFinishedMoving > 0 || !isInputAllowed || isHeld) return;
    // A raft or a shove may carry the children onto the finishes before anybody swipes; the level is won by moves.
    if (moves > 0) CheckWinCondition();
    if (_gameEnded) return;

    const std::optional<InputData> move = input->Pop();
    if (!move) return;
    ResetIdleTimer();
    // The order matters: a move that fails the hint leaves `allowedMoves` untouched, because the
    // second check, which empties the list, is then not reached.
    if (!PassesHint(*move) || !PassesAllowedMoves(*move)) return;
    if (CanMovePlayers(*move)) {
        Accept(*move);
    } else {
        Run(RefuseMove(*move));
    }
}

void TheGame::TakeReplayedTurn() {
    std::deque<InputEvent>& queue = inputRecorder.replayQueue;
    // Recorded times come from `_timer` as well, so each move waits for its moment. `Accept` is
    // not used here, since it would append the move to the very queue being played.
    if (queue.empty() || queue.front().time > _timer) return;
    const InputData move = queue.front().data;
    queue.pop_front();
    MovePlayers(move, false);
}

int TheGame::HintedStep() const {
    // With the solution {3, 0, 2} and `currentSolutionStep` at 1, the result is 2. If only zeros
    // are left it is the solution's length, so a caller must check it before indexing.
    int step = currentSolutionStep;
    while (step < std::ssize(solution) && solution[static_cast<size_t>(step)] == 0) ++step;
    return step;
}

bool TheGame::PassesHint(const InputData& move) const {
    const int step = HintedStep();
    if (!solutionDisplayActive || step >= std::ssize(solution)) return true;
    const Vec3 expected = TheInput::indexedDirections.at(solution.at(static_cast<size_t>(step)));
    const bool allowed = Same(expected, move.data);
    Log::Info("current allowed dir is {}, user went {} allowed: {}", ToText(expected), ToText(move.data),
              ToText(allowed));
    return allowed;
}

bool TheGame::PassesAllowedMoves(const InputData& move) {
    const std::vector<Vec3> listed = std::exchange(allowedMoves, {});
    return std::ranges::none_of(listed, [&move](Vec3 direction) { return Same(direction, move.data); });
}

void TheGame::AllowMove(std::string_view directions) {
    for (const std::string& word : Split(directions, '+')) {
        if (const std::optional<Vec3> direction = TheInput::DirectionNamed(word)) allowedMoves.push_back(*direction);
    }
}

bool TheGame::CanMovePlayers(const InputData& move) const {
    const auto canMove = [&move](const Player* p) { return p->isControlledByPlayer() && p->CanMove(move.data); };
    // A lone character is not asked: its move is accepted and counted even if it cannot go that
    // way. Among several, one that can move is enough.
    return players.size() < 2 || std::ranges::any_of(players, canMove);
}

void TheGame::Accept(const InputData& move) {
    inputRecorder.replayQueue.push_back({_timer, move});
    ++moves;
    moveList += TheInput::GetDirectionChar(move.data);
    if (solutionDisplayActive) currentSolutionStep = HintedStep() + 1;
    // Set before the event, so that a listener asking `isBetweenTurns` already gets false.
    _moveIsWaiting = true;
    OnPlayersStartToMove();
    Run(MovePlayersCoroutine(move));
    GameEvents::Send(GameEvents::EventType::Swipe);
}

Routine TheGame::MovePlayersCoroutine(InputData move) {
    co_await NextFrame();
    MovePlayers(move, false);
    // No wait lies between this line and the next, so `isBetweenTurns` stays false until the move
    // has been reported.
    _moveIsWaiting = false;
    ++_notifyFinishedMoving;
}

// The board may have changed in that frame, and a move that was not counted must not be made then.
Routine TheGame::RefuseMove(InputData move) {
    co_await NextFrame();
    for (Player* player : players) {
        if (player->isControlledByPlayer() && !player->IsMoving()) player->DoMovementFailed(move.data);
    }
}

bool TheGame::MovePlayers(const InputData& move, bool fast) {
    if (move.type != InputData::InputDataType::Movement) return false;
    std::vector<Player*> movers;
    std::ranges::copy_if(players, std::back_inserter(movers),
                         [](const Player* p) { return p->isControlledByPlayer(); });

    // All movers are started before the first one tries, and the common delay is known only when
    // all have tried. With delays of 0 and 0.2, both end up with 0.2 and set off together.
    for (Player* player : movers) player->StartMovement();
    float longestDelay = 0;
    for (Player* player : movers) {
        player->TryToMove(move.data);
        longestDelay = std::max(longestDelay, player->movementDelay);
    }
    bool anyMoved = false;
    for (Player* player : movers) {
        player->movementDelay = longestDelay;
        // `|=` calls `CompleteMovement` for each mover; `||` would leave out those after the first
        // that moved.
        anyMoved |= player->CompleteMovement(fast);
    }
    return anyMoved;
}

void TheGame::CheckPlayersOverlapping() {
    float closest = kOverlapDistance * GameSession::gridUnit;
    std::array<Player*, 2> pair{};
    for (size_t i = 0; i < players.size(); ++i) {
        for (size_t j = i + 1; j < players.size(); ++j) {
            if (players[i]->isDead() || players[j]->isDead()) continue;
            const float distance = players[i]->DistanceTo3D(*players[j]);
            // The limit shrinks with each closer pair, so one call settles only the closest one.
            if (distance >= closest) continue;
            closest = distance;
            pair = {players[i], players[j]};
        }
    }
    if (!pair[0]) return;
    // A bot in the pair dies, and a player's character that meets one survives. Two bots both die;
    // of two characters of the player's only the first does, which is enough to lose the level.
    if (pair[0]->isBot() || !pair[1]->isBot()) pair[0]->Die(Player::DieMode::Overlap);
    if (pair[1]->isBot()) pair[1]->Die(Player::DieMode::Overlap);
}

}  // namespace marivole
