/*
 * Moves a box either by a push, which places it anew from the character's position on each update,
 * or by a glide that a tween drives. Both begin with GatherRow, which settles the boxes to carry
 * and sends off a character beyond them; PushNextBox then lines up that row from this box's
 * position. EndPush clears the state of both kinds of move. While its behaviour is active, the box
 * starts to fall as soon as no ground lies under it.
 */
#include "board/blocks/movable_box.h"

#include <algorithm>

#include "board/grid.h"
#include "board/snap_to_grid.h"
#include "host/animation/tween.h"
#include "host/core/log.h"
#include "rules/the_game.h"
#include "session/game_events.h"

namespace marivole {
namespace {

constexpr float kGlideSeconds = 0.4f;
constexpr float kFallDelay = 0.2f;
constexpr float kFallSeconds = 0.4f;

bool IsNoDirection(Vec3 direction) {
    constexpr float kShortestSquared = 0.001f;
    // Both sides are squared, so anything shorter than about 0.03 counts as no direction.
    return SquaredLength(direction) < kShortestSquared;
}

Player* PlayerAt(const Block& box, Vec3 pos) {
    return box.game ? box.game->PlayerAt(pos) : nullptr;
}

}  // namespace

void MovableBox::OnStart() {
    Block::OnStart();
    // The box passes between cells while it moves, so snapping is off. The entity must have a
    // SnapToGrid component.
    entity().Get<SnapToGrid>()->setEnabled(false);
}

void MovableBox::OnUpdate() {
    Block::OnUpdate();
    if (!behaviourActive) return;
    UpdateBallQueue();
    // The tween moves only this box, so the row has to be brought along here. The ground is
    // checked last, at the new position.
    if (_isCustomMove) PushNextBox(_customMovingDir);
    if (!board().GroundAt(position())) Die();
}

bool MovableBox::CanBeWalkedOn(Vec3 fromDir) {
    if (IsNoDirection(fromDir)) return true;
    const Vec3 next = Stepped(position(), fromDir);
    if (game && Player::IsOnTheWayOfBot(next)) return false;
    const Player* player = PlayerAt(*this, next);
    if (player && !player->CanMoveTo(Stepped(next, fromDir))) return false;
    Block* block = board().ItemAt(next);
    // Boxes in a row ask one another in turn until a free cell or another kind of block decides.
    // The test for this box keeps it from asking itself without end.
    return !block || block == this || block->CanBeWalkedOn(fromDir);
}

Vec3 MovableBox::futurePosition() const {
    // With a grid unit of 1, a character bound for x 3 who pushes towards +x from one cell away
    // brings the box to x 4.
    if (_pushingPlayer) return _pushingPlayer->nextPosition + _pushingDirection * _pushingDistance;
    return _isCustomMove ? _customMovingTo : position();
}

bool MovableBox::IsHeadingFor(Vec3 cell) const {
    Vec3 place = futurePosition();
    if (WithinHalfCell(place, cell)) return true;
    // The boxes of the row know nothing of the push; each comes to rest a cell beyond the one before it.
    const Vec3 direction = _pushingPlayer ? _pushingDirection : _customMovingDir;
    return std::ranges::any_of(_row, [&place, direction, cell](const MovableBox* box) {
        // Steps on even for a box that is gone, so the ones beyond it keep their cells.
        place = Stepped(place, direction);
        return box && WithinHalfCell(place, cell);
    });
}

void MovableBox::PushedByPlayer(Player* p, Vec3 dir) {
    if (!p) {
        // One last step while the character is still known, so that box and row line up with where
        // it stopped.
        UpdateBallQueue();
        return EndPush();
    }
    GameEvents::Send(p->kind, GameEvents::EventType::PushingBox);
    _pushingPlayer = p;
    _pushingDirection = dir;
    // Rounded to whole cells, so a start slightly off the grid does not carry over into the future
    // position: 1.04 becomes 1 with a grid unit of 1.
    _pushingDistance = RoundHalfEven(p->DistanceTo(position()) / GameSession::gridUnit) * GameSession::gridUnit;
    GatherRow(dir);
    UpdateBallQueue();
}

void MovableBox::UpdateBallQueue() {
    if (!_pushingPlayer) return;
    ModifyPosition(Stepped(_pushingPlayer->position(), _pushingDirection), false);
    PushNextBox(_pushingDirection);
}

// Who moves is settled as the push begins. Looking again on the way would also catch a box or a character that this
// one only comes to rest beside.
bool MovableBox::GatherRow(Vec3 direction) {
    _row.clear();
    _pushedPlayer = nullptr;
    if (IsNoDirection(direction)) return true;
    Vec3 cell = Stepped(position(), direction);
    // The number of items bounds the search, as no row can be longer.
    for (size_t left = board().items.size(); left > 0; --left) {
        auto* box = board().ItemAt<MovableBox>(cell, this);
        if (!box) break;
        _row.emplace_back(box);
        cell = Stepped(cell, direction);
    }
    return PushPlayer(cell);
}

void MovableBox::PushNextBox(Vec3 fromDir) {
    Vec3 place = position();
    for (MovableBox* box : _row) {
        place = Stepped(place, fromDir);
        if (box) box->ModifyPosition(place, false);
    }
}

bool MovableBox::PushPlayer(Vec3 newPos) {
    Player* player = _pushedPlayer ? nullptr : PlayerAt(*this, newPos);
    if (!player) return true;
    // One cell farther from this box: with the box at x 2 and the character at x 3, it is sent to
    // x 4.
    const Vec3 beyond = SnapToGrid::Snap(Stepped(player->position(), -player->DirectionTo(position())));
    if (player->IsHeadingFor(beyond)) return true;
    if (!player->CanMoveTo(beyond)) return false;
    _pushedPlayer = player;
    player->MoveTo(beyond);
    Log::Info("Pushing player!");
    return true;
}

void MovableBox::EndPush() {
    _pushingPlayer = nullptr;
    _pushedPlayer = nullptr;
    _isCustomMove = false;
    _row.clear();
}

bool MovableBox::ModifyPosition(Vec3 p, bool animated) {
    _wasRestored = false;
    return animated ? Glide(AtHeight(p, position().y)) : Block::ModifyPosition(p, false);
}

bool MovableBox::Glide(Vec3 to) {
    // Out of a portal it would run into a gliding bot, which nothing shoves on its way.
    if (game && Player::IsOnTheWayOfBot(to)) return false;
    _customMovingDir = Normalized(to - position());
    _customMovingTo = to;
    // OnUpdate and futurePosition go by this flag, so it is raised only when nothing beyond the
    // row refuses to give way.
    _isCustomMove = GatherRow(_customMovingDir);
    if (!_isCustomMove) return false;
    Tween::Move(entity(), to, kGlideSeconds).With(Ease::InOutBack).Then(this, [this] { EndGlide(); });
    return true;
}

void MovableBox::EndGlide() {
    PushNextBox(_customMovingDir);
    // A second portal can cut the glide short.
    for (MovableBox* box : _row) {
        if (box) box->ModifyPosition(SnapToGrid::Snap(box->position()), false);
    }
    // Comes last, because it empties the row that the steps above still need.
    EndPush();
}

void MovableBox::Die() {
    // OnUpdate calls this again on each update without ground, but only the first call may start
    // the tween.
    if (std::exchange(_isFalling, true)) return;
    Tween::Scale(entity(), kShrunk, kFallSeconds).With(Ease::OutBack).After(kFallDelay).Then(this, [this] {
        _isFalling = false;
        entity().setActive(false);
    });
}

void MovableBox::StopMoving() {
    Block::StopMoving();
    _isFalling = false;
    if (_isCustomMove) EndGlide();
}

void MovableBox::OnRestore() {
    Block::OnRestore();
    // Ahead of StopMoving, so that a dropped glide no longer counts as one and EndGlide does not
    // shift the row.
    EndPush();
    StopMoving();
    isTeleporting = false;
    portalEntered = nullptr;
    // Set at the end, since ModifyPosition clears it.
    _wasRestored = true;
}

}  // namespace marivole
