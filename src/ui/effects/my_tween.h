#pragma once

#include "host/core/color.h"
#include "ui/helpers/singleton.h"

namespace marivole {

/// Fades an entity and everything active below it, in steps of about a thirtieth of a second. Each step covers a
/// growing share of what is left, so the last one lands on the target; a new fade never stops a running one.
///
///     myTween::Instance()->SpriteAlphaFade(logo, 0, 1.5f);
///
/// A null `obj` is ignored. With neither a time nor a delay, a fade is done inside the call unless said otherwise.
class myTween : public Singleton<myTween> {
public:
    static constexpr float kActivationFade = 0.7f;
    static constexpr float kParticleLinger = 0.5f;

    /// Sprites, texts and images, and the alpha of groups.
    void SpriteColorFade(Entity* obj, Color col, float time, float delay = 0);
    /// The same and text meshes, keeping red, green and blue.
    void SpriteAlphaFade(Entity* obj, float alpha, float time, float delay = 0);
    /// Images: the colour of their material when they have one, else their own.
    void ImageColorFade(Entity* obj, Color col, float time);
    void FadeCanvasGroup(Entity* obj, float newAlpha, float duration = kActivationFade, float delay = 0);
    void CanvasGroupAlphaFade(Entity* obj, float targetAlpha, float time, float delay = 0);
    /// "_Saturation" of the materials that have it. It begins at the end of the frame; done at once, it leaves raw
    /// images out.
    void FadeSaturation(Entity* obj, float newSaturation, float time, float delay = 0);
    /// "_EmissiveColor" of the renderers' materials that have it.
    void FadeEmissive(Entity* obj, Vec3 newEmissive, float time, float delay = 0);
    /// The camera on `obj` itself. It waits for a frame or, given a delay, for twice that.
    void FadeFov(Entity* obj, float targetFov, float duration, float delay = 0);
    /// Tints every renderer at once.
    static void SetColor(Entity* obj, Color c);

    void Activate(Entity* obj, bool activate = true, float delay = 0);
    /// Switches it with a fade (through black when additive), and starts or stops its particles.
    void ActivateFade(Entity* obj, bool activate = true, float delay = 0, bool isAdditive = false);
    /// When it stops them, live particles last for `duration` at most.
    void ActivateParticleSystem(Entity* obj, bool activate = true, float delay = 0, float duration = kParticleLinger);
    static void ActivateParticleSystemDirect(Entity* obj, bool activate = true);

private:
    Routine _FadeIn(Ref<Entity> obj, float delay, bool isAdditive);
    Routine _FadeOut(Ref<Entity> obj, float delay, bool isAdditive);
};

}  // namespace marivole
