#pragma once

#include <functional>

#include "host/animation/ease.h"
#include "host/graphics/camera.h"
#include "host/graphics/gradient.h"
#include "host/graphics/renderer.h"

namespace marivole {

/// An upright strip in the colours of a gradient. With `fitToScreen` it takes the size of the landscape camera's view
/// when that camera first draws it, and stays glued to the camera from then on.
class GradientPlane : public Component, public DrawListener {
public:
    /// From the bottom row (0) to the top row (1). Without one the strip is a grey ramp.
    std::optional<Gradient> gradient;
    MaterialPtr material;
    bool fitToScreen = false;
    /// The strip is rebuilt in the frame after this changes. It lies at the depth -z / 2.
    Vec3 size{1, 1, 0};
    Ref<MeshRenderer> meshRenderer;
    bool meshGenerated = false;
    /// Rows between the bottom and the top one.
    int numSplits = 80;
    int vertexCount = 0;
    Ref<Camera> renderCamera;

    void AddMeshComponents();
    void GenerateMesh();
    /// Shows its own colours at 0, and those of the plane it fades with at 1.
    void UpdateColors(float lerpVal);

    void FadeTo(const GradientPlane& other, float duration, Ease ease, std::function<void()> onComplete = nullptr);
    void FadeFrom(const GradientPlane& other, float duration, Ease ease, std::function<void()> onComplete = nullptr);
    void ResetFade();

    void OnStart() override;
    void OnUpdate() override;
    void OnBeforeDrawn(Camera& camera) override;

private:
    void Fade(const GradientPlane& other, float from, float duration, Ease ease, std::function<void()> onComplete);
    Color OwnColorAt(float t) const { return gradient ? gradient->Evaluate(t) : Color{t, t, t, t}; }
    float HeightOfRow(int row) const { return static_cast<float>(row) / static_cast<float>(vertexCount / 2 - 1); }
    void FollowCamera();

    Vec3 prevSize{1, 1, 0};
    Vec3 initialPosition{0};
    Ref<const GradientPlane> fadeTo;
    /// Kept so that a strip that is built in the middle of a fade does not flash in its own colours.
    float _fadeShare = 0;
};

/// From the lower-left to the upper-right corner of a camera's view at a depth, in the world.
Vec3 ViewDiagonal(const Camera& camera, float depth);

}  // namespace marivole
