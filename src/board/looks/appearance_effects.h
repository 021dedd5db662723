#pragma once

#include <string>

#include "host/animation/ease.h"
#include "host/graphics/renderer.h"

namespace marivole {

/// Lets a ground cell fly in from outside the board while it grows.
class BoxCreateEffect : public Component {
public:
    /// The cell as it looks at rest, and while it arrives. Both are hidden until the effect is shown.
    Ref<Entity> finalStage;
    Ref<Entity> creationStage;
    float duration = 1;
    Ref<Renderer> animateRenderer;
    std::string animationUniformName = "_AnimationTime";
    Ease animationType = Ease::Punch;

    void ShowEffect(float delay) { BeginAfter(delay, false); }
    void ShowEffectBackwards(float delay) { BeginAfter(delay, true); }
    void ShowFinalStage();
    void ShowCreationStage();
    void DoAnimation(float factor);

    void OnStart() override;
    void OnUpdate() override;

private:
    void BeginAfter(float delay, bool backwards);
    void FlyIn();

    float _effectTimer = 0;
    bool _isStarted = false;
    bool _isBackwards = false;
};

/// Grows a block from nothing shortly after it was made.
class BlockCreateEffect : public Component {
public:
    float delay = 0.5f;
    /// Up to this many seconds are added to the delay.
    float randomness = 0.3f;
    Vec3 zeroScaling{0.0001f};

    void DoAnimation(float seconds);

    void OnStart() override;

private:
    Vec3 _initialScaling{1};
};

/// Fades in the sprite that marks a block for a tutorial.
class Highlight : public Component {
public:
    /// Fades the sprite out, then destroys the entity.
    void Destroy();

    void OnStart() override;
};

/// Rolls a ball with a sphere collider as far as it has moved.
class RotatingBall : public Component {
public:
    bool enableRotation = true;

    void EnableRotation(bool enable);
    void RotateBall();

    void OnStart() override;
    void OnUpdate() override;

private:
    Vec3 _prevPos{0};
};

/// Two neutral tints for checkered ground.
struct BlockTint {
    static constexpr Color colors[] = {Color::Hex(0xEFE7DA), Color::Hex(0xE2DBD0)};
};

}  // namespace marivole
