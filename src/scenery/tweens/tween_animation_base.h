#pragma once

#include <functional>

#include "host/animation/tween.h"
#include "host/graphics/gradient.h"
#include "host/graphics/renderer.h"

namespace marivole {

/// A repeating cycle of a forward leg, an optional backward leg and a pause. Its kinds say what a leg does.
class TweenAnimationBase : public Component {
public:
    using Completion = std::function<void()>;

    Ease interpolationForward = Ease::Linear;
    Ease interpolationBackward = Ease::Linear;
    float durationForward = 0.5f;
    float durationBackward = 0.5f;
    /// Of the whole cycle; what the legs leave of it is the pause.
    float durationTotal = 1;
    /// Scales the legs and the initial delay.
    float durationMultiplier = 1;
    bool repeat = true;
    bool goBack = true;
    float initialDelay = 0;
    bool goToInitialPosition = true;

    Routine StartAnimation(float delay);
    virtual void DoAnimationForward(Completion onComplete) = 0;
    virtual void DoAnimationBackward(Completion onComplete) = 0;

    void OnStart() override { Run(StartAnimation(initialDelay * durationMultiplier)); }
    void OnUpdate() override;
    void OnDestroy() override { Tween::Cancel(entity()); }

protected:
    float forwardSeconds() const { return durationForward * durationMultiplier; }
    float backwardSeconds() const { return durationBackward * durationMultiplier; }
    void Forward(Tween& leg, Completion onComplete) {
        leg.With(interpolationForward).Then(this, std::move(onComplete));
    }
    void Backward(Tween& leg, Completion onComplete) {
        leg.With(interpolationBackward).Then(this, std::move(onComplete));
    }

private:
    bool animFinished = false;
};

/// Tints its entity to `endColor` and back.
class TweenAnimationColor : public TweenAnimationBase {
public:
    Color endColor{1, 0, 0, 1};
    Color initialColor;

    void OnStart() override;
    void DoAnimationForward(Completion onComplete) override;
    void DoAnimationBackward(Completion onComplete) override;
};

/// Multiplies its sprite's colour by a gradient, run from start to end and back.
class TweenAnimationGradient : public TweenAnimationBase {
public:
    Gradient gradient;
    Color initialColor;

    void OnStart() override;
    void DoAnimationForward(Completion onComplete) override { Forward(Sweep(0, 1, forwardSeconds()), onComplete); }
    void DoAnimationBackward(Completion onComplete) override { Backward(Sweep(1, 0, backwardSeconds()), onComplete); }

private:
    Tween& Sweep(float from, float to, float seconds);

    Ref<SpriteRenderer> sr;
};

/// Turns its entity by `rotationOffset`. With neither `goBack` nor `goToInitialPosition`, each cycle turns it further.
class TweenAnimationRotation : public TweenAnimationBase {
public:
    Vec3 rotationOffset{0};
    Vec3 initialRotation{0};

    void OnStart() override;
    void DoAnimationForward(Completion onComplete) override;
    void DoAnimationBackward(Completion onComplete) override;
};

/// Scales its entity to `endScale` times its first size, and back to `startScale` times it.
class TweenAnimationScale : public TweenAnimationBase {
public:
    float endScale = 2;
    float startScale = 1;
    Vec3 initialScale{1};

    void OnStart() override;
    void DoAnimationForward(Completion onComplete) override;
    void DoAnimationBackward(Completion onComplete) override;
};

/// Moves its entity to the offset `startTranslate` on the forward leg, and to `endTranslate` on the backward one.
class TweenAnimationTranslation : public TweenAnimationBase {
public:
    Vec3 startTranslate{0};
    Vec3 endTranslate{1};
    Vec3 initialPos{0};

    void OnStart() override;
    void DoAnimationForward(Completion onComplete) override;
    void DoAnimationBackward(Completion onComplete) override;
};

}  // namespace marivole
