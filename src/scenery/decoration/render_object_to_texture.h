#pragma once

#include <string>

#include "host/canvas/graphic.h"
#include "host/graphics/camera.h"

namespace marivole {

/// Films a copy of an object, with a camera and a layer of its own, into a texture.
class RenderObjectToTexture : public Component {
public:
    int width = 120;
    int height = 120;
    /// The host draws without a depth buffer, so this changes nothing.
    bool useDepth = false;
    std::string layerToUse;
    Ref<Entity> objectToRender;
    float cameraSize = 120;
    Ref<Entity> cameraObject;
    Ref<Camera> renderToTextureCamera;
    TexturePtr renderTexture;
    Ref<Entity> littleScene;

    /// Builds the camera, the texture and the copy anew.
    void Setup();

    void OnStart() override { Setup(); }
    void OnUpdate() override;
};

/// Shows the texture of a `RenderObjectToTexture` in its entity's raw image.
class RenderTexturePreview : public Component {
public:
    Ref<RenderObjectToTexture> textureRenderer;

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<RawImage> myRawImage;
};

}  // namespace marivole
