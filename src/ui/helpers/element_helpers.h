#pragma once

#include "host/canvas/graphic.h"

namespace marivole {

/// Scales an entity with the longer side of its own entity's rectangle.
class RectTransformSizeToScaling : public CanvasElement {
public:
    /// The size at which the scale is 1.
    float referenceSize = 100;
    float goZeroBelowValue = 50;
    float maxSize = 200;
    /// The first child when not set.
    Ref<Entity> transformToChange;

    void OnUpdate() override;
};

/// Gives the image or raw image of its entity one material while its group is opaque, and another while it fades.
class MaterialByTransparency : public Component {
public:
    MaterialPtr opaqueMaterial;
    MaterialPtr transparentMaterial;

    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<UiGroup> canvasGroup;
    Ref<Graphic> graphic;
};

/// Moves its entity out of its window when it starts. The entity still goes when the window has closed.
class ChangeParent : public Component {
public:
    Ref<Entity> newParent;
    /// Keeps the local scale in place of the size on the screen.
    bool keepScaling = true;

    void OnPreviousParentDestroyed() { entity().Destroy(); }

    void OnStart() override;
};

}  // namespace marivole
