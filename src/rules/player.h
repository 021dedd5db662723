#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/animation/ease.h"
#include "host/scene/entity.h"
#include "session/board_kinds.h"

namespace marivole {

class Animator;
class BlendTextures;
class Block;
class Blocks;
class MovableBox;
class SkeletonAnimation;
class SkeletonTrack;
class TheGame;

/// One character on the board: the boy, the girl or the cat. It stands on a cell centre and glides one cell at a time.
///
/// Its animations carry the visible step themselves, so the figure lives on a detached avatar that stays behind
/// during a glide and is put back on the player when the glide ends.
class Player : public Component {
public:
    using Kind = PlayerKind;
    enum class DieMode { Falling, Trap, Overlap };
    using MoveCallback = std::function<void(Player&)>;

    /// As a time scale: idles play at their own pace, anything else lasts exactly one glide.
    static constexpr float kFitted = -1;
    /// The stored flag that becomes 1 at the first fall ever.
    static constexpr const char* kFirstFallOffTheBoard = "FirstFallOffTheBoard";

    Kind kind = Kind::Boy;
    Ease movementInterpolation = Ease::OutBack;
    float movementDuration = 0.26f;
    /// The glow under the character, which the spotlight mask turns on.
    Ref<Entity> lightSpot;
    Ref<TheGame> game;

    /// The signs of the last started move, along x and along z.
    Vec2 lastMove{0};
    /// The cell it was last sent to.
    Vec3 nextPosition{0};
    /// The direction in which a moving platform last pushed it.
    Vec3 outsidePushVector{0};
    /// The wait before the next glide and before each animation.
    float movementDelay = 0;
    bool isTeleporting = false;
    /// False after an undo placed it: buttons then ignore its arrival.
    bool standardMovement = true;

    // Where it is.

    Vec3 position() const { return entity().position(); }
    void setPosition(Vec3 position) { entity().setPosition(position); }
    Block* blockUnderneath() const;
    bool isOnTable(Vec3 pos) const;
    Vec3 DirectionTo(Vec3 pos) const { return Normalized(Planar(pos - position())); }
    Vec3 DirectionTo(const Entity& target) const { return DirectionTo(target.position()); }
    float DistanceTo(Vec3 pos) const { return PlanarDistance(position(), pos); }
    float DistanceTo(const Component& target) const { return DistanceTo(target.entity().position()); }
    float DistanceTo3D(const Component& target) const { return glm::distance(position(), target.entity().position()); }
    /// The signs of the way from `source` to this player.
    Vec3 VectorFrom(const Component& source) const;
    static Vec2 NormalizeDirection(Vec2 direction) { return glm::sign(direction); }

    /// The first other player, and whether it stands next to this one at the larger, or at the smaller, x.
    Player* other() const;
    bool otherIsOnTheLeft() const { return OtherIsBeside(-1); }
    bool otherIsOnTheRight() const { return OtherIsBeside(1); }

    // What it is doing.

    bool IsMoving() const { return !_finishedMoving || isTeleporting; }
    /// It is gliding to that cell, or is about to in this turn.
    bool IsHeadingFor(Vec3 cell) const {
        return _aMovementWasTried ? Same(_futurePosition, cell) : !_finishedMoving && Same(nextPosition, cell);
    }
    bool isDieing() const { return _isDieing; }
    bool isDead() const { return _isDead; }
    /// A bot carries a `BotBehaviour` and takes no part in the turns. That is apart from being of the kind `Bot`.
    bool isBot() const;
    bool isControlledByPlayer() const { return !isBot(); }

    // Moving.

    /// Whether it may enter that cell now. A cell without ground may be entered: the fall comes afterwards.
    bool CanMoveTo(Vec3 pos) const;
    bool CanMove(Vec3 direction) const;
    static bool IsHeldByBot(Vec3 cell);
    /// A gliding bot holds both cells of its step; not even a box can shove it out of them.
    static bool IsOnTheWayOfBot(Vec3 cell);
    /// Starts a glide. `onCompleted` runs when it ends, or at once when the move is not allowed.
    void MoveTo(Vec3 newPosition, const MoveCallback& onCompleted = {});
    void MoveToFast(Vec3 newPosition, const MoveCallback& onCompleted = {});
    void Move(Vec3 direction);
    void MoveOnDirection(Vec3 dir, bool checkAvail);
    void MoveLeft(bool check) { MoveOnDirection(kLeft, check); }
    void MoveRight(bool check) { MoveOnDirection(kRight, check); }
    void MoveUp(bool check) { MoveOnDirection(kForward, check); }
    void MoveDown(bool check) { MoveOnDirection(kBack, check); }
    /// The end of a move at a cell; portals and platforms call it after moving the player themselves.
    void FinishedMoving(Vec3 newPosition);
    /// Stops where it is, as if the glide had ended.
    void CancelMoving();
    void PortalEntered() { ResetPose(); }
    void Die(DieMode mode);

