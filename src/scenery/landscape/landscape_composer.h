#pragma once

#include <string_view>

#include "host/graphics/camera.h"

namespace marivole {

/// The root of a chapter's landscape. Below it stand "Cameras" with the landscape's camera, the backdrops
/// "GradientBack" and "GradientFront", and the layered scenery under `scene`.
class LandscapeComposer : public Component {
public:
    static constexpr std::string_view kLayerName = "LandscapeComposer";
    static constexpr std::string_view kCameraName = "LandscapeComposerCamera";

    Color backgroundColor = kBlack;
    Ref<Entity> scene;
    Ref<Entity> cameras;
    Ref<Camera> mainCamera;
    int layerToUse = 0;

    /// Puts the landscape, and the cameras under "Cameras", on a render layer that no other live landscape uses, so
    /// that no camera draws two landscapes. The layer is chosen once; later calls put back what others have moved.
    void TakeOwnLayer();
    /// A landscape swapped in goes on the layer of the one it replaces, since its camera films both as they cross.
    void ShareLayerOf(LandscapeComposer& leaving);

    /// The child "Cameras", made when it is missing.
    Entity& GetCamerasRoot();
    /// Finds the landscape's camera, or makes one.
    void CreateCameras();
    /// Outside play, stops the landscape's animators for good.
    void DisableThingsForMenu();
    /// Stopped for good: it was shown outside play, or play ended while it was shown.
    bool standsStill() const { return _standsStill; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    /// The first of the landscape layers that no other landscape holds.
    int FreeLayer() const;
    void PutOnLayer(int layer);

    bool _standsStill = false;
};

/// Marks a layer of the scenery, which slides and fades as one when landscapes are swapped.
class LandscapeComposerLayer : public Component {
public:
    /// Seconds by which this layer fades in later than the others.
    float extraAlphaFadeDelay = 0;
};

}  // namespace marivole
