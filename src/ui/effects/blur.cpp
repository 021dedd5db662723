/*
 * Draws an interface element into a texture through a private camera and canvas, then blurs it by
 * drawing back and forth between two textures. BlurElement::Refresh drives it: CreateSetup builds
 * the camera and canvas, then BlurInPlace or BlurCopy puts the element under that canvas and calls
 * Blur, which leaves the result in renderTextures[0]. UseElementBlur takes that texture into its
 * raw image and then calls RemoveAll, which clears the way for the next Refresh. It learns of a
 * new result by comparing version with the number it saw last.
 */
#include "ui/effects/blur.h"

#include "host/canvas/canvas.h"
#include "host/input/screen.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

// Serves as the near and the far plane with opposite signs, so elements on both sides of the
// camera's own position are drawn.
constexpr float kCameraReach = 1000;
/// The blur draws back and forth between two textures.
constexpr int kFewestTextures = 2;

/// The blur components of a copy would copy it again.
template <class BlurComponent>
void SilenceIn(Entity& copy) {
    for (BlurComponent* component : copy.FindAllBelow<BlurComponent>()) {
        component->setEnabled(false);
        // The root of the copy has to stay active, or there would be nothing to draw; there only
        // the component is disabled.
        if (&component->entity() != &copy) component->entity().setActive(false);
    }
}

}  // namespace

void BlurElement::OnStart() {
    if (!objectToBlur) objectToBlur = &UiRect::Of(entity());
    textComponent = textToFollow ? textToFollow.get() : objectToBlur->entity().Get<Text>();
    if (textComponent) prevTextString = textComponent->text;
    Refresh();
}

void BlurElement::OnUpdate() {
    // Without a text to follow, a dynamic element is blurred again only when somebody calls
    // Refresh.
    if (!dynamic || !textComponent || textComponent->text == prevTextString) return;
    prevTextString = textComponent->text;
    Refresh();
}

void BlurElement::Refresh() {
    if (!objectToBlur) return;
    if (!temporaryCamera) {
        CreateSetup();
        fullScreenObject ? BlurInPlace() : BlurCopy();
        ++version;
    } else if (dynamic) {
        // The kept camera, canvas and first texture are used again, and only the copy is new. The
        // version stays the same here, so UseElementBlur has to look at dynamic as well.
        BlurCopy();
        RemoveAll();
    }
}

void BlurElement::RemoveAll(bool force) {
    if (duplicateObject) duplicateObject->Destroy();
    duplicateObject = nullptr;
    if (dynamic && !force) return;
    // The camera lets go of the texture, which outlives it in renderTextures and in the images
    // that show it. The camera and the canvas are children of temporaryObject and go with it.
    if (temporaryCamera) temporaryCamera->target = nullptr;
    if (temporaryObject) temporaryObject->Destroy();
    temporaryCamera = nullptr;
    temporaryObject = nullptr;
}

void BlurElement::CreateSetup() {
    // The border is added on both sides. An element of 200 x 100 with borders of 16 gives 232 x
    // 132, and at a bufferScale of 0.5 a texture of 116 x 66 pixels. An empty element still gets
    // one pixel each way.
    const Vec2 size = (fullScreenObject ? Screen::size() : objectToBlur->size()) + 2 * extraBorders;
    const glm::ivec2 pixels = glm::max(size * bufferScale, Vec2(1));
    // Blur needs an entry 1 to draw into, whatever numberOfTextures says. Only entry 0 gets its
    // texture here; Blur fills the others.
    renderTextures.resize(std::max(numberOfTextures, kFewestTextures));
    renderTextures[0] = Texture::CreateTarget(pixels.x, pixels.y);

    temporaryObject = &Entity::Create("BlurUIElement");
    temporaryObject->layer = fullScreenObject ? objectToBlur->entity().layer : Layers::Named(layerToUseStr);
    Camera& camera = temporaryObject->AddChild("BlurUIElement Camera").Add<Camera>();
    // Disabled, it draws only when Blur calls Render.
    camera.setEnabled(false);
    camera.nearPlane = -kCameraReach;
    camera.farPlane = kCameraReach;
    camera.orthographicSize = size.y / 2;
    camera.layers = Layers::Mask(layerToUseStr);
    camera.backgroundColor = kClear;
    camera.target = renderTextures[0];
    temporaryCamera = &camera;

    canvasObject = &temporaryObject->AddChild("Canvas");
    Canvas& canvas = canvasObject->Add<Canvas>();
    canvas.camera = &camera;
    canvas.fit = fullScreenObject ? Canvas::Fit::Screen : Canvas::Fit::Camera;
    // Fitted at once, because the element is put under this canvas and rendered within the same
    // Refresh.
    canvas.Refit();
}

// The private canvas lies exactly on the main one, so the borrowed element neither moves nor changes its size.
void BlurElement::BlurInPlace() {
    if (const Camera* main = Camera::main()) {
        temporaryCamera->layers = main->layers;
        temporaryCamera->backgroundColor = main->backgroundColor;
        temporaryCamera->entity().setPosition(main->entity().position());
        DrawWhatLiesBeneath(*main);
    }
    Entity& borrowed = objectToBlur->entity();
    Entity* previousBlurredObjectParent = borrowed.parent();
    // The parent and the index are noted before the move, so that the element returns to its place
    // in the drawing order. Blur renders before it returns, so the loan ends within this call.
    const int previousBlurredObjectSiblingIndex = borrowed.siblingIndex();
    borrowed.SetParent(canvasObject, Keep::Local);
    Blur();
    borrowed.SetParent(previousBlurredObjectParent, Keep::Local);
    // The index counts among the children of the parent, so the parent has to be restored first.
    borrowed.setSiblingIndex(previousBlurredObjectSiblingIndex);
}

