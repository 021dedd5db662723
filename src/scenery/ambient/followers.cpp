/*
 * Moves entities in local space, either by device tilt or along with another entity.
 * ParallaxTranslate adds tilt up into a limited offset from its starting position and eases toward
 * it.
 */
#include "scenery/ambient/followers.h"

#include "host/core/time.h"
#include "scenery/landscape/parallax_camera.h"

namespace marivole {
namespace {

constexpr float kTiltGain = 22.5f;

}  // namespace

void ParallaxTranslate::OnStart() {
    initialPosition = entity().localPosition();
    debugText = entity().FindBelow<Text>();
    if (debugText) debugTextStr = debugText->text;
}

// Runs before each update's move, so changes to the source carry over and overwrite this
// component's own settings.
void ParallaxTranslate::CopyFrom() {
    if (!copyFrom) return;
    translateSpeed = copyFrom->translateSpeed * modulateFactor;
    clamp = copyFrom->clamp * modulateFactor;
    interpolateFactor = copyFrom->interpolateFactor;
}

void ParallaxTranslate::OnUpdate() {
    CopyFrom();
    offsetPosition += DeviceTilt() * translateSpeed * (kTiltGain * Time::delta());
    // A negative modulateFactor makes the copied limits negative; the absolute values keep the
    // lower bound below the upper.
    offsetPosition = glm::clamp(offsetPosition, -glm::abs(clamp), glm::abs(clamp));
    entity().setLocalPosition(
        EaseToward(entity().localPosition(), initialPosition + offsetPosition, interpolateFactor));
    if (debugText) debugText->text = debugTextStr + "\n\n" + ToText(offsetPosition);
}

void FollowLocalSpace::OnStart() {
    if (who) offset = who->localPosition() - entity().localPosition();
}

// Runs late, to pick up moves that `who` made during the update.
void FollowLocalSpace::OnLateUpdate() {
    if (who) entity().setLocalPosition(who->localPosition() - offset);
}

}  // namespace marivole
