/*
 * Turns device tilt into a small orbit of the camera around a fixed point. Each update adds the
 * tilt to a clamped target angle, eases the present angle toward it, and places and aims the
 * camera from the result. Init must come first, since it fixes that point from the camera's pose.
 */
#include "scenery/landscape/parallax_camera.h"

#include "host/core/time.h"
#include "host/input/input.h"

namespace marivole {
namespace {

constexpr float kSteeringGain = 10;
constexpr float kTurnRate = 6;

}  // namespace

Vec3 DeviceTilt() {
    return Input::acceleration / std::max(1.0f, glm::length(Input::acceleration));
}

void ParallaxCamera::Init() {
    inited = true;
    camera = entity().Get<Camera>();
    center = entity().position() + entity().forward() * focusDistance;
}

void ParallaxCamera::OnUpdate() {
    if (const Vec3 tilt = DeviceTilt(); !Same(tilt, Vec3(0))) {
        const Vec3 steering = tilt * speedFactor * kSteeringGain;
        targetRotation.y = glm::clamp(targetRotation.y + steering.x, -limits.x, limits.x);
        targetRotation.x = glm::clamp(targetRotation.x - steering.y, -limits.y, limits.y);
    }
    if (Same(rotation, targetRotation)) return;
    rotation = EaseToward(rotation, targetRotation, kTurnRate);
    UpdateOrientation();
}

void ParallaxCamera::UpdateOrientation() {
    const Vec3 position = center + FromEuler(rotation) * kBack * focusDistance;
    entity().setPosition(position);
    entity().setRotation(LookRotation(Normalized(center - position)));
}

void ParallaxCamera::Copy(const ParallaxCamera& other) {
    // The point is needed before the pose can be set. A later Init finds the same point again,
    // because the camera still looks at it from the focus distance.
    Init();
    rotation = other.rotation;
    targetRotation = other.targetRotation;
    UpdateOrientation();
}

}  // namespace marivole
