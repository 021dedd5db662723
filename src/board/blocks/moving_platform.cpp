/*
 * Shuttles a platform between the two ends of a path measured from its initial position. Each
 * active update measures the path, reacts to what lies ahead and then interpolates along the
 * current leg; an even step count means outbound, an odd one the way back. A passenger noted
 * during the update is drawn towards the centre in OnLateUpdate, once the platform has its new
 * place. Reset returns to the first leg and has no effect before OnStart.
 */
#include "board/blocks/moving_platform.h"

#include "board/blocks/movable_box.h"
#include "board/snap_to_grid.h"
#include "host/animation/tween.h"
#include "host/core/time.h"
#include "rules/the_game.h"

namespace marivole {
namespace {

constexpr float kBoardingDistance = 0.9f * GameSession::gridUnit;
/// The cosine of how far off its axis a point may lie.
constexpr float kOnAxis = 0.995f;

bool IsBox(const Block* block) {
    return dynamic_cast<const MovableBox*>(block) != nullptr;
}

}  // namespace

void MovingPlatform2::WriteSignificantInfo(BinaryWriter& bw) {
    Block::WriteSignificantInfo(bw);
    WriteSignificantValue(bw, "range", range);
    WriteSignificantValue(bw, "duration", movementDuration);
}

void MovingPlatform2::ReadSignificantInfo(BinaryReader& br) {
    Block::ReadSignificantInfo(br);
    range = ReadSignificantValueFloat(br, "range");
    movementDuration = ReadSignificantValueFloat(br, "duration");
}

void MovingPlatform2::OnStart() {
    Block::OnStart();
    // Taken once at the start, so a later change of `navigable` does not turn a carrier into a
    // pusher.
    _stickyOnY = navigable;
    _climbUpTimer = climbUpDuration;
    OnPlayerHit.Clear();
    OnPlayerLeft.Clear();
    OnPlayerHit.Subscribe(this, [this](Player& p) {
        if (!navigable) p.CancelMoving();
    });
    // Reset returns at once unless this is set.
    _wasStarted = true;
    Reset(true);
}

void MovingPlatform2::Reset(bool resetPos) {
    if (!_wasStarted) return;
    if (resetPos) {
        SnapToGrid::SnapToGround(*this);
        _initialPosition = position();
    }
    // Equal to the current position, so no direction of travel is seen until the platform has
    // really moved.
    _previousPosition = _initialPosition;
    _movingStep = 0;
    _playerOnTop = nullptr;
    setPosition(_initialPosition);
    MeasurePath();
    Move();
}

// A quarter turn leaves a rounding error on the other axis, which would set a passenger a hair off the grid.
Vec3 MovingPlatform2::pathDirection() const {
    const Vec3 direction = entity().localRotation() * kForward;
    return Same(direction, glm::round(direction)) ? glm::round(direction) : direction;
}

void MovingPlatform2::MeasurePath() {
    _startPosition = _initialPosition;
    _endPosition = Stepped(_initialPosition, pathDirection(), range);
}

void MovingPlatform2::Move() {
    entity().GetOrAdd<SnapToGrid>().setEnabled(false);
    // The ends are copied, so measuring the path again does not disturb a leg under way.
    _movingStart = isOutbound() ? _startPosition : _endPosition;
    _movingEnd = isOutbound() ? _endPosition : _startPosition;
    _moveTimer = 0;
}

Vec3 MovingPlatform2::heading() const {
    // A negative range puts the far end behind the start: with range -2 the outbound leg runs
    // against the path direction and the way back along it.
    return isOutbound() == (range >= 0) ? pathDirection() : -pathDirection();
}

bool MovingPlatform2::PointInRange(Vec3 p) const {
    const Vec3 way = Planar(p - origin());
    const float reach = (range + 0.5f) * GameSession::gridUnit;
    // The cosine allows about 5.7 degrees off the axis. With range 3 and a grid unit of 1 the
    // reach is 3.5, which takes in the whole last cell. The origin itself has no direction and
    // fails.
    return glm::dot(pathDirection(), Normalized(way)) >= kOnAxis && glm::length(way) <= reach;
}

void MovingPlatform2::OnUpdate() {
    Block::OnUpdate();
    // A positive duration also keeps the divisions by the leg's duration valid.
    if (!behaviourActive || movementDuration <= 0) return;
    MeasurePath();
    _playerOnTop = nullptr;
    if (TheGame::Instance && (range != 0 || _stickyOnY)) MeetWhatIsAhead(*TheGame::Instance);
    AdvanceAlongLeg();
}

void MovingPlatform2::MeetWhatIsAhead(const TheGame& controller) {
    // The direction comes from the step taken since the last look, not from the planned leg.
    const Vec3 dir = Normalized(position() - std::exchange(_previousPosition, position()));
    if (dir == Vec3(0)) return;
    const Block* ahead = board().ItemAt(Stepped(position(), dir));
    if (ahead && (!ahead->navigable || IsBox(ahead))) {
        StopBefore(*ahead, dir);
    } else if (_stickyOnY) {
        TakePassenger(controller);
    } else {
        for (Player* player : controller.players) {
            if (player && player->DistanceTo(*this) < GameSession::gridUnit) Shove(*player, dir);
        }
    }
    // Without a standing passenger the countdown starts afresh; a character still walking does not
    // count as one.
    if (!_playerOnTop) _climbUpTimer = climbUpDuration;
}

void MovingPlatform2::StopBefore(const Block& blocker, Vec3 dir) {
    Tween::CancelAndComplete(entity());
    // A full timer lets AdvanceAlongLeg turn round in this same update, starting from the
    // shortened end set below. The next MeasurePath restores the full path, so a blocker that has
    // left no longer matters.
    _moveTimer = getRangeDuration();
    setPosition(AtHeight(Stepped(blocker.position(), -dir), position().y));
    (isOutbound() ? _endPosition : _startPosition) = position();
}

void MovingPlatform2::TakePassenger(const TheGame& controller) {
    for (Player* player : controller.players) {
        if (!player || player->DistanceTo(*this) >= kBoardingDistance) continue;
        _climbUpTimer = std::max(_climbUpTimer - Time::delta(), 0.0f);
        if (!player->IsMoving()) _playerOnTop = player;
        return;
    }
}

void MovingPlatform2::Shove(Player& player, Vec3 dir) {
    const Vec3 ahead = Stepped(position(), dir);
    player.outsidePushVector = dir;
    player.standardMovement = true;
    player.setPosition(ahead);
    player.FinishedMoving(ahead);
    // Half a cell past the character's new place: a platform at x 2.3 moving towards +x puts it at
    // 3.3 and tests 3.8, with a grid unit of 1.
    const Vec3 beyond = Stepped(ahead, dir, 0.5f);
    if (!player.CanMoveTo(beyond) || IsBox(board().ItemAt(beyond))) player.Die(Player::DieMode::Trap);
}

void MovingPlatform2::AdvanceAlongLeg() {
    // Turns before interpolating, so the new leg begins where the old one ended. At 0.5 seconds
    // per cell a range of 3 takes 1.5 seconds, and a range below 1 counts as 1.
    if (HasElapsed(_moveTimer, getRangeDuration())) {
        ++_movingStep;
        Move();
    }
    setPosition(Lerp(_movingStart, _movingEnd, Clamp01(_moveTimer / getRangeDuration())));
    _moveTimer += Time::delta();
}

void MovingPlatform2::OnLateUpdate() {
    if (!_playerOnTop) return;
    const Vec3 passenger = _playerOnTop->position();
    // A full timer leaves the passenger in place and an empty one puts it on the centre; 0.35 left
    // of 0.7 seconds moves it half of the remaining way. Its height is kept.
    const Vec3 drawnIn = Lerp(position(), passenger, Clamp01(_climbUpTimer / climbUpDuration));
    _playerOnTop->setPosition(AtHeight(drawnIn, passenger.y));
}

}  // namespace marivole