    /// The line of players from `pos` onward, in the direction of this one's last move.
    bool CanPushPlayersFromPos(Vec3 pos) const;
    void PushPlayersFromPos(Vec3 pos) const;

    // The three passes in which everybody moves at once: each runs for all players before the next begins.

    void StartMovement();
    void TryToMove(Vec3 direction);
    bool CompleteMovement(bool fast);
    void DoMovementFailed(Vec3 dir);

    // Animation.

    Entity* avatar() const { return _playerAvatar; }
    const std::string& currentAnimationName() const { return _currentAnimationName; }
    bool isFacingLeft() const { return _isFacingLeft; }
    /// Plays after `movementDelay`.
    void SetAnim(std::string name, bool loop = false, float scale = kFitted, bool resetPivot = false);
    float GetAnimDuration(std::string_view name) const;
    std::string addAnimDirStr(std::string_view name) const { return addAnimDirStr(name, _isFacingLeft); }
    static std::string addAnimDirStr(std::string_view name, bool isLeft);
    void ResetPose() { ResetPose(_isFacingLeft ? "left" : "right"); }
    void ResetPose(std::string_view suffix);
    void SyncAvatarWithPlayer();
    void SetPushAnim(Vec3 posToPush);
    void DoPushAnimOutro(std::string_view pushing);
    /// It starts in the pose in which the push ended, so it is not blended in from the standing one.
    void SetPushAnimOutro(std::string name) { SetAnim(std::move(name), false, kFitted, true); }
    void DoIdleEvent();
    void ResetIdleEventTime(float scale = 1);

    void LookAtDir(Vec3 dir);
    void DoALittleJump();
    void DoExitAnim();
    void FlipLookAt() {}

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    /// The board of the game that spawned it.
    const Blocks& board() const;
    Vec3 CellToward(Vec3 direction) const;
    Vec3 lastStep() const;
    float glideDuration() const;
    bool OtherIsBeside(float side) const;
    bool IsMoveRefused() const;
    void StartGlide(Vec3 newPosition, const MoveCallback& onCompleted);
    void LeanAgainstBoxAt(Vec3 cell, Vec3 step);
    void PlayGlideAnim(Vec3 step);
    void ShrinkAway(DieMode mode);

    void DetachAvatar();
    void PlayWalk();
    void _ProperSetAnim(const std::string& name, bool loop, float scale, bool resetPivot);
    float TimeScaleOf(std::string_view name, float scale, const SkeletonTrack& track) const;
    Routine _SetAnim(std::string name, bool loop, float scale, bool resetPivot);
    void OnMovementAnimationCompleted(std::string_view name);
    void DoCatIdle(int roll);
    std::string ChooseSoloIdle(int roll, bool scriptPlays);

    Vec3 _futurePosition{0};
    Vec3 _movementTried{0};
    Ref<MovableBox> _pushedBox;
    mutable std::optional<bool> _hasBotBehaviour;
    bool _aMovementWasTried = false;
    bool _finishedMoving = true;
    bool _isDieing = false;
    bool _isDead = false;

    Ref<BlendTextures> _blendTextures;
    Ref<Animator> _animator;
    Ref<SkeletonAnimation> _skeletonAnimation;
    Ref<Entity> _playerAvatar;
    std::string _currentAnimationName;
    RoutineId _delayedAnimation{};
    bool _isFacingLeft = true;
    bool _forceTearingAnim = false;

    float _idleTimer = 0;
    float _idleEventTime = 4.6f;
    /// Negative while idle events must wait.
    float _readyToIdleTimer = 0;
    int _idleTick = 0;
};

}  // namespace marivole
