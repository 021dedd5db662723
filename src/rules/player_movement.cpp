/*
 * Carries players from cell to cell and decides who may go. A turn has three phases: StartMovement
 * claims the player's own cell, TryToMove notes a target, and CompleteMovement moves or shows a
 * failure. As the last phase compares the targets of all players, everybody has to finish one
 * phase before anybody enters the next. A glide is a tween whose end calls FinishedMoving, which
 * resets the pose, lets go of the box and makes a player fall who has arrived where the board has
 * no item.
 */
#include <algorithm>

#include "board/blocks/movable_box.h"
#include "board/snap_to_grid.h"
#include "host/animation/tween.h"
#include "host/core/strings.h"
#include "host/files/preferences.h"
#include "rules/bots/bot_behaviour.h"
#include "rules/player.h"
#include "rules/the_game.h"
#include "scenery/faders/shader_faders.h"
#include "session/game_events.h"
#include "session/game_session.h"

namespace marivole {
namespace {

/// Everybody waits this long while somebody leans against a box.
constexpr float kPushDelay = 0.15f;
constexpr float kMovingLookLingers = 0.2f;
constexpr float kCatSitsDownAfter = 0.95f;
constexpr float kDyingTimeScale = 3;
/// In cells: two targets closer than this are the same cell.
constexpr float kSameTarget = 0.2f;
constexpr float kAgainstThePush = -0.99f;
constexpr float kNowhereToGo = 0.001f;

constexpr float kCrushedScale = 0.7f;
constexpr float kCrushSeconds = 0.35f;
constexpr float kVanishSeconds = 0.3f;

/// Rounding errors along the other axis must not read as a step.
Vec3 Signs(Vec3 step) {
    // A step of (1.2, 5, 0.0004) becomes (1, 0, 0); height is dropped altogether.
    constexpr float kRoundingError = 1e-3f;
    const auto sign = [](float value) { return std::abs(value) < kRoundingError ? 0 : Sign(value); };
    return {sign(step.x), 0, sign(step.z)};
}

}  // namespace

// Needs a game to be set, and so does everything that asks the board, such as CanMoveTo.
const Blocks& Player::board() const {
    return game->blocks;
}

Block* Player::blockUnderneath() const {
    return board().GroundAt(position());
}

bool Player::isOnTable(Vec3 pos) const {
    return board().ItemAt(pos) != nullptr;
}

Vec3 Player::VectorFrom(const Component& source) const {
    return Signs(position() - source.entity().position());
}

bool Player::isBot() const {
    // Looked up once and then remembered; a BotBehaviour added after the first call goes
    // unnoticed.
    if (!_hasBotBehaviour) _hasBotBehaviour = entity().Get<BotBehaviour>() != nullptr;
    return *_hasBotBehaviour;
}

// Snapping keeps small errors in the position from adding up over many steps.
Vec3 Player::CellToward(Vec3 direction) const {
    return SnapToGrid::Snap(Stepped(position(), direction), false);
}

// lastMove stores the signs of x and z as x and y, so (0, 1) becomes one grid unit along z.
Vec3 Player::lastStep() const {
    return Vec3(lastMove.x, 0, lastMove.y) * GameSession::gridUnit;
}

// In a cutscene the factor is 4, so a step of 0.25 s takes 1 s. TimeScaleOf divides by the same
// value, which keeps walk clips in step.
float Player::glideDuration() const {
    return movementDuration * (game ? game->movementTimeScale() : 1);
}

bool Player::CanMoveTo(Vec3 pos) const {
    const Vec3 fromDir = DirectionTo(pos);
    if (fromDir == Vec3(0)) return false;
    Block* block = board().ItemAt(pos);
    // A cell without an item may be entered; the player then falls in FinishedMoving.
    if (!block) return true;
    // Between two cells a player is found at both, and is not in its own way.
    const Player* ahead = game->PlayerAt(pos);
    // Asks along the whole row: with players at 1 and 2, a step from 0 to 1 needs the first to be
    // able to enter 2, which in turn needs the second to be able to enter 3.
    if (ahead && ahead != this && !ahead->CanMoveTo(Stepped(ahead->position(), fromDir))) return false;
    return block->CanBeWalkedOn(fromDir);
}

bool Player::CanMove(Vec3 direction) const {
    const Vec3 target = CellToward(direction);
    return !IsMoving() && !IsHeldByBot(target) && CanMoveTo(target);
}

/// A bot takes no part in the move, so it makes no room for one, though a box or a portal may shove it. On its way
/// it holds the cell that it leaves as well as the one that it glides into: a child who stepped into either would
/// catch it up on the way, whatever the frame.
bool Player::IsHeldByBot(Vec3 cell) {
    return IsOnTheWayOfBot(cell) || std::ranges::any_of(TheGame::Instance->players, [cell](const Player* bot) {
               return bot->isBot() && !bot->isDead() && bot->_finishedMoving && WithinHalfCell(bot->position(), cell);
           });
}

bool Player::IsOnTheWayOfBot(Vec3 cell) {
    return std::ranges::any_of(TheGame::Instance->players, [cell](const Player* bot) {
        if (!bot->isBot() || bot->isDead() || bot->_finishedMoving) return false;
        // nextPosition is the cell ahead, and taking the last step away gives the one behind: a
        // bot gliding from 2 to 3 holds 3 and 3 - 1 = 2.
        return WithinHalfCell(bot->nextPosition, cell) || WithinHalfCell(bot->nextPosition - bot->lastStep(), cell);
    });
}

// The callback runs in either case, after the glide or immediately if the cell is closed.
// nextPosition is set even when no glide starts.
void Player::MoveTo(Vec3 newPosition, const MoveCallback& onCompleted) {
    standardMovement = true;
    if (CanMoveTo(newPosition)) {
        StartGlide(newPosition, onCompleted);
    } else if (onCompleted) {
        onCompleted(*this);
    }
    nextPosition = newPosition;
}

// The order matters: the avatar must be at the start cell before the walk clip carries it off, the
// step is measured before the position changes, and both _pushedBox and lastMove have to be set
// before PlayGlideAnim reads them.
void Player::StartGlide(Vec3 newPosition, const MoveCallback& onCompleted) {
    SyncAvatarWithPlayer();
    _finishedMoving = false;
    const Vec3 step = Signs(newPosition - position());
    LeanAgainstBoxAt(newPosition, step);
    if (_blendTextures) _blendTextures->SetFactorInterpolated(1, 0);
    _idleTimer = 0;
    GameEvents::Send(kind, GameEvents::EventType::Moving);

    Tween::Move(entity(), newPosition, glideDuration())
        .With(movementInterpolation)
        .After(movementDelay)
        .Then(this, [this, newPosition, onCompleted] {
            // Runs while the player still counts as moving. If the callback kills the player,
            // FinishedMoving returns without touching the death clip.
            if (onCompleted) onCompleted(*this);
            FinishedMoving(newPosition);
        });

    lastMove = {step.x, step.z};
    PlayGlideAnim(step);
}

void Player::LeanAgainstBoxAt(Vec3 cell, Vec3 step) {
    auto* box = board().ItemAt<MovableBox>(cell);
    if (!box) return;
    _pushedBox = box;
    box->PushedByPlayer(this, step);
}

void Player::PlayGlideAnim(Vec3 step) {
    if (_pushedBox && kind != Kind::Bot) {
        // The tween has already taken over the delay, so this affects only the clip: the child
        // starts leaning immediately while the glide still waits.
        movementDelay = 0;
        SetPushAnim(position() + step);
    } else if (!isTeleporting) {
        PlayWalk();
    }
}

void Player::MoveToFast(Vec3 newPosition, const MoveCallback& onCompleted) {
    const bool allowed = CanMoveTo(newPosition);
    // Measured before the jump, because afterwards the difference would be zero.
    const Vec3 step = Signs(newPosition - position());
    if (allowed) {
        _finishedMoving = true;
        setPosition(newPosition);
    }
    if (onCompleted) onCompleted(*this);
    if (!allowed) return;
    FinishedMoving(newPosition);
    lastMove = {step.x, step.z};
}

void Player::Move(Vec3 direction) {
    if (!IsMoving()) MoveTo(CellToward(direction));
}

void Player::MoveOnDirection(Vec3 dir, bool checkAvail) {
    const Vec3 target = Stepped(position(), dir);
    // Even without the check MoveTo refuses a closed cell, though it still records the target in
    // nextPosition.
    if (!checkAvail || CanMoveTo(target)) MoveTo(target);
}

void Player::FinishedMoving(Vec3 newPosition) {
    if (_isDieing) return;
    if (_blendTextures) _blendTextures->SetFactorInterpolated(0, kMovingLookLingers);
    ResetIdleEventTime();
    if (Contains(_currentAnimationName, "pushing")) {
        DoPushAnimOutro(_currentAnimationName);
    } else {
        ResetPose();
    }
    if (kind == Kind::Bot) {
        // Replaces the random wait set by ResetIdleEventTime above, so it has to stay below that
        // call. The tick of 0 makes the next idle event the one in which the cat sits down.
        _idleEventTime = kCatSitsDownAfter;
        _idleTick = 0;
    }
    if (_pushedBox) _pushedBox->PushedByPlayer(nullptr, Vec3(0));
    _pushedBox = nullptr;
    _finishedMoving = true;
    if (!isOnTable(newPosition)) Die(DieMode::Falling);
}

void Player::CancelMoving() {
    Tween::CancelAndComplete(entity());
}

void Player::StartMovement() {
    // A player who tries nothing still claims its own cell, which IsMoveRefused compares with the
    // targets of the others.
    _futurePosition = position();
    _aMovementWasTried = false;
}

void Player::TryToMove(Vec3 direction) {
    if (IsMoving()) return;
    const Vec3 target = CellToward(direction);
    movementDelay = board().ItemAt<MovableBox>(target) ? kPushDelay : 0;
    // If the way is closed, the target remains the player's own cell, and CompleteMovement
    // recognises the failure by that.
    if (!IsHeldByBot(target) && CanMoveTo(target)) _futurePosition = target;
    _movementTried = direction;
    _aMovementWasTried = true;
}

// Returns true for any attempt that was not refused, even one that ended in the player's own cell
// and showed a failure.
bool Player::CompleteMovement(bool fast) {
    const bool moves = _aMovementWasTried && !IsMoveRefused();
    if (moves) {
        // Must be computed before moving, since MoveToFast changes the position at once.
        const bool hasNowhereToGo = glm::distance(position(), _futurePosition) <= kNowhereToGo;
        fast ? MoveToFast(_futurePosition) : MoveTo(_futurePosition);
        if (hasNowhereToGo) DoMovementFailed(_movementTried);
    } else if (_aMovementWasTried) {
        DoMovementFailed(_movementTried);
    }
    _aMovementWasTried = false;
    outsidePushVector = Vec3(0);
    return moves;
}

// Refuses a step straight against an outside push: for unit vectors (1, 0, 0) and (-1, 0, 0) the
// dot product is -1, below -0.99, while a sideways step gives 0. Two players with the same target
// are both refused.
bool Player::IsMoveRefused() const {
    const auto wantsTheSameCell = [this](const Player* player) {
        return player != this &&
               PlanarDistance(player->_futurePosition, _futurePosition) < kSameTarget * GameSession::gridUnit;
    };
    return glm::dot(outsidePushVector, _movementTried) < kAgainstThePush ||
           std::ranges::any_of(game->players, wantsTheSameCell);
}

void Player::DoMovementFailed(Vec3 dir) {
    if (dir.x != 0) {
        SetAnim(dir.x < 0 ? "09.hit left" : "08.hit right", false, 1);
    } else {
        SetAnim(dir.z < 0 ? "07.hit down left" : "06.hit up left", false, 1);
    }
    GameEvents::Send(kind, GameEvents::EventType::HitBox);
}

bool Player::CanPushPlayersFromPos(Vec3 pos) const {
    // Out of a portal, a child would catch up a gliding bot in either cell of its step, as one who walked would.
    const auto intoAGlidingBot = [this](Vec3 cell) { return !isBot() && IsOnTheWayOfBot(cell); };
    if (intoAGlidingBot(pos)) return false;
    // Follows the row of players in the direction of the last move, each needing the next cell.
    // Someone who has not moved yet has no direction to push in, so the loop ends at once.
    for (const Player* ahead; (ahead = game->PlayerAt(pos)) && lastMove != Vec2(0);) {
        pos += lastStep();
        if (intoAGlidingBot(pos) || !ahead->CanMoveTo(pos)) return false;
    }
    return true;
}

// Shoves the nearest player first. Its MoveTo relies on CanMoveTo to find that those further on
// can make room, and the loop then moves them in turn.
void Player::PushPlayersFromPos(Vec3 pos) const {
    for (Player* ahead; (ahead = game->PlayerAt(pos)) && lastMove != Vec2(0);) {
        pos += lastStep();
        ahead->MoveTo(pos);
    }
}

void Player::Die(DieMode mode) {
    if (_isDieing) return;
    isTeleporting = false;
    // Unlike CancelMoving, this does not ask for completion, so the interrupted step is not
    // treated as an arrival.
    Tween::Cancel(entity());
    // Set before SetAnim, which therefore subscribes no follow-up to the death clip. It also turns
    // a second call into a no-op.
    _isDieing = true;
    for (DissolveTexture* dissolve : entity().FindAllBelow<DissolveTexture>()) dissolve->SetFrom(1, 0);
    // With an avatar the figure no longer hangs below this entity, so scaling the entity would not
    // show.
    if (!_playerAvatar) ShrinkAway(mode);
    ResetPose();
    SetAnim(_isFacingLeft ? "22.white dying left" : "23.white dying right", false, kDyingTimeScale);

    // The death of a bot does not lose the level.
    if (!isBot()) game->TriggerGameLost();
    GameEvents::Send(kind, GameEvents::EventType::Fall);
    _isDead = true;
    if (mode == DieMode::Falling && Preferences::GetInt(kFirstFallOffTheBoard) == 0) {
        Preferences::SetInt(kFirstFallOffTheBoard, 1);
    }
}

void Player::ShrinkAway(DieMode mode) {
    if (mode == DieMode::Trap) Tween::Scale(entity(), Vec3(kCrushedScale), kCrushSeconds).With(Ease::OutBack);
    if (mode != DieMode::Overlap) Tween::Scale(entity(), kShrunk, kVanishSeconds).With(Ease::InBack);
}

}  // namespace marivole
