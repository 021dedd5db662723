/*
 * Builds a strip with two vertices in each row, colours it from a gradient and can cross-fade
 * those colours with another plane's. In the fitted mode `OnStart` leaves the mesh unbuilt, since
 * the size is known only when the landscape camera first draws; after that each update copies the
 * camera's position and rotation. A fade touches only the vertex colours, never the shape or the
 * material.
 */
#include "scenery/landscape/gradient_plane.h"

#include "host/animation/tween.h"
#include "scenery/landscape/landscape_composer.h"
#include "scenery/meshes/triangles.h"

namespace marivole {

Vec3 ViewDiagonal(const Camera& camera, float depth) {
    return camera.ViewportToWorld({1, 1, depth}) - camera.ViewportToWorld({0, 0, depth});
}

void GradientPlane::OnStart() {
    initialPosition = entity().localPosition();
    AddMeshComponents();
    if (!fitToScreen) GenerateMesh();
}

void GradientPlane::AddMeshComponents() {
    if (!meshRenderer) meshRenderer = &entity().GetOrAdd<MeshRenderer>();
}

void GradientPlane::OnBeforeDrawn(Camera& camera) {
    // A camera that is already held ends this early, so the view is measured only once.
    if (renderCamera || !fitToScreen || camera.entity().name != LandscapeComposer::kCameraName) return;
    renderCamera = &camera;
    const Vec3 diagonal = ViewDiagonal(camera, glm::distance(entity().position(), camera.entity().position()));
    // Measured as the camera sees it: one that is already tilted would leave the edges of its view uncovered.
    size = glm::inverse(camera.entity().rotation()) * diagonal;
    GenerateMesh();
    FollowCamera();
}

void GradientPlane::OnUpdate() {
    FollowCamera();
    if (!Same(size, prevSize)) GenerateMesh();
}

void GradientPlane::FollowCamera() {
    if (!renderCamera) return;
    const Entity& camera = renderCamera->entity();
    entity().setRotation(camera.rotation());
    // The starting local position serves as an offset along the camera's own axes: (0, 0, 10)
    // stays 10 units along its z axis however it turns.
    entity().setPosition(camera.position() + camera.rotation() * initialPosition);
}

void GradientPlane::GenerateMesh() {
    AddMeshComponents();
    prevSize = size;
    meshGenerated = true;
    // A negative split count is taken as 0, which leaves the bottom and top rows and keeps
    // `HeightOfRow` from dividing by zero. The default of 80 gives 82 rows and 164 vertices; the
    // count must be set before the loop, because `HeightOfRow` reads it.
    const int rows = std::max(numSplits, 0) + 2;
    vertexCount = 2 * rows;

    Mesh& mesh = meshRenderer->mesh = {};
    const float rightU = size.y == 0 ? 0 : 2 / size.y;
    for (int row = 0; row < rows; ++row) {
        const float t = HeightOfRow(row);
        // The strip is centred on its entity: with a height of 4, the row at t = 0.25 lies at -2 +
        // 1 = -1.
        const Vec3 left = -size / 2.0f + kUp * (t * size.y);
        mesh.vertices.insert(mesh.vertices.end(), {left, left + kRight * size.x});
        mesh.uv.insert(mesh.uv.end(), {{0, t}, {rightU, t}});
    }
    mesh.triangles = StripTriangles(rows - 1);
    UpdateColors(_fadeShare);
    // A renderer that was dressed beforehand keeps its material, which a swap of landscapes may be fading.
    if (material) meshRenderer->setSharedMaterial(material);
}

void GradientPlane::UpdateColors(float lerpVal) {
    _fadeShare = Clamp01(lerpVal);
    // The share has been stored by now, so a fade may run before there is a mesh, and
    // `GenerateMesh` hands the share back in.
    if (!meshRenderer || !meshGenerated) return;
    std::vector<Color>& colors = meshRenderer->mesh.colors;
    colors.clear();
    for (int row = 0; row < vertexCount / 2; ++row) {
        const float t = HeightOfRow(row);
        // Two entries a row match its left and right vertices. The other plane contributes its own
        // colours, not its faded ones, so two planes can fade with each other without their mixes
        // feeding back.
        colors.insert(colors.end(), 2, fadeTo ? Lerp(OwnColorAt(t), fadeTo->OwnColorAt(t), _fadeShare) : OwnColorAt(t));
    }
}

void GradientPlane::FadeTo(const GradientPlane& other, float duration, Ease ease, std::function<void()> onComplete) {
    Fade(other, 0, duration, ease, std::move(onComplete));
}

void GradientPlane::FadeFrom(const GradientPlane& other, float duration, Ease ease, std::function<void()> onComplete) {
    Fade(other, 1, duration, ease, std::move(onComplete));
}

void GradientPlane::Fade(const GradientPlane& other, float from, float duration, Ease ease,
                         std::function<void()> onComplete) {
    fadeTo = &other;
    // An earlier fade has to go first, or two tweens would write different shares to the same
    // strip.
    Tween::Cancel(entity());
    const auto show = [self = Ref<GradientPlane>(this)](float share) {
        if (self) self->UpdateColors(share);
    };
    // `FadeTo` runs from 0 to 1 and ends in the other plane's colours; `FadeFrom` runs from 1 to 0
    // and ends in its own.
    Tween::Value(entity(), from, 1 - from, duration, show).With(ease).Then(this, std::move(onComplete));
}

void GradientPlane::ResetFade() {
    // A finished fade keeps its partner, so after `FadeTo` the strip shows the other plane's
    // colours until this call.
    fadeTo = nullptr;
    UpdateColors(0);
}

}  // namespace marivole
