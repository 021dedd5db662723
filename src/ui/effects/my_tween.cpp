/*
 * Runs fades of colour, alpha, saturation, emission and field of view as routines. The public
 * functions wrap a change in a Step and pass it to _Fade, which calls it at even intervals with a
 * progress that ends at 1. Most steps pull the current value toward the target by a growing share,
 * so the last one lands on the target wherever the value was. Nothing here stops a running fade,
 * so two on the same object both pull at it. ActivateFade combines these fades with switching the
 * object and its particles on or off.
 */
#include "ui/effects/my_tween.h"

#include <functional>

#include "host/canvas/image.h"
#include "host/canvas/text.h"
#include "host/graphics/camera.h"
#include "host/graphics/particle_system.h"
#include "host/text/text_mesh.h"

namespace marivole {
namespace {

// The longest time between two steps of a fade.
constexpr float kStepTime = 0.033f;
// The least delay that FadeFov passes on, so that its first step is never taken inside the call.
constexpr float kInstant = 0.0001f;
/// Particles start a little after the object that they belong to.
constexpr float kParticleDelayFactor = 1.1f;
constexpr const char* kSaturation = "_Saturation";
constexpr const char* kEmissiveColor = "_EmissiveColor";

/// One step of a fade; `progress` is the step's number over the number of steps.
using Step = std::function<void(Entity& obj, float progress)>;

/// Without a delay the first step is taken inside the call, unless it is to wait for the end of the frame.
Routine _Fade(Ref<Entity> obj, float time, float delay, Step step, bool fromEndOfFrame = false) {
    // The parameters are taken by value because the routine outlives the call that started it.
    if (fromEndOfFrame) co_await EndOfFrame();
    if (delay > 0) co_await Seconds(delay);
    // A time of 1 second gives 1 / 0.033 = 30.3, rounded up to 31 steps about 0.032 seconds apart.
    // A time of 0 gives a single step with progress 1, which sets the target at once.
    const int steps = std::max(1, static_cast<int>(std::ceil(time / kStepTime)));
    // The object is checked again after each wait, so the fade ends quietly when it has been
    // destroyed.
    for (int i = 1; obj; ++i) {
        step(*obj, static_cast<float>(i) / static_cast<float>(steps));
        if (i == steps) break;
        co_await Seconds(time / static_cast<float>(steps));
    }
}

// Used as the share of the way still left, not of the whole way. From 0 to 1 in three steps the
// shares are 1/9, 4/9 and 1, and the values about 0.11, 0.51 and 1.
float Squared(float progress) {
    return progress * progress;
}

template <class... Kinds, class Visit>
void ForEachBelow(const Entity& obj, Visit visit) {
    (std::ranges::for_each(obj.FindAllBelow<Kinds>(), [&visit](Kinds* component) { visit(*component); }), ...);
}

void PullGroups(const Entity& obj, float alpha, float share) {
    ForEachBelow<UiGroup>(obj, [=](UiGroup& group) { group.setAlpha(Lerp(group.alpha(), alpha, share)); });
}

/// The material that a component may change without touching others; null unless it has the property.
Material* OwnMaterialWith(Graphic& graphic, ShaderProperty property) {
    // The property is looked for before ownMaterial is called, so a graphic without it isn't given
    // a material of its own.
    return graphic.material && graphic.material->Has(property) ? &graphic.ownMaterial() : nullptr;
}

Material* OwnMaterialWith(Renderer& renderer, ShaderProperty property) {
    return renderer.sharedMaterial()->Has(property) ? renderer.ownMaterial().get() : nullptr;
}

template <class... Kinds>
void PullSaturation(const Entity& obj, float saturation, float share) {
    static const ShaderProperty saturationUniform(kSaturation);
    ForEachBelow<Kinds...>(obj, [=](auto& component) {
        if (Material* material = OwnMaterialWith(component, saturationUniform)) {
            material->SetFloat(saturationUniform, Lerp(material->GetFloat(saturationUniform), saturation, share));
        }
    });
}

/// Unlike the others, this step measures from the values that it finds the first time.
Step EmissiveStep(Vec3 target) {
    using Starts = std::vector<std::pair<Ref<Renderer>, Vec3>>;
    // The starting values live inside the step, and _Fade holds its own copy of that, so each fade
    // collects its own. They are read at the first step, after any delay, not when FadeEmissive is
    // called.
    return [target, starts = std::optional<Starts>()](Entity& obj, float progress) mutable {
        if (!starts) {
            starts.emplace();
            ForEachBelow<Renderer>(obj, [&starts](Renderer& renderer) {
                const Material* material = OwnMaterialWith(renderer, kEmissiveColor);
                if (material) starts->emplace_back(&renderer, material->GetVector(kEmissiveColor));
            });
        }
        for (const auto& [renderer, start] : *starts) {
            // Measured from the fixed start, so the share is of the whole way: from 1 to 3, half
            // the progress gives 1.5.
            const Vec4 value(Lerp(start, target, Squared(progress)), 0);
            // The list is kept through the whole fade, and a renderer in it may be gone by now.
            if (renderer) renderer->ownMaterial()->SetVector(kEmissiveColor, value);
        }
    };
}

Routine _Activate(Ref<Entity> obj, bool activate, float delay) {
    if (delay > 0) co_await Seconds(delay);
    if (obj) obj->setActive(activate);
}

Routine _ActivateParticleSystem(Ref<Entity> obj, bool activate, float delay, float duration) {
    co_await Seconds(delay);
    // The object may have been destroyed during the wait.
    if (!obj) co_return;
    for (ParticleSystem* system : obj->FindAllBelow<ParticleSystem>()) {
        system->emitting = activate;
        if (activate) {
            system->Play();
            continue;
        }
        for (auto& particle : system->particles()) {
            // Living particles get at most the given duration to die out: with a duration of 1,
            // one with 3 seconds left is cut to 1, and one with 0.4 keeps that.
            particle.remainingLifetime = std::min(particle.remainingLifetime, duration);
        }
        system->Stop();
    }
}

}  // namespace

void myTween::SpriteColorFade(Entity* obj, Color col, float time, float delay) {
    Run(_Fade(obj, time, delay, [col](Entity& faded, float progress) {
        const float share = Squared(progress);
        ForEachBelow<SpriteRenderer, Text, Image>(faded, [=](auto& it) { it.color = Lerp(it.color, col, share); });
        // Groups have only an alpha, so they follow the alpha of the colour.
        PullGroups(faded, col.a, share);
    }));
}

void myTween::SpriteAlphaFade(Entity* obj, float alpha, float time, float delay) {
    Run(_Fade(obj, time, delay, [alpha](Entity& faded, float progress) {
        ForEachBelow<SpriteRenderer, TextMesh, Text, Image>(
            faded, [=](auto& it) { it.color.a = Lerp(it.color.a, alpha, Squared(progress)); });
        // Groups are pulled by the plain progress and so run ahead of the components: halfway
        // through, the shares are 0.5 and 0.25.
        PullGroups(faded, alpha, progress);
    }));
}

void myTween::ImageColorFade(Entity* obj, Color col, float time) {
    Run(_Fade(obj, time, 0, [col](Entity& faded, float progress) {
        for (Image* image : faded.FindAllBelow<Image>()) {
            // An image with a material is faded through its own copy of that material, and its
            // color field stays as it is.
            if (image->material) {
                Material& material = image->ownMaterial();
                material.setColor(Lerp(material.color(), col, Squared(progress)));
            } else {
                image->color = Lerp(image->color, col, Squared(progress));
            }
        }
    }));
}

void myTween::FadeCanvasGroup(Entity* obj, float newAlpha, float duration, float delay) {
    Run(_Fade(obj, duration, delay,
              [newAlpha](Entity& faded, float progress) { PullGroups(faded, newAlpha, Squared(progress)); }));
}

void myTween::CanvasGroupAlphaFade(Entity* obj, float targetAlpha, float time, float delay) {
    FadeCanvasGroup(obj, targetAlpha, time, delay);
}

void myTween::FadeSaturation(Entity* obj, float newSaturation, float time, float delay) {
    if (!obj) return;
    // Taken inside the call, so the new saturation is there when this returns; the routine below
    // waits for the end of the frame even without a delay.
    if (time == 0 && delay == 0) return PullSaturation<Image, SpriteRenderer>(*obj, newSaturation, 1);
    const Step step = [newSaturation](Entity& faded, float progress) {
        // The cube of the progress starts more gently than the other fades: halfway through, the
        // share is 0.125.
        PullSaturation<Image, RawImage, SpriteRenderer>(faded, newSaturation, Squared(progress) * progress);
    };
    Run(_Fade(obj, time, delay, step, true));
}

void myTween::FadeEmissive(Entity* obj, Vec3 newEmissive, float time, float delay) {
    Run(_Fade(obj, time, delay, EmissiveStep(newEmissive)));
}

void myTween::FadeFov(Entity* obj, float targetFov, float duration, float delay) {
    Run(_Fade(obj, duration, std::max(2 * delay, kInstant), [targetFov](Entity& faded, float progress) {
        // Only a camera on the entity itself counts, not one below it.
        Camera* camera = faded.Get<Camera>();
        if (camera) camera->fieldOfView = Lerp(camera->fieldOfView, targetFov, Squared(progress));
    }));
}

void myTween::SetColor(Entity* obj, Color c) {
    if (obj) ForEachBelow<Renderer>(*obj, [c](Renderer& renderer) { renderer.setTint(c); });
}

void myTween::Activate(Entity* obj, bool activate, float delay) {
    Run(_Activate(obj, activate, delay));
}

void myTween::ActivateFade(Entity* obj, bool activate, float delay, bool isAdditive) {
    // Compares with the state at this moment. A delayed switch still under way doesn't show yet,
    // so a second call before it happens starts another fade.
    if (!obj || obj->active() == activate) return;
    if (activate) {
        Run(_FadeIn(obj, delay, isAdditive));
        // With a delay of 2 seconds the particles start at 2.2, when the object is already on.
        ActivateParticleSystem(obj, true, delay * kParticleDelayFactor);
    } else {
        ActivateParticleSystem(obj, false);
        Run(_FadeOut(obj, delay, isAdditive));
    }
}

Routine myTween::_FadeIn(Ref<Entity> obj, float delay, bool isAdditive) {
    if (delay > 0) co_await Seconds(delay);
    Activate(obj, true);
    if (isAdditive) {
        // In additive drawing black adds nothing, so such objects fade between black and white
        // instead of through alpha.
        SpriteColorFade(obj, kWhite, kActivationFade);
    } else {
        // A time of 0 sets the alpha to 0 inside this call, so the next fade starts from
        // transparent.
        SpriteAlphaFade(obj, 0, 0);
        SpriteAlphaFade(obj, 1, kActivationFade);
    }
}

// The fade is timed to end when the delay does.
Routine myTween::_FadeOut(Ref<Entity> obj, float delay, bool isAdditive) {
    if (delay > 0) co_await Seconds(delay - kActivationFade);
    if (isAdditive) {
        SpriteColorFade(obj, kBlack, kActivationFade);
    } else {
        SpriteAlphaFade(obj, 0, kActivationFade);
    }
    // With a delay, the object goes off when the fade has had its time; without one, it goes off
    // at once.
    Activate(obj, false, delay > 0 ? kActivationFade : 0);
}

void myTween::ActivateParticleSystem(Entity* obj, bool activate, float delay, float duration) {
    Run(_ActivateParticleSystem(obj, activate, delay, duration));
}

void myTween::ActivateParticleSystemDirect(Entity* obj, bool activate) {
    if (!obj) return;
    for (ParticleSystem* system : obj->FindAllBelow<ParticleSystem>()) {
        // Stopping first makes a system that is already running start again. Unlike
        // ActivateParticleSystem, this leaves emitting and the lifetimes of the particles alone.
        system->Stop();
        if (activate) system->Play();
    }
}

}  // namespace marivole
