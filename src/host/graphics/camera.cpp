/*
 * Turns the running cameras into submitted render passes, in order of depth. For each camera,
 * Notify lets listeners act, then Draw queues the visible renderers, has them fill a DrawList and
 * submits its pass. RenderAll wraps this in a backend frame, while RenderBefore repeats it for the
 * cameras ahead of a given one. The projection methods convert between world and viewport points
 * using the same matrices. Cameras and render settings are shared state that a run reset clears.
 */
#include "host/graphics/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "host/core/run_state.h"
#include "host/graphics/render_backend.h"
#include "host/graphics/renderer.h"
#include "host/scene/scene.h"

namespace marivole {
namespace {

/// Distances are compared in steps this fine, or rounding errors would shuffle what lies in one plane.
constexpr float kSortingStep = 1.0f / 512;

Roster<Camera> cameras;
RenderSettings settings;

const RunState::Resetter kReset([] {
    cameras = {};
    settings = {};
});

std::vector<Camera*> InDepthOrder() {
    std::vector<Camera*> running = cameras.Running();
    // The sort is stable, so cameras of equal depth keep the roster's order.
    std::ranges::stable_sort(running, {}, &Camera::depth);
    return running;
}

struct Queued {
    int sortingOrder;
    float nearness;
    const Renderer* renderer;
};

std::vector<Queued> QueueFor(const Camera& camera) {
    const Vec3 eye = camera.entity().position();
    const Vec3 forward = camera.entity().forward();
    std::vector<Queued> queue;
    for (const Renderer* renderer : Renderer::Running()) {
        if (!camera.Sees(renderer->entity())) continue;
        const Vec3 offset = renderer->entity().position() - eye;
        const bool alongView = camera.sorting == Camera::Sorting::Orthographic;
        // Along the view, a sideways offset does not count; from the eye, it makes a renderer
        // farther.
        const float distance = alongView ? glm::dot(offset, forward) : glm::length(offset);
        // The distance is negated so that an ascending sort puts the farthest first and nearer
        // ones paint over it. Distances 12 and 10 become -6144 and -5120. Both 10 and 10.0005
        // round to -5120, and then the order of Renderer::Running decides.
        queue.push_back({renderer->sortingOrder, -std::round(distance / kSortingStep), renderer});
    }
    std::ranges::stable_sort(queue, {}, [](const Queued& item) { return std::pair(item.sortingOrder, item.nearness); });
    return queue;
}

}  // namespace

Camera* Camera::main() {
    const std::vector<Camera*> running = cameras.Running();
    const auto found = std::ranges::find_if(running, &Camera::isMain);
    return found == running.end() ? nullptr : *found;
}

PixelRect Camera::pixelRect() const {
    const Vec2 whole = RenderPass::AreaOf(target.get()).size();
    return PixelRect::Nearest(Rect::Between(viewport.min() * whole, viewport.max() * whole));
}

Vec2 Camera::pixelSize() const {
    return pixelRect().size();
}

float Camera::aspect() const {
    // A side below one pixel counts as 1, which avoids dividing by zero when the target or
    // viewport is empty.
    const Vec2 size = glm::max(pixelSize(), 1.0f);
    return size.x / size.y;
}

Mat4 Camera::view() const {
    // The translation applies to a point first and the inverse rotation second. The entity's scale
    // plays no part.
    return glm::translate(glm::mat4_cast(glm::inverse(entity().rotation())), -entity().position());
}

Mat4 Camera::projection() const {
    if (customProjection) return *customProjection;
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearPlane, farPlane);
    // With a size of 5 and an aspect of 2, the view is 20 units wide and 10 high.
    const float halfWidth = orthographicSize * aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec4 seen = view() * Vec4(world, 1);
    const Vec4 clip = projection() * seen;
    // x and y go from -1..1 to 0..1, while z is the distance in view space and not the clip depth.
    // With that 20 by 10 view, a point 5 units right of the axis has clip x 0.5 and lands at 0.75.
    return {(Vec2(clip) / (clip.w == 0 ? 1 : clip.w) + 1.0f) * 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewportPoint) const {
    // At one distance, the projection only scales and shifts x and y.
    const Mat4 toClip = projection();
    // Gives the w and the shift at this depth, which are then undone. For the 20 by 10 view, 0.75
    // becomes clip 0.5, and dividing by the scale 1/10 gives back 5. A custom projection must have
    // the same form, with no mixing of x and y.
    const Vec4 onAxis = toClip * Vec4(0, 0, viewportPoint.z, 1);
    const Vec2 clip = (Vec2(viewportPoint) * 2.0f - 1.0f) * onAxis.w;
    const Vec2 seen = (clip - Vec2(onAxis)) / Vec2(toClip[0][0], toClip[1][1]);
    return entity().position() + entity().rotation() * Vec3(seen, viewportPoint.z);
}

void Camera::Render() {
    // Comes before Draw so that what listeners move or change is in the queue built there.
    Notify();
    Draw();
}

void Camera::RenderAll() {
    RenderBackend::current().BeginFrame();
    for (Camera* camera : InDepthOrder()) camera->Render();
    RenderBackend::current().EndFrame();
}

bool Camera::RenderBefore(const Camera& camera, const TexturePtr& screen, Rect area) {
    bool drewOnScreen = false;
    for (Camera* earlier : InDepthOrder()) {
        // If `camera` is not running, this never matches and all running cameras are drawn.
        if (earlier == &camera) break;
        if (earlier->target) {
            earlier->Render();
            continue;
        }
        const Rect viewport = earlier->viewport;
        earlier->target = screen;
        // The viewport is nested in `area`: a full one becomes `area` itself, and a left half
        // becomes the left half of it.
        earlier->viewport = Rect::Between(area.PointAt(viewport.min()), area.PointAt(viewport.max()));
        earlier->Render();
        // Null is the value to restore, because cameras with a target of their own took the branch
        // above.
        earlier->target = nullptr;
        earlier->viewport = viewport;
        drewOnScreen = true;
    }
    return drewOnScreen;
}

void Camera::NotifyAll() {
    for (Camera* camera : InDepthOrder()) camera->Notify();
}

void Camera::OnCreate() {
    cameras.Add(*this);
}

void Camera::Notify() {
    for (Component* component : entity().GetAll<Component>()) {
        // CameraListener is not a Component, so only a dynamic cast can tell which components
        // implement it. Disabled ones are passed over.
        auto* listener = dynamic_cast<CameraListener*>(component);
        if (listener && component->enabled()) listener->OnBeforeRender(*this);
    }
    DrawListener::NotifyAll(*this);
}

void Camera::Draw() const {
    DrawList list(*this);
    for (const Queued& item : QueueFor(*this)) item.renderer->Draw(list);
    RenderBackend::current().Submit(list.pass());
}

// A reset assigns defaults to this same object, so a reference held across it stays valid.
RenderSettings& RenderSettings::current() {
    return settings;
}

}  // namespace marivole
