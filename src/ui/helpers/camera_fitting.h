#pragma once

#include "host/graphics/camera.h"

namespace marivole {

/// Sizes its orthographic camera so that a screen wider than 9:16 shows the same width as a 9:16 one of its height.
class FixCameraSize : public Component {
public:
    float zoom = 1;

    void OnUpdate() override;
};

/// Moves its orthographic camera toward `offset` as the screen gets wider than 9:16.
class FixCameraPosition : public Component {
public:
    Vec3 offset{0, 100, 0};

    void OnUpdate() override;
};

/// Keeps a backdrop of unit size in front of a camera, filling its view.
class FitToScreen : public Component {
public:
    /// The main camera when not set.
    Ref<Camera> renderCamera;

    void OnStart() override;
    void OnUpdate() override;
};

/// Lets its camera draw only a part of the screen, with the picture that it would show there anyway.
class Scissor : public Component, public CameraListener {
public:
    /// In viewport units.
    Rect scissorRect{0, 0, 1, 1};

    static void SetScissorRect(Camera& cam, Rect r);

    void OnBeforeRender(Camera& camera) override;
};

}  // namespace marivole
