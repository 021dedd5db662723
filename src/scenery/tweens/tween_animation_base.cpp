/*
 * Drives a cycle in which StartAnimation waits, plays the forward leg and then either plays the
 * backward leg or ends. The last leg's completion sets animFinished, and OnUpdate answers it by
 * running StartAnimation again after a pause. The derived classes supply the legs as tweens built
 * from values recorded in OnStart, and must hand onComplete on, since the cycle stops without it.
 */
#include "scenery/tweens/tween_animation_base.h"

namespace marivole {

Routine TweenAnimationBase::StartAnimation(float delay) {
    // Legs that outlast durationTotal leave a negative pause, which counts as none.
    co_await Seconds(std::max(delay, 0.0f));
    DoAnimationForward([this] {
        if (goBack) {
            DoAnimationBackward([this] { animFinished = true; });
        } else {
            animFinished = true;
        }
    });
}

void TweenAnimationBase::OnUpdate() {
    if (!repeat || !animFinished) return;
    // Cleared before the new routine runs, so that the updates during its pause and legs do not
    // start more cycles.
    animFinished = false;
    Run(StartAnimation(durationTotal - durationForward - (goBack ? backwardSeconds() : 0)));
}

void TweenAnimationColor::OnStart() {
    TweenAnimationBase::OnStart();
    if (const auto* sprite = entity().Get<SpriteRenderer>()) initialColor = sprite->color;
}

void TweenAnimationColor::DoAnimationForward(Completion onComplete) {
    Forward(Tween::Tint(entity(), endColor, forwardSeconds()), onComplete);
}

void TweenAnimationColor::DoAnimationBackward(Completion onComplete) {
    Backward(Tween::Tint(entity(), initialColor, backwardSeconds()), onComplete);
}

void TweenAnimationGradient::OnStart() {
    TweenAnimationBase::OnStart();
    sr = entity().Get<SpriteRenderer>();
    if (sr) initialColor = sr->color;
}

Tween& TweenAnimationGradient::Sweep(float from, float to, float seconds) {
    // Each step multiplies the recorded colour, not the current one, so the tint does not build
    // up. Without a sprite the tween still runs, and the cycle goes on.
    return Tween::Value(entity(), from, to, seconds, [this](float position) {
        if (sr) sr->color = gradient.Evaluate(position) * initialColor;
    });
}

void TweenAnimationRotation::OnStart() {
    TweenAnimationBase::OnStart();
    initialRotation = ToEuler(entity().localRotation());
}

void TweenAnimationRotation::DoAnimationForward(Completion onComplete) {
    Forward(Tween::RotateLocal(entity(), FromEuler(initialRotation + rotationOffset), forwardSeconds()), onComplete);
    // The target is already computed, so this only moves the base of the next cycle: an offset of
    // 90 degrees turns to 90, then to 180. With goBack the base must stay, as the backward leg
    // returns to it.
    if (!goToInitialPosition && !goBack) initialRotation += rotationOffset;
}

void TweenAnimationRotation::DoAnimationBackward(Completion onComplete) {
    Backward(Tween::RotateLocal(entity(), FromEuler(initialRotation), backwardSeconds()), onComplete);
}

void TweenAnimationScale::OnStart() {
    TweenAnimationBase::OnStart();
    initialScale = entity().localScale();
}

void TweenAnimationScale::DoAnimationForward(Completion onComplete) {
    Forward(Tween::Scale(entity(), initialScale * endScale, forwardSeconds()), onComplete);
}

// Ends at the first size only while startScale is 1.
void TweenAnimationScale::DoAnimationBackward(Completion onComplete) {
    Backward(Tween::Scale(entity(), initialScale * startScale, backwardSeconds()), onComplete);
}

void TweenAnimationTranslation::OnStart() {
    TweenAnimationBase::OnStart();
    initialPos = entity().localPosition();
}

void TweenAnimationTranslation::DoAnimationForward(Completion onComplete) {
    Forward(Tween::MoveLocal(entity(), initialPos + startTranslate, forwardSeconds()), onComplete);
}

// The cycle ends at initialPos + endTranslate, which is the first position only if that offset is
// zero.
void TweenAnimationTranslation::DoAnimationBackward(Completion onComplete) {
    Backward(Tween::MoveLocal(entity(), initialPos + endTranslate, backwardSeconds()), onComplete);
}

}  // namespace marivole
