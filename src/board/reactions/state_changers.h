#pragma once

#include <optional>

#include "board/block.h"

namespace marivole {

/// Switches its block on and off on a timer.
class AutomaticStateChanger : public BlockModifier {
public:
    /// Seconds; with a negative one the block never goes off.
    float onDuration = -1;
    float offDuration = -1;
    bool defaultStateIsOn = true;
    /// Without it both durations count from the start, and the block is left alone once both have passed.
    bool loop = true;

    /// Nothing unless the block is off and the timer is running.
    std::optional<float> secondsUntilOn() const;

    void WriteSignificantInfo(BinaryWriter& bw) override;
    void ReadSignificantInfo(BinaryReader& br) override;

    void OnStart() override;
    void OnUpdate() override;

private:
    bool isCounting() const { return _block && behaviourActive && !_hasRunOut; }
    void SwitchTo(Block::BlockState state);

    Ref<Block> _block;
    float _onOffTimer = 0;
    bool _hasRunOut = false;
};

/// Switches its block some time after a character has reached its centre.
class StateChangerOnEnter : public BlockModifier {
public:
    /// The block starts in the other state.
    Block::BlockState stateToSet = Block::State_On;
    float delay = 3;

    Event<Player&> OnActivated;

    bool IsActivating() const { return _aPlayerEntered && _stateTimer < delay; }

    void OnRestore() override;

    void WriteSignificantInfo(BinaryWriter& bw) override;
    void ReadSignificantInfo(BinaryReader& br) override;

    void OnStart() override;
    void OnUpdate() override;

private:
    void APlayerEntered(Player& p);

    Ref<Block> _block;
    float _stateTimer = 0;
    bool _aPlayerEntered = false;
};

}  // namespace marivole
