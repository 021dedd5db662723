#pragma once

#include "host/animation/animator.h"

namespace marivole {

/// Eases the playback speed of its entity's animator.
class FadeAnimatorSpeed : public Component {
public:
    Ref<Animator> animator;
    float startValue = 0;
    float endValue = 1;
    float fadeSpeed = 6;
    float delay = 0;

    /// Eases on from the current speed; `start` counts only before the first frame.
    void Fade(float start, float end, float wait);

    void OnStart() override;
    void OnUpdate() override;

private:
    float delayTimer = 0;
};

}  // namespace marivole
