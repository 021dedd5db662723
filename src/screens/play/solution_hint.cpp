/*
 * Turns the hint arrow towards the next move and makes it swell and settle back, always measured
 * from the scale it had at creation, so that repeated pulses don't add up.
 */
#include "screens/play/solution_hint.h"

#include "host/animation/tween.h"

namespace marivole {
namespace {

constexpr float kTurnOutlastsInflating = 0.1f;

}  // namespace

void SolutionHint::OnCreate() {
    Widget::OnCreate();
    initialScale = arrowImage->entity().localScale();
}

void SolutionHint::SetDirection(Vec3 dir) {
    Entity& arrow = arrowImage->entity();
    // The arrow points down at 0 degrees. A direction of (0, 0, -1) gives 0, (1, 0, 0) gives 90
    // and (0, 0, 1) gives 180.
    const Quat turned = FromEuler({0, 0, glm::degrees(std::atan2(dir.x, -dir.z))});
    if (std::exchange(firstFrame, false)) {
        arrow.setLocalRotation(turned);
    } else {
        // The first direction is set at once; later ones turn over 0.2 seconds with the default
        // times.
        Tween::RotateLocal(arrow, turned, inflateTime + kTurnOutlastsInflating).With(Ease::OutBack);
    }
    Tween::Scale(arrow, initialScale * inflateScale, inflateTime).With(inflateType);
    Tween::Scale(arrow, initialScale, deflateTime).With(deflateType).After(inflateTime);
}

}  // namespace marivole
