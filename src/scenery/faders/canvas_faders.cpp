/*
 * Eases the alpha of a canvas group, and carries a group's alpha over to a renderer's material.
 * The fade runs only while its component is enabled: coming close to the target disables it, and
 * `SetInitialAlpha` enables it again.
 */
#include "scenery/faders/canvas_faders.h"

#include "host/core/time.h"

namespace marivole {
namespace {

constexpr float kGroupRate = 4.5f;
constexpr float kCloseEnough = 0.01f;

}  // namespace

void CanvasGroupFade::OnStart() {
    // A group that `SetInitialAlpha` has already found shows its alpha by now.
    if (!canvasGroup) ShowAlpha(initialAlpha);
}

void CanvasGroupFade::SetInitialAlpha(float alpha) {
    initialAlpha = alpha;
    ShowAlpha(alpha);
    setEnabled(true);
    // Cleared here, so a delay for this fade has to be set after the call.
    delay = 0;
}

void CanvasGroupFade::OnUpdate() {
    if (delay > 0) {
        delay -= Time::delta();
        // The frame that uses up the delay still ends here; easing begins in the next one.
        return;
    }
    ShowAlpha(EaseToward(currentAlpha, finalAlpha, kGroupRate));
    if (std::abs(currentAlpha - finalAlpha) >= kCloseEnough) return;
    // Before the listeners run, so that one of them can start the next fade.
    setEnabled(false);
    OnCompleted();
}

void CanvasGroupFade::ShowAlpha(float alpha) {
    if (!canvasGroup) canvasGroup = entity().FindBelow<UiGroup>();
    currentAlpha = alpha;
    if (canvasGroup) canvasGroup->setAlpha(alpha);
}

void MaterialAlphaFromCanvasAlpha::OnCreate() {
    canvasGroup = entity().FindAbove<UiGroup>();
    renderer = entity().Get<Renderer>();
    if (renderer) materialColor = renderer->sharedMaterial()->color();
    CopyAlpha();
}

void MaterialAlphaFromCanvasAlpha::CopyAlpha() {
    // Without this comparison every frame would write the material, and the renderer would take
    // one of its own even if the alpha never changes.
    if (!canvasGroup || !renderer || materialColor.a == canvasGroup->alpha()) return;
    materialColor.a = Clamp01(canvasGroup->alpha());
    renderer->ownMaterial()->setColor(materialColor);
}

}  // namespace marivole
