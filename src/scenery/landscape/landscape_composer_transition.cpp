/*
 * Swaps landscapes in two stages. PrepareTransition copies the next one, records how its layers
 * look, hides them and gives its camera the picture; StartTransition then slides and fades both
 * sets of layers and has the old landscape destroyed when the slides are over. Preparing may be
 * done ahead of time, since a second call finds the copy and returns. Looks have to be recorded
 * while the layers are at rest, because fades and resets return to the recorded colours, fade
 * values and positions.
 */
#include "scenery/landscape/landscape_composer_transition.h"

#include "host/core/random.h"
#include "host/scene/templates.h"
#include "scenery/faders/color_faders.h"
#include "scenery/landscape/convert_sprite_to_quad.h"
#include "scenery/landscape/parallax_camera.h"

namespace marivole {
namespace {

using FadeInformation = LandscapeComposerTransition::FadeInformation;

constexpr float kHidden = 1;
constexpr float kLongestLingering = 0.4f;

template <class T>
std::vector<Ref<T>> RefsBelow(const Entity* root) {
    const std::vector<T*> found = root ? root->FindAllBelow<T>() : std::vector<T*>();
    return {found.begin(), found.end()};
}

// The looks are in the order of the layers, since OffsetLayers pairs the two by index.
std::vector<FadeInformation> RecordLooks(const LandscapeComposerTransition::LayerList& layers) {
    std::vector<FadeInformation> looks;
    for (const auto& layer : layers) looks.emplace_back().Fill(layer->entity());
    return looks;
}

}  // namespace

void FadeInformation::Fill(Entity& layer) {
    *this = {};
    scene = &layer;
    scenePosition = layer.position();
    spriteRenderers = RefsBelow<SpriteRenderer>(&layer);
    for (const auto& sprite : spriteRenderers) spriteRenderersColors.push_back(sprite->color);
    particleSystems = RefsBelow<ParticleSystem>(&layer);
    for (MeshRenderer* mesh : layer.FindAllBelow<MeshRenderer>()) {
        // A mesh under a ConvertSpriteToQuad is kept even if its material does not have the
        // property at this time.
        if (!mesh->sharedMaterial()->Has(fadeProperty) && !mesh->entity().FindAbove<ConvertSpriteToQuad>()) continue;
        fadingRenderers.emplace_back(mesh);
        fadingRenderersFadeValues.push_back(mesh->sharedMaterial()->GetFloat(fadeProperty));
    }
}

// For a mesh whose value at rest is 0.25, showing runs from 1 to 0.25 and hiding from 0.25 to 1.
// The delay holds back the tweens alone: particles are started or stopped at once.
void FadeInformation::Fade(bool shown, Ease ease, float duration, float delay) const {
    for (size_t i = 0; i < spriteRenderers.size(); ++i) {
        if (!spriteRenderers[i]) continue;
        FadeSprite(*spriteRenderers[i], shown ? spriteRenderersColors[i].a : 0, duration).With(ease).After(delay);
    }
    for (size_t i = 0; i < fadingRenderers.size(); ++i) {
        if (!fadingRenderers[i]) continue;
        const float atRest = fadingRenderersFadeValues[i];
        const auto write = [mesh = fadingRenderers[i], property = fadeProperty](float value) {
            // The mesh may be gone by the time the tween writes, hence the check. Its own material
            // is written, so that others sharing the material keep their look.
            if (mesh) mesh->ownMaterial()->SetFloat(property, value);
        };
        Tween::Value(fadingRenderers[i]->entity(), shown ? kHidden : atRest, shown ? atRest : kHidden, duration, write)
            .With(ease)
            .After(delay);
    }
    PlayParticles(shown);
}

void FadeInformation::SetToZero() const {
    for (const auto& system : particleSystems) {
        if (!system) continue;
        for (auto& particle : system->particles()) {
            // A particle with 3 seconds left is cut to 0.4, while one with 0.1 left keeps its 0.1.
            particle.remainingLifetime = std::min(particle.remainingLifetime, kLongestLingering);
        }
    }
    Set(false);
}

void FadeInformation::Set(bool shown) const {
    for (size_t i = 0; i < spriteRenderers.size(); ++i) {
        const Color atRest = spriteRenderersColors[i];
        if (spriteRenderers[i]) spriteRenderers[i]->color = shown ? atRest : atRest.WithAlpha(0);
    }
    for (size_t i = 0; i < fadingRenderers.size(); ++i) {
        const float fade = shown ? fadingRenderersFadeValues[i] : kHidden;
        if (fadingRenderers[i]) fadingRenderers[i]->ownMaterial()->SetFloat(fadeProperty, fade);
    }
    PlayParticles(shown);
    // The layer goes back to its recorded place too, which OffsetLayers then reads as the
    // destination of an incoming layer.
    if (scene) scene->setPosition(scenePosition);
}

void FadeInformation::PlayParticles(bool play) const {
    for (const auto& system : particleSystems) {
        if (system) play ? system->Play() : system->Stop();
    }
}

LandscapeComposerTransition::Gradients LandscapeComposerTransition::GetGradients(const Entity& root) {
    const auto planeOf = [&root](std::string_view name) {
        const Entity* child = root.Find(name);
        return child ? child->Get<GradientPlane>() : nullptr;
    };
    // Back comes first and front second for both landscapes, so that StartTransition can pair them
    // by index.
    return {planeOf("GradientBack"), planeOf("GradientFront")};
}

void LandscapeComposerTransition::Initialize() {
    if (std::exchange(initialized, true)) return;
    currentCamera = entity().FindBelow<Camera>();
    currentGradients = GetGradients(entity());
    if (const auto* composer = entity().Get<LandscapeComposer>()) currentScene = composer->scene;
    currentLayers = RefsBelow<LandscapeComposerLayer>(currentScene);
    currentLayersFade = RecordLooks(currentLayers);
}

void LandscapeComposerTransition::StartTransition(Vec3 dir) {
    Initialize();
    if (transitionStarted) return;
    PrepareTransition();
    if (!nextLandscape) return;
    transitionStarted = true;

    // The returned times count the slides only. An incoming fade may run on past them, as it
    // belongs to the landscape that stays.
    const float untilIn = OffsetLayers(nextLayers, nextLayersFade, transitionInterpolationIn, dir, 1);
    const float untilOut = OffsetLayers(currentLayers, currentLayersFade, transitionInterpolationOut, dir, 0);
    const float untilDone = std::max(untilIn, untilOut);
    const auto cleanUp = [self = Ref<LandscapeComposerTransition>(this)] {
        if (self) self->CleanUp();
    };
    bool crossFades = false;
    for (size_t i = 0; i < nextGradients.size(); ++i) {
        if (!nextGradients[i] || !currentGradients[i]) continue;
        nextGradients[i]->FadeFrom(*currentGradients[i], untilDone, transitionInterpolationIn, cleanUp);
        nextGradients[i]->UpdateColors(1);
        crossFades = true;
    }
    // Without a pair of backdrops to wait for, the swap ends with its layers. A tween, as the cross-fade is, runs on
    // while the landscape is switched off.
    if (!crossFades) Tween::Value(entity(), 0.0f, 1.0f, untilDone, [](float) {}).Then(this, cleanUp);
}

void LandscapeComposerTransition::PrepareTransition() {
    Initialize();
    if (nextLandscape || !nextLandscapeComposerSource) return;
    SpawnNextLandscape();
    nextGradients = GetGradients(nextLandscape->entity());
    // The old backdrops are switched off but kept, since the new ones are still to blend from
    // them.
    for (const auto& plane : currentGradients) {
        if (plane) plane->entity().setActive(false);
    }
    HandOverCamera();

    nextScene = nextLandscape->scene;
    nextLayers = RefsBelow<LandscapeComposerLayer>(nextScene);
    nextLayersFade = RecordLooks(nextLayers);
    // Hiding comes after recording; the other way round, the recorded alpha would be 0 and the
    // sprites would fade in to nothing.
    for (const FadeInformation& look : nextLayersFade) look.SetToZero();
    if (auto* composer = entity().Get<LandscapeComposer>()) nextLandscape->ShareLayerOf(*composer);
}

void LandscapeComposerTransition::SpawnNextLandscape() {
    nextLandscape = &Instantiate(*nextLandscapeComposerSource, entity().parent());
    Entity& next = nextLandscape->entity();
    next.setSiblingIndex(entity().siblingIndex() + 1);
    next.setPosition(entity().position());
    next.setLocalScale(entity().localScale());
    // Left to its start hook, the newcomer would record its hidden layers as their look at rest, and they would vanish
    // in a single frame at its own swap.
    if (auto* ownTransition = next.Get<LandscapeComposerTransition>()) ownTransition->Initialize();
}

void LandscapeComposerTransition::HandOverCamera() {
    nextCamera = nextLandscape->entity().FindBelow<Camera>();
    if (!nextCamera || !currentCamera) return;
    // The new camera draws to the same target as the old one, and takes over its tilt angles
    // below, so that the view does not jump.
    nextCamera->target = currentCamera->target;
    currentCamera->entity().setActive(false);
    auto* nextParallax = nextCamera->entity().Get<ParallaxCamera>();
    const auto* currentParallax = currentCamera->entity().Get<ParallaxCamera>();
    if (nextParallax && currentParallax) nextParallax->Copy(*currentParallax);
}

Vec3 LandscapeComposerTransition::sceneSize() const {
    // Without both cameras the distance is zero, and the layers fade in place.
    if (!currentCamera || !nextCamera) return Vec3(0);
    return ViewDiagonal(*currentCamera, glm::distance(entity().position(), nextCamera->entity().position()));
}

float LandscapeComposerTransition::OffsetLayers(const LayerList& layers, const std::vector<FadeInformation>& fades,
                                                Ease ease, Vec3 dir, float target) {
    const bool incoming = target == 1;
    const Vec3 offset = dir * sceneSize();
    float previousEnd = 0;
    float longest = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i]) continue;
        Entity& layer = layers[i]->entity();
        Tween::Cancel(layer);
        // Layers are chained through the end of the one before. With a wait factor of 0.5, no
        // random delay and slides of 0.6 seconds, the first starts at 0 and ends at 0.6, the
        // second runs from 0.3 to 0.9 and the third from 0.45 to 1.05.
        const float delay = Random::Float(0, transitionMaxDelay) + previousEnd * transitionWaitFactor;
        const float duration = Random::Float(transitionDuration, transitionDuration + transitionMaxDelay);
        // With an offset of 10 along x and a layer resting at 0, an incoming layer is set to -10
        // and slides to 0, while an outgoing one slides from 0 to 10.
        const Vec3 destination = incoming ? layer.position() : layer.position() + offset;
        if (incoming) layer.setPosition(destination - offset);
        Tween::Move(layer, destination, duration).With(ease).After(delay);
        if (incoming) {
            fades[i].FadeToOne(ease, duration, delay + alphaFadeDelay + layers[i]->extraAlphaFadeDelay);
        } else {
            fades[i].FadeToZero(ease, duration, delay);
        }
        previousEnd = delay + duration;
        longest = std::max(longest, previousEnd);
    }
    return longest;
}

void LandscapeComposerTransition::CleanUp() {
    transitionStarted = false;
    for (const auto& layer : currentLayers) {
        if (layer && !layer->entity().FindBelow<ParticleSystem>()) layer->entity().setActive(false);
    }
    entity().Destroy();
}

}  // namespace marivole
