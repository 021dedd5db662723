/*
 * Films a copy of an object with a camera of its own into a texture, which RenderTexturePreview
 * shows in an image. Setup builds all of this; until it has run, OnUpdate has no camera to adjust.
 */
#include "scenery/decoration/render_object_to_texture.h"

namespace marivole {
namespace {

constexpr Vec3 kInFrontOfCamera{0, 0, 300};

}  // namespace

void RenderObjectToTexture::Setup() {
    // Clears the results of an earlier call, so Setup can be repeated. A size of zero or less then
    // leaves no texture.
    if (cameraObject) cameraObject->Destroy();
    if (littleScene) littleScene->Destroy();
    renderTexture = nullptr;
    if (width <= 0 || height <= 0) return;

    renderTexture = Texture::CreateTarget(width, height);
    cameraObject = &entity().AddChild("RenderToTextureCamera");
    renderToTextureCamera = &cameraObject->Add<Camera>();
    // Holds until the next OnUpdate, which puts cameraSize in its place.
    renderToTextureCamera->orthographicSize = std::floor(static_cast<float>(height) / 2);
    renderToTextureCamera->layers = Layers::Mask(layerToUse);
    renderToTextureCamera->target = renderTexture;
    if (!objectToRender) return;

    littleScene = &Entity::Instantiate(*objectToRender, &entity());
    littleScene->name = "Little Scene";
    littleScene->setLocalPosition(kInFrontOfCamera);
    // The camera's mask holds only this layer, so the copy must be moved into it to be filmed.
    littleScene->SetLayerBelow(Layers::Named(layerToUse));
}

void RenderObjectToTexture::OnUpdate() {
    if (renderToTextureCamera) renderToTextureCamera->orthographicSize = cameraSize;
}

void RenderTexturePreview::OnStart() {
    myRawImage = entity().Get<RawImage>();
}

void RenderTexturePreview::OnUpdate() {
    // Fetched every frame, because Setup replaces the texture.
    if (myRawImage && textureRenderer) myRawImage->texture = textureRenderer->renderTexture;
}

}  // namespace marivole
