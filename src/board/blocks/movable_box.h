#pragma once

#include <vector>

#include "board/block.h"

namespace marivole {

/// A box. It keeps one cell ahead of the character who pushes it, carries the row of boxes before it along, shoves
/// aside a character beyond them, and falls where there is no ground.
class MovableBox : public Block {
public:
    /// Starts a push; a null character ends it.
    void PushedByPlayer(Player* p, Vec3 dir);
    /// Where it will be when the push, or the glide out of a portal, ends.
    Vec3 futurePosition() const;
    /// It, or a box of the row that it carries along, will come to rest at `cell`.
    bool IsHeadingFor(Vec3 cell) const;
    /// It is gliding out of a portal.
    bool isCustomMove() const { return _isCustomMove; }
    /// A portal is not done with it yet, so the turn must wait.
    bool IsInTransit() const { return isTeleporting || _isCustomMove; }

    void UpdateBallQueue();
    void PushNextBox(Vec3 fromDir);
    /// Sends a character at `newPos` one cell farther off; false when it cannot give way.
    bool PushPlayer(Vec3 newPos);
    void Die();

    /// Whether it can be pushed that way.
    bool CanBeWalkedOn(Vec3 fromDir) override;
    bool ModifyPosition(Vec3 p, bool animated) override;
    void StopMoving() override;
    /// Drops a push, a passage through a portal or a fall.
    void OnRestore() override;
    bool wasRestored() const override { return _wasRestored; }

    void OnStart() override;
    void OnUpdate() override;

private:
    bool GatherRow(Vec3 direction);
    bool Glide(Vec3 to);
    void EndGlide();
    void EndPush();

    Ref<Player> _pushingPlayer;
    Vec3 _pushingDirection{0};
    float _pushingDistance = 0;
    /// The boxes that touched it, one behind the other, when the push began.
    std::vector<Ref<MovableBox>> _row;
    Ref<Player> _pushedPlayer;
    bool _isCustomMove = false;
    Vec3 _customMovingDir{0};
    Vec3 _customMovingTo{0};
    bool _isFalling = false;
    bool _wasRestored = false;
};

}  // namespace marivole
