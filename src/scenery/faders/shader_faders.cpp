/*
 * Drives single float properties of shaders from the fields of components, and skips the write
 * when the value equals the last one uploaded. The dissolving classes share one easing loop and
 * differ in how `GetMyMaterial` finds a material that belongs to their object alone.
 */
#include "scenery/faders/shader_faders.h"

#include "host/canvas/image.h"
#include "host/core/time.h"

namespace marivole {
namespace {

constexpr float kBlendRate = 12;
constexpr float kBlendSnap = 0.001f;
constexpr float kDissolveSnap = 0.01f;

}  // namespace

void BlendTextures::SetFactorInterpolated(float target, float delay) {
    if (delay == 0) {
        targetFactor = target;
        return;
    }
    // Otherwise an earlier request with a delay of 2 seconds would land after a newer one with 0.5
    // and overwrite its target.
    Stop(_pendingTarget);
    _pendingTarget = Run(SetTargetFactor(target, delay));
}

Routine BlendTextures::SetTargetFactor(float target, float delay) {
    co_await Seconds(delay);
    targetFactor = target;
}

void BlendTextures::OnUpdate() {
    factor =
        std::abs(factor - targetFactor) >= kBlendSnap ? EaseToward(factor, targetFactor, kBlendRate) : targetFactor;
    UploadFactor();
}

void BlendTextures::UploadFactor() {
    // Without a renderer `prevFactor` stays as it is, so the factor is uploaded once a renderer
    // has been set.
    if (factor == prevFactor || !rendererToChange) return;
    rendererToChange->ownMaterial()->SetFloat(fadeFactorUniform, factor);
    prevFactor = factor;
}

void DissolveFader::Restart(float target, float from) {
    factor = target;
    currentFactor = from;
    // No dissolve factor is -1, so the next `Upload` writes even if `from` equals the value
    // uploaded last.
    prevFactor = -1;
}

void DissolveFader::OnUpdate() {
    if (interpolate) currentFactor = EaseToward(currentFactor, factor, interpolateSpeed);
    // With a target of 1, a value of 0.995 is within 0.01 and becomes 1. Without interpolation the
    // target is taken at once.
    if (!interpolate || std::abs(currentFactor - factor) < kDissolveSnap) currentFactor = factor;
    Upload();
}

void DissolveFader::Upload() {
    if (currentFactor == prevFactor) return;
    Material* material = GetMyMaterial();
    if (!material) return;
    material->SetFloat(dissolveFactorUniform, currentFactor);
    prevFactor = currentFactor;
}

Material* DissolveTexture::GetMyMaterial() {
    auto* renderer = entity().Get<Renderer>();
    // The shared material is asked first, so that a renderer whose shader lacks the property is
    // not given a material of its own for nothing.
    return renderer && renderer->sharedMaterial()->Has(dissolveFactorUniform) ? renderer->ownMaterial().get() : nullptr;
}

void DissolveImage::SetFrom(float target, float from) {
    Restart(target, from);
    Upload();
}

Material* DissolveImage::GetMyMaterial() {
    // The image's material is copied once, on the first call that finds the property in it, and
    // the copy is reused from then on.
    if (*myMaterial) return myMaterial->get();
    auto* image = entity().Get<Image>();
    if (!image || !image->material || !image->material->Has(dissolveFactorUniform)) return nullptr;
    *myMaterial = image->material = image->material->Copy();
    return myMaterial->get();
}

void ShiftHue::OnStart() {
    if (!rendererToChange) rendererToChange = entity().Get<Renderer>();
    // Records 0 as the last value, so a shift preset to anything else is uploaded by the next
    // `OnUpdate`.
    Upload(0);
}

void ShiftHue::OnUpdate() {
    if (shift != prevShift) Upload(shift);
}

void ShiftHue::Upload(float value) {
    if (rendererToChange) rendererToChange->ownMaterial()->SetFloat(hueShiftUniform, value);
    prevShift = value;
}

}  // namespace marivole