// The windows show the world through pictures that other cameras draw, and the screen may hold more beneath them.
// The last frame's pictures would do, but only if that frame was drawn, and a box can open before any is.
void BlurElement::DrawWhatLiesBeneath(const Camera& main) {
    const Vec2 screen = Screen::size();
    // The texture is larger than the screen by a border on each side, and this is the border's
    // share of it. For a screen 1920 wide and a border of 16 it is 16 / 1952, about 0.008, so the
    // screen's picture spans 0.008 to 0.992.
    const Vec2 border = extraBorders / (screen + 2 * extraBorders);
    const Rect onTheTexture = Rect::Between(border, 1.0f - border);
    // Once the picture is in the texture, clearing would wipe it out before the element is drawn
    // over it.
    if (Camera::RenderBefore(main, renderTextures[0], onTheTexture)) temporaryCamera->clear = Camera::Clear::Nothing;
}

void BlurElement::BlurCopy() {
    // The first refresh of a dynamic element leaves its copy in place until RemoveAll is called.
    if (duplicateObject) duplicateObject->Destroy();
    Entity& copy = Entity::Instantiate(objectToBlur->entity(), canvasObject);
    duplicateObject = &copy;
    SilenceIn<BlurElement>(copy);
    SilenceIn<UseElementBlur>(copy);
    copy.setLocalScale(bufferScale);
    UiRect::Of(copy).Place(Placement::Centered(objectToBlur->size()));
    // The private camera's mask holds this layer alone, so the children of the copy have to be
    // moved to it too.
    copy.SetLayerBelow(Layers::Named(layerToUseStr));
    if (forceColor) {
        for (Graphic* graphic : copy.FindAllBelow<Graphic>()) graphic->color = color;
    }
    Blur();
}

void BlurElement::Blur() {
    const int width = renderTextures[0]->width();
    const int height = renderTextures[0]->height();
    const auto spares = std::span(renderTextures).subspan(1);
    const bool pooled = useTemporaryRenderTextures && !fullScreenObject;
    for (TexturePtr& spare : spares) {
        spare = pooled ? Texture::Temporary(width, height) : Texture::CreateTarget(width, height);
    }

    temporaryCamera->Render();
    if (!blurMaterial) {
        // A private copy, so that setting the texel size leaves the shared material as it was.
        // When the material isn't found, the picture stays sharp.
        const MaterialPtr shared = Material::Find("Materials/GaussianBlur");
        blurMaterial = shared ? shared->Copy() : nullptr;
    }
    if (blurMaterial) {
        blurMaterial->SetVector("_TexelSize", Vec4(1.0f / Vec2(width, height), 0, 0));
        // Even draws go from texture 0 to 1 with pass 0, odd ones from 1 back to 0 with pass 1.
        // The number of draws is even, 4 for a numPasses of 2, so the result ends in texture 0.
        for (int draw = 0; draw < 2 * numPasses; ++draw) {
            const int pass = draw % 2;
            Blit(renderTextures[pass], renderTextures[1 - pass], *blurMaterial, pass);
        }
    }
    // Gives up the spare textures but keeps their entries, which the next Blur fills again.
    std::ranges::fill(spares, nullptr);
}

void BlurredBackground::OnStart() {
    blurElement = entity().FindBelow<BlurElement>();
    if (!blurElement) return;
    blurElement->objectToBlur = &Desktop::main()->GetBaseRoot();
    blurElement->fullScreenObject = true;
}

void BlurredBackground::Refresh() {
    if (blurElement) blurElement->Refresh();
}

void UseElementBlur::OnStart() {
    if (!blurElement) blurElement = entity().Get<BlurElement>();
    rawImage = entity().Get<RawImage>();
    Assign();
}

void UseElementBlur::OnUpdate() {
    if (setSiblingIndex >= 0) entity().setSiblingIndex(setSiblingIndex);
    // Clearing the flag makes Assign take the texture again: in each frame for a dynamic element,
    // otherwise once for each new version.
    if (blurElement && (blurElement->dynamic || blurElement->version != prevBlurVersion)) assigned = false;
    Assign();
}

void UseElementBlur::Assign() {
    if (assigned || !blurElement || !rawImage || !blurElement->objectToBlur) return;
    // The list is empty until the first Refresh; Assign then tries again in the next frame.
    if (textureToUse < 0 || textureToUse >= std::ssize(blurElement->renderTextures)) return;
    rawImage->texture = blurElement->renderTextures[textureToUse];
    Fit();
    assigned = true;
    // This comes after the texture has been taken and Fit has measured the element. Without it, a
    // Refresh of an element that isn't dynamic would find the old camera and do nothing.
    blurElement->RemoveAll();
    prevBlurVersion = blurElement->version;
}

void UseElementBlur::Fit() const {
    const UiRect& element = *blurElement->objectToBlur;
    // The border as it appears in the scaled picture: 16 at a bufferScale of 0.5 gives 8. With
    // bestFit, an element of 200 x 100 then gets an image of 216 x 116 placed at (-8, -8).
    const float border = blurElement->extraBorders * blurElement->bufferScale;
    if (bestFit) {
        rawImage->rect().Place(Placement::Pinned(Anchor::kBottomLeft, Vec2(-border), element.size() + 2 * border));
    }
    // Runs after bestFit, so its placement wins when both are set.
    if (copyTransform) {
        Placement placement = element.placement();
        placement.sizeDelta += 2 * border;
        rawImage->rect().Place(placement);
    }
}

}  // namespace marivole
