#pragma once

#include "board/block.h"

namespace marivole {

/// A platform that shuttles along its forward axis in real time, and turns back before whatever bars its way. One that
/// is `navigable` carries a character; any other shoves characters before it and crushes one that cannot give way.
class MovingPlatform2 : public Block {
public:
    /// The length of its path, in cells.
    float range = 0;
    /// Seconds per cell; it stands still unless this is positive.
    float movementDuration = 1;
    /// Seconds in which a passenger is drawn onto its centre.
    float climbUpDuration = 0.7f;

    float getRangeDuration() const { return movementDuration * std::max(range, 1.0f); }
    /// The direction of the current leg.
    Vec3 heading() const;
    bool PointInRange(Vec3 p) const;
    bool BlockInRange(const Block& b) const { return PointInRange(b.position()); }

    /// Starts the current leg.
    void Move();
    /// Goes back to the start of its path, which with `resetPos` is where it stands now.
    void Reset(bool resetPos);

    Vec3 origin() const override { return _initialPosition; }

    void WriteSignificantInfo(BinaryWriter& bw) override;
    void ReadSignificantInfo(BinaryReader& br) override;

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void OnBehaviourEnabled(bool /*enable*/) override { Reset(false); }

    bool isOutbound() const { return _movingStep % 2 == 0; }
    Vec3 pathDirection() const;
    void MeasurePath();
    void MeetWhatIsAhead(const TheGame& controller);
    void StopBefore(const Block& blocker, Vec3 dir);
    void TakePassenger(const TheGame& controller);
    void Shove(Player& player, Vec3 dir);
    void AdvanceAlongLeg();

    bool _wasStarted = false;
    bool _stickyOnY = false;
    Vec3 _initialPosition{0};
    Vec3 _previousPosition{0};
    Vec3 _startPosition{0};
    Vec3 _endPosition{0};
    Vec3 _movingStart{0};
    Vec3 _movingEnd{0};
    int _movingStep = 0;
    float _moveTimer = 0;
    float _climbUpTimer = 0.7f;
    Ref<Player> _playerOnTop;
};

}  // namespace marivole
