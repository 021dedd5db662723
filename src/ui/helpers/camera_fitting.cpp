/*
 * Fits cameras and a backdrop to the shape of the screen, and confines a camera to part of it. The
 * first three work anew in each update, so they follow a resize; the scissor acts just before its
 * camera renders.
 */
#include "ui/helpers/camera_fitting.h"

#include <glm/gtc/matrix_transform.hpp>

#include "host/input/screen.h"

namespace marivole {
namespace {

constexpr float kDesignAspect = 9.0f / 16;
constexpr float kBackdropDistance = 800;
constexpr float kThinnestScissor = 0.0001f;

Camera* OrthographicCameraOn(const Entity& entity) {
    Camera* camera = entity.Get<Camera>();
    return camera && camera->orthographic ? camera : nullptr;
}

}  // namespace

void FixCameraSize::OnUpdate() {
    if (Camera* myCamera = OrthographicCameraOn(entity())) {
        // The aspect cancels out of the visible width: a screen 1080 high shows 303.75 to either
        // side at zoom 1, however wide it is.
        myCamera->orthographicSize = Screen::size().y / 2 * zoom * kDesignAspect / Screen::aspect();
    }
}

void FixCameraPosition::OnUpdate() {
    if (!OrthographicCameraOn(entity())) return;
    // No offset up to 9:16, half of it at 9:8.
    entity().setLocalPosition(offset * (1 - Clamp01(kDesignAspect / Screen::aspect())));
}

void FitToScreen::OnStart() {
    if (!renderCamera) renderCamera = Camera::main();
    entity().MakeFirstSibling();
}

void FitToScreen::OnUpdate() {
    if (!renderCamera) return;
    const Entity& eye = renderCamera->entity();
    const float distance = glm::distance(entity().position(), eye.position());
    const Vec3 diagonal =
        renderCamera->ViewportToWorld({1, 1, distance}) - renderCamera->ViewportToWorld({0, 0, distance});
    // In the camera's own axes, the diagonal's x and y are the view's width and height.
    const Vec2 view = glm::inverse(eye.rotation()) * diagonal;
    entity().setLocalScale(Vec3(view, entity().localScale().z));
    entity().setRotation(eye.rotation());
    entity().setPosition(eye.position() + eye.forward() * kBackdropDistance);
}

void Scissor::SetScissorRect(Camera& cam, Rect r) {
    r = Rect::Between(glm::max(r.min(), Vec2(0)), glm::min(r.max(), Vec2(1)));
    // Also keeps the division below finite.
    if (r.width <= kThinnestScissor || r.height <= kThinnestScissor) return;

    // Reset first, or the zoom of the previous render would be applied again.
    cam.viewport = {0, 0, 1, 1};
    cam.customProjection.reset();
    const Mat4 wholeScreen = cam.projection();
    const Vec2 zoom = 1.0f / r.size();
    // For the right half, zoom 2 and shift -1 map x from 0..1 to -1..1.
    const Vec2 shift = zoom - 1.0f - 2.0f * r.min() * zoom;
    cam.viewport = r;
    cam.customProjection = glm::scale(glm::translate(Mat4(1), Vec3(shift, 0)), Vec3(zoom, 1)) * wholeScreen;
}

void Scissor::OnBeforeRender(Camera& camera) {
    if (scissorRect.width > 0 && scissorRect.height > 0) SetScissorRect(camera, scissorRect);
}

}  // namespace marivole
