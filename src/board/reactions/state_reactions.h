#pragma once

#include <string>

#include "board/block.h"
#include "host/graphics/renderer.h"

namespace marivole {

class Animator;

/// The base of the components that show the state of the block on their entity.
class StateReaction : public Component {
public:
    void OnStart() override;

private:
    virtual void OnBlockStateChanged(Block::BlockState prev, Block::BlockState current) = 0;
    /// Shows the state that the block starts in.
    virtual void ShowFirstState(Block::BlockState /*state*/) {}
};

/// Shows one node while its block is On and another while it is not.
class VisibilityChangeOnState : public StateReaction {
public:
    Ref<Entity> onNode;
    Ref<Entity> offNode;
    /// When named, the On node is switched only by the Off node's fade.
    std::string fadeWhenOnParameter;
    /// When named, the float shader property that dissolves the Off node as it goes from 0 to 1.
    std::string fadeWhenOffParameter;
    /// Seconds until the swap; of several changes in that time only the last takes effect.
    float delayOn = 0;
    float delayOff = 0;
    bool refreshShadows = false;

private:
    void ShowFirstState(Block::BlockState state) override;
    void OnBlockStateChanged(Block::BlockState prev, Block::BlockState current) override;
    Routine _Delayed_DoStateChanged(Block::BlockState s, float delay);
    void _DoStateChange(Block::BlockState current);
    void FadeOffNode(bool newActive);
    void ShowOnly(bool on);
};

/// Plays an animation forward or backward to the pose of its block's state. The animator's current state must take
/// its speed from the parameter "SpeedMultiplier".
class AnimationSetOnState : public StateReaction {
public:
    Ref<Animator> animator;
    float onNormalizedTime = 1;
    float offNormalizedTime = 0;

    void OnUpdate() override;

private:
    void ShowFirstState(Block::BlockState state) override { HoldPose(TimeOf(state)); }
    void OnBlockStateChanged(Block::BlockState prev, Block::BlockState current) override;
    float TimeOf(Block::BlockState state) const {
        return state == Block::State_On ? onNormalizedTime : offNormalizedTime;
    }
    void HoldPose(float time);

    /// Negative while it holds a pose.
    float _targetTime = -1;
    float _direction = 1;
};

/// Swaps a renderer's picture with its block's state.
class SpriteChangeOnState : public StateReaction {
public:
    Ref<Renderer> rendererToChange;
    const Sprite* onSprite = nullptr;
    const Sprite* offSprite = nullptr;

private:
    void ShowFirstState(Block::BlockState state) override { OnBlockStateChanged(Block::State_Undefined, state); }
    void OnBlockStateChanged(Block::BlockState prev, Block::BlockState current) override;
};

/// Slides a part to one of two local positions with its block's state.
class TranslateOnChangeState : public StateReaction {
public:
    Ref<Entity> target;
    Vec3 onStatePosition{0};
    Vec3 offStatePosition{0};
    float duration = 0.3f;

private:
    void OnBlockStateChanged(Block::BlockState prev, Block::BlockState current) override;
};

}  // namespace marivole
