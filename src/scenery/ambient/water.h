#pragma once

#include "host/animation/ease.h"
#include "host/graphics/camera.h"
#include "host/graphics/renderer.h"

namespace marivole {

/// A glint on water that drifts sideways and back, brightest in the middle of each drift.
class WaterBigHighlights : public Component {
public:
    /// The ease of the outward drift, and of the drift back.
    Ease interpolationBkw = Ease::InOutSine;
    Ease interpolationFwd = Ease::InOutSine;
    /// A drift's mean distance and time, and the mean pause before it.
    float range = 0.2f;
    float duration = 12;
    float delay = 0.6f;
    /// The share by which each of the three varies.
    float variance = 0.3f;
    /// At both ends of a drift.
    float transparentAlpha = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void DoAnim();
    void Show(Vec3 from, Vec3 to, float share);

    Vec3 initialPos{0};
    Color initialColor;
    Color fadedColor;
    Ref<SpriteRenderer> sr;
    bool animFinished = false;
    bool goBack = false;
    bool firstFrame = true;
};

/// Films what stands above the water line with its entity's camera, and shows that on a quad below the line. Only in
/// play and on tall screens. The quad is drawn while the sprite under it is nearly opaque, and so not during a swap.
class WaterReflections : public Component {
public:
    Ref<Camera> mainCamera;
    Ref<Camera> camera;
    Ref<Renderer> reflectionsQuad;
    /// The share of the view's height that is water.
    float waterLine = 0.66f;
    /// The texture's resolution, relative to the screen's.
    float bufferScale = 1;
    TexturePtr texture;

    void OnStart() override;
    void OnUpdate() override;

private:
    void CoverTheWater();
    void Follow(Entity& follower, Vec3 offset) const;

    Ref<SpriteRenderer> dummySpriteRenderer;
    Vec3 initialPosition{0};
    Vec3 camRelativePosition{0};
};

}  // namespace marivole
