#pragma once

#include <string>
#include <vector>

#include "host/canvas/graphic.h"
#include "host/canvas/text.h"
#include "host/graphics/camera.h"

namespace marivole {

/// Renders an element, or the whole interface, through a private camera and blurs the picture: once for each
/// `Refresh`, not in every frame.
class BlurElement : public Component {
public:
    static constexpr const char* layerToUseStr = "UI effects";

    /// Its own rectangle when not set.
    Ref<UiRect> objectToBlur;
    /// Borrows the element itself, where it stands on the screen, in place of a copy.
    bool fullScreenObject = false;
    /// Keeps the private camera, and blurs again whenever the followed text changes.
    bool dynamic = false;
    /// The text on `objectToBlur` when not set.
    Ref<Text> textToFollow;
    float extraBorders = 16;
    float bufferScale = 0.5f;
    int numberOfTextures = 2;
    bool useTemporaryRenderTextures = true;
    /// Each blurs across, then down.
    int numPasses = 2;
    /// Paints every image and text of the copy in `color`.
    bool forceColor = false;
    Color color;

    /// The first holds the result.
    std::vector<TexturePtr> renderTextures;
    /// Counts the times that the result has been made anew.
    int version = 0;

    /// Unless it is `dynamic`, this needs a `RemoveAll` since the last time.
    void Refresh();
    /// Destroys the private setup; of a `dynamic` one only the copy, unless forced.
    void RemoveAll(bool force = false);

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { RemoveAll(true); }

private:
    void CreateSetup();
    void BlurInPlace();
    void DrawWhatLiesBeneath(const Camera& main);
    void BlurCopy();
    void Blur();

    MaterialPtr blurMaterial;
    Ref<Entity> temporaryObject;
    Ref<Camera> temporaryCamera;
    Ref<Entity> canvasObject;
    Ref<Entity> duplicateObject;
    Ref<Text> textComponent;
    std::string prevTextString;
};

/// Makes the blur element below it blur all the plain windows, as a backdrop for the modal ones.
class BlurredBackground : public Component {
public:
    void Refresh();

    void OnStart() override;

private:
    Ref<BlurElement> blurElement;
};

/// Shows a blur element's result in the raw image of its entity.
class UseElementBlur : public Component {
public:
    /// The one on its own entity when not set.
    Ref<BlurElement> blurElement;
    int textureToUse = 0;
    /// Sizes the image like the element and its borders, from its parent's lower-left corner.
    bool bestFit = true;
    /// Places the image like the element.
    bool copyTransform = false;
    /// Kept in every frame, unless negative.
    int setSiblingIndex = 0;

    void Assign();

    void OnStart() override;
    void OnUpdate() override;

private:
    void Fit() const;

    Ref<RawImage> rawImage;
    bool assigned = false;
    int prevBlurVersion = 0;
};

}  // namespace marivole
