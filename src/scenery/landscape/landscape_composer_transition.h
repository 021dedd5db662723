#pragma once

#include <array>
#include <vector>

#include "host/graphics/particle_system.h"
#include "scenery/landscape/gradient_plane.h"
#include "scenery/landscape/landscape_composer.h"

namespace marivole {

/// Swaps its landscape for another, once: the old layers slide away and fade out, the new ones slide in and fade in,
/// and the new backdrops blend from the old colours to their own. Then the old landscape is destroyed.
class LandscapeComposerTransition : public Component {
public:
    /// How one layer looks at rest, and the fades to and from that look.
    struct FadeInformation {
        std::vector<Ref<SpriteRenderer>> spriteRenderers;
        std::vector<Color> spriteRenderersColors;
        std::vector<Ref<ParticleSystem>> particleSystems;
        /// Meshes fade by their material's "_AlphaFade", which hides them at 1.
        std::vector<Ref<MeshRenderer>> fadingRenderers;
        std::vector<float> fadingRenderersFadeValues;
        ShaderProperty fadeProperty = "_AlphaFade";
        Ref<Entity> scene;
        Vec3 scenePosition{0};

        void Fill(Entity& layer);
        void FadeToOne(Ease ease, float duration, float delay) const { Fade(true, ease, duration, delay); }
        void FadeToZero(Ease ease, float duration, float delay) const { Fade(false, ease, duration, delay); }
        void SetToZero() const;
        void SetToOne() const { Set(true); }

    private:
        void Fade(bool shown, Ease ease, float duration, float delay) const;
        void Set(bool shown) const;
        void PlayParticles(bool play) const;
    };

    using Gradients = std::array<Ref<GradientPlane>, 2>;
    using LayerList = std::vector<Ref<LandscapeComposerLayer>>;

    /// The template to swap in.
    Ref<LandscapeComposer> nextLandscapeComposerSource;
    /// Its copy, from the start of the swap on.
    Ref<LandscapeComposer> nextLandscape;
    /// Seconds by which an incoming layer's fade lags its slide.
    float alphaFadeDelay = 0.25f;
    float transitionDuration = 0.6f;
    Ease transitionInterpolationIn = Ease::OutElastic;
    Ease transitionInterpolationOut = Ease::OutElastic;
    /// The most that a layer starts late, and the most that it takes longer.
    float transitionMaxDelay = 0;
    /// The share of the previous layer's end time that a layer waits.
    float transitionWaitFactor = 0;
    bool transitionStarted = false;

    LandscapeComposer* nextLandscapeSpawned() const { return nextLandscape; }

    /// The layers travel one screen along `dir`. Ignored while a swap runs, and when there is nothing to swap in.
    void StartTransition(Vec3 dir);

    void Initialize();
    /// Makes the next landscape, still invisible, and hands the picture over to its camera.
    void PrepareTransition();
    /// Starts the slides and fades of the incoming layers (`target` 1) or the outgoing ones, and returns the seconds
    /// until the last slide ends.
    float OffsetLayers(const LayerList& layers, const std::vector<FadeInformation>& fades, Ease ease, Vec3 dir,
                       float target);
    Vec3 sceneSize() const;
    static Gradients GetGradients(const Entity& root);

    void OnStart() override { Initialize(); }

private:
    /// In the same place and at the same scale as this one, just after it among their siblings.
    void SpawnNextLandscape();
    void HandOverCamera();
    void CleanUp();

    bool initialized = false;
    Ref<Camera> currentCamera;
    Ref<Camera> nextCamera;
    Gradients currentGradients;
    Gradients nextGradients;
    Ref<Entity> currentScene;
    Ref<Entity> nextScene;
    LayerList currentLayers;
    LayerList nextLayers;
    std::vector<FadeInformation> currentLayersFade;
    std::vector<FadeInformation> nextLayersFade;
};

}  // namespace marivole
