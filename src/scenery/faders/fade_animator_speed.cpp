/*
 * Waits out a delay, then moves an animator's speed toward the end value frame by frame; the
 * easing has no finish, so a later `Fade` simply redirects it.
 */
#include "scenery/faders/fade_animator_speed.h"

#include "host/core/time.h"

namespace marivole {

void FadeAnimatorSpeed::Fade(float start, float end, float wait) {
    startValue = start;
    endValue = end;
    delay = delayTimer = wait;
}

void FadeAnimatorSpeed::OnStart() {
    if (!animator) animator = entity().FindBelow<Animator>();
    if (animator) animator->speed = startValue;
    // Refilled from `delay`, so a wait set in that field without `Fade` counts too.
    delayTimer = delay;
}

void FadeAnimatorSpeed::OnUpdate() {
    if (delayTimer > 0) {
        delayTimer -= Time::delta();
    } else if (animator) {
        animator->speed = EaseToward(animator->speed, endValue, fadeSpeed);
    }
}

}  // namespace marivole
