#pragma once

#include "host/canvas/canvas_element.h"
#include "host/core/event.h"
#include "host/graphics/renderer.h"

namespace marivole {

/// Eases the alpha of a canvas group to `finalAlpha`, then reports it and disables itself.
class CanvasGroupFade : public Component {
public:
    /// The first on or below its entity unless one is given.
    Ref<UiGroup> canvasGroup;
    Event<> OnCompleted;
    float initialAlpha = 0;
    float finalAlpha = 1;
    float currentAlpha = 0;
    /// Seconds left before the fade begins.
    float delay = 0;

    /// Starts the fade anew from `alpha`, without delay.
    void SetInitialAlpha(float alpha);

    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowAlpha(float alpha);
};

/// Keeps the alpha of its renderer's material in step with the canvas group above it.
class MaterialAlphaFromCanvasAlpha : public Component {
public:
    void CopyAlpha();

    void OnCreate() override;
    void OnUpdate() override { CopyAlpha(); }

private:
    Ref<UiGroup> canvasGroup;
    Ref<Renderer> renderer;
    Color materialColor;
};

}  // namespace marivole
