/*
 * Walks a character along a waypoint path, one step per run of a timer. Reset picks the path and
 * the end to start from; OnUpdate counts the timer down and calls TryToStep, which picks a
 * direction and hands an allowed move to the player. When that move or a teleport ends,
 * OnMovementCompleted advances the target point if it was reached and sets the timer again.
 */
#include "rules/bots/bot_patrol.h"

#include <algorithm>

#include "board/blocks/movable_box.h"
#include "board/grid.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/core/time.h"
#include "rules/bots/ai_waypoints.h"
#include "rules/the_game.h"
#include "session/game_session.h"

namespace marivole {
namespace {

// In cells.
constexpr float kShyDistance = 1.1f;
constexpr float kFarthestPath = 5;

// In world units.
constexpr float kShortestWish = 0.5f;
// Compared with a squared length, so a point counts as reached within about 0.32 units.
constexpr float kArrivedSquared = 0.1f;

constexpr float kRetrySeconds = 0.1f;
/// Away from a character too close, the wish is stretched so that a small offset along an axis still counts.
constexpr float kFleeScale = 2;

/// A box that a child pushes there, or that glides there out of a portal, takes the cell, though it is still on its
/// way; so does each box of the row that it carries along.
bool ABoxHeadsFor(const Blocks& board, Vec3 cell) {
    return std::ranges::any_of(board.GetBlocksOfType<MovableBox>(), [cell](const MovableBox* box) {
        return box->entity().active() && box->IsHeadingFor(cell);
    });
}

}  // namespace

void BotPatrol::OnStart() {
    _player = entity().Get<Player>();
    _prevIsTeleporting = _player->isTeleporting;
    Reset();
}

void BotPatrol::Reset() {
    _pathToFollow = getClosestPath();
    // A bot that already stands at the chosen end is sent on to the next point at once.
    if (_pathToFollow) IncreaseIndexEventually();
}

void BotPatrol::OnUpdate() {
    if (!_pathToFollow || _player->isDead() || TheGame::Instance->paused()) return;
    // The exchange stores the new state and yields the old one, so this holds only in the update
    // that first sees the teleport over. It must run before the return below, which would
    // otherwise hide the change.
    if (std::exchange(_prevIsTeleporting, _player->isTeleporting) && !_player->isTeleporting) OnMovementCompleted();
    if (_player->isTeleporting || _timeToMove <= 0) return;
    _timeToMove -= Time::delta();
    if (_timeToMove <= 0) TryToStep();
}

Vec3 BotPatrol::currentPoint() const {
    return AtHeight(_pathToFollow->points[static_cast<size_t>(_targetPointIndex)], entity().position().y);
}

Player* BotPatrol::PlayerNear(Vec3 pos) {
    const auto& players = TheGame::Instance->players;
    // Gives the first match in the list, not the nearest. At 1.1 cells, a character one cell away
    // counts and one 1.5 cells away does not.
    const auto found = std::ranges::find_if(players, [pos](const Player* player) {
        return player->isControlledByPlayer() && player->DistanceTo(pos) < kShyDistance * GameSession::gridUnit;
    });
    return found == players.end() ? nullptr : found->get();
}

AIWaypoints* BotPatrol::getClosestPath() {
    if (!TheGame::Instance) return nullptr;
    // Going back and forth needs two points: with one, turning round would take the index to -1.
    const int fewestPoints = type == PatrolType::BackAndForth ? 2 : 1;
    AIWaypoints* closest = nullptr;
    // The starting value is also the limit: when both ends of every path are 5 cells away or more,
    // the result is null and the bot stays idle.
    float shortest = kFarthestPath * GameSession::gridUnit;
    for (AIWaypoints* path : TheGame::Instance->blocks.GetBlocksOfType<AIWaypoints>()) {
        path->UpdatePoints();
        const int count = static_cast<int>(path->points.size());
        if (count < fewestPoints) continue;
        // Both ends compete, and the nearer one sets the target and direction as well. With four
        // points the choices are index 0 going up and index 3 going down, so a loop may run
        // backwards. On a tie the earlier candidate stays.
        for (const auto& [end, direction] : {std::pair(0, 1), std::pair(count - 1, -1)}) {
            const float distance = PlanarDistance(entity().position(), path->points[static_cast<size_t>(end)]);
            if (distance >= shortest) continue;
            shortest = distance;
            closest = path;
            _targetPointIndex = end;
            _patrolDirection = direction;
        }
    }
    return closest;
}

std::optional<Vec3> BotPatrol::ChooseDirection() const {
    const Vec3 here = _player->position();
    const Player* tooClose = avoidOtherPlayers ? PlayerNear(here) : nullptr;
    // Shying away takes precedence over the path. An offset of 0.3 doubles to 0.6 and passes
    // kShortestWish, which 0.3 alone would not.
    const Vec3 wish = tooClose ? (here - tooClose->position()) * kFleeScale : currentPoint() - here;
    const bool zFirst = randomizePath && Random::Int(0, 100) % 2 == 1;
    for (const Vec3 axis : {zFirst ? kForward : kRight, zFirst ? kRight : kForward}) {
        const float along = glm::dot(wish, axis);
        // A wish of -3 along the axis gives one step against it. An axis with too little left to
        // go gives way to the other.
        if (std::abs(along) >= kShortestWish) return axis * Sign(along);
    }
    return std::nullopt;
}

void BotPatrol::TryToStep() {
    const std::optional<Vec3> direction = ChooseDirection();
    // The timer stays at or below 0, so the bot rests. This is how a OneTime path ends once its
    // last point is reached.
    if (!direction) return;
    const Vec3 target = Stepped(_player->position(), *direction);
    if (_player->CanMoveTo(target) && _player->isOnTable(target) && !closeToPlayer(target) &&
        !ABoxHeadsFor(TheGame::Instance->blocks, target)) {
        // The timer stays run down during the move, which keeps OnUpdate from starting another
        // step until the callback sets it.
        _player->MoveTo(target, [this](Player&) { OnMovementCompleted(); });
    } else {
        // The next try chooses the direction afresh, so a random order of axes can lead round an
        // obstacle.
        _timeToMove = kRetrySeconds;
    }
}

void BotPatrol::OnMovementCompleted() {
    if (!_pathToFollow) return;
    const int reached = _targetPointIndex;
    IncreaseIndexEventually();
    _timeToMove = durationBetweenMoves;
    // A changed index means that a point was reached, and the delay is that point's, not the next
    // one's: 0.5 between moves and a delay of 2 make 2.5 seconds.
    if (_targetPointIndex != reached) _timeToMove += _pathToFollow->delays[static_cast<size_t>(reached)];
    Log::Info("Follow point{}", _targetPointIndex);
}

void BotPatrol::IncreaseIndexEventually() {
    if (SquaredLength(currentPoint() - entity().position()) >= kArrivedSquared) return;
    const int count = static_cast<int>(_pathToFollow->points.size());
    const int next = _targetPointIndex + _patrolDirection;
    if (next >= 0 && next < count) {
        _targetPointIndex = next;
    } else if (type == PatrolType::Loop) {
        // Adding the count keeps the remainder from being negative: with four points, -1 becomes 3
        // and 4 becomes 0.
        _targetPointIndex = (next + count) % count;
    } else if (type == PatrolType::BackAndForth) {
        // With four points, going up from index 3 turns round to 2, so the end is not targeted
        // twice.
        _patrolDirection = -_patrolDirection;
        _targetPointIndex += _patrolDirection;
    }
}

}  // namespace marivole
