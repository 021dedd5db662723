/*
 * Plays a translation and a rotation side by side, each as an outward leg and, with goBack, a
 * return leg. OnStart records the pose that the offsets are added to, so it has to run before
 * either animation. RunLegs chains the legs and raises a flag at the end, which OnUpdate polls to
 * start that animation again. The two flags are separate, so neither animation waits for the
 * other.
 */
#include "scenery/tweens/tween_animation.h"

namespace marivole {

void TweenAnimation::OnStart() {
    initialPosition = entity().localPosition();
    initialRotation = ToEuler(entity().localRotation());
    DoTranslateAnimation();
    DoRotationAnimation();
}

void TweenAnimation::OnUpdate() {
    if (repeat && animFinishedTranslate) DoTranslateAnimation();
    if (repeat && animFinishedRotation) DoRotationAnimation();
}

void TweenAnimation::DoTranslateAnimation() {
    // Each run first jumps to the start offset, so a repeat without goBack snaps back rather than
    // gliding.
    entity().setLocalPosition(initialPosition + translateStart);
    const auto move = [this](Vec3 offset) -> Tween& {
        return Tween::MoveLocal(entity(), initialPosition + offset, duration);
    };
    RunLegs(move, translateStart, translateEnd, interpolation, interpolationBack, animFinishedTranslate);
}

void TweenAnimation::DoRotationAnimation() {
    entity().setLocalRotation(FromEuler(initialRotation + rotationStart));
    const auto turn = [this](Vec3 offset) -> Tween& {
        return Tween::RotateLocal(entity(), FromEuler(initialRotation + offset), duration);
    };
    RunLegs(turn, rotationStart, rotationEnd, rotationInterpolation, rotationInterpolationBack, animFinishedRotation);
}

void TweenAnimation::RunLegs(const std::function<Tween&(Vec3)>& leg, Vec3 start, Vec3 end, Ease out, Ease back,
                             bool& finished) {
    // Cleared before the tween starts, or OnUpdate would start another run on the next frame.
    finished = false;
    leg(end).With(out).After(delay).Then(this, [this, leg, start, back, &finished] {
        if (goBack) {
            leg(start).With(back).Then(this, [&finished] { finished = true; });
        } else {
            finished = true;
        }
    });
}

}  // namespace marivole
