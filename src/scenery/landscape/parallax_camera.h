#pragma once

#include "host/graphics/camera.h"

namespace marivole {

/// Turns its camera around a point in front of it as the device is tilted, smoothly and within small limits.
class ParallaxCamera : public Component {
public:
    float focusDistance = 10;
    /// The gain and the largest angle: x for the yaw, y for the pitch.
    Vec3 speedFactor{1};
    Vec3 limits{5};
    Ref<Camera> camera;
    Vec3 center{0};
    /// Euler angles.
    Vec3 rotation{0};
    Vec3 targetRotation{0};
    bool inited = false;

    /// Fixes the point to turn around.
    void Init();
    void UpdateOrientation();
    /// Takes over the angles of another.
    void Copy(const ParallaxCamera& other);

    void OnStart() override { Init(); }
    void OnUpdate() override;
};

/// The device's acceleration, no longer than 1.
Vec3 DeviceTilt();

}  // namespace marivole
