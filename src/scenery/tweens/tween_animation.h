#pragma once

#include "host/animation/tween.h"

namespace marivole {

/// Moves and turns its entity between two offsets from the pose it starts in.
class TweenAnimation : public Component {
public:
    Vec3 translateStart{0};
    Vec3 translateEnd{0};
    Vec3 rotationStart{0};
    Vec3 rotationEnd{0};
    float duration = 0.5f;
    /// Before every outward leg.
    float delay = 0;
    Ease interpolation = Ease::Linear;
    Ease interpolationBack = Ease::Linear;
    Ease rotationInterpolation = Ease::Linear;
    Ease rotationInterpolationBack = Ease::Linear;
    bool repeat = false;
    bool goBack = false;

    void DoTranslateAnimation();
    void DoRotationAnimation();

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { Tween::Cancel(entity()); }

private:
    /// `leg` starts a tween to an offset.
    void RunLegs(const std::function<Tween&(Vec3)>& leg, Vec3 start, Vec3 end, Ease out, Ease back, bool& finished);

    Vec3 initialPosition{0};
    Vec3 initialRotation{0};
    bool animFinishedTranslate = false;
    bool animFinishedRotation = false;
};

}  // namespace marivole
