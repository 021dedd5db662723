/*
 * Takes a flower round a loop of shedding, resting shrunk, blooming and resting in bloom. OnUpdate
 * drives it through two flags that the tweens set when they end: bloomFinished lets the timer run
 * toward the next shedding, and unbloomFinished starts the way back. Static counters shared by the
 * flowers hold back a new shedding while enough others are shrunk.
 */
#include "scenery/ambient/flower_loosing_petals.h"

#include "host/animation/tween.h"
#include "host/core/run_state.h"
#include "host/core/time.h"
#include "host/scene/templates.h"
#include "scenery/ambient/ambient.h"
#include "scenery/landscape/landscape_composer.h"

namespace marivole {
namespace {

constexpr float kMostShrunkShare = 0.35f;
constexpr float kShrunkScale = 0.4f;
constexpr float kShrinkDelay = 0.5f;
constexpr float kShrinkTime = 1.75f;
constexpr float kBloomTime = 0.45f;
constexpr float kPetalAlpha = 0.7f;
constexpr float kPetalSizeFactor = 6;
// How long a flower stands in bloom before it sheds, the first time and then each time.
constexpr float kShortestFirstBloom = 3;
constexpr float kLongestFirstBloom = 6;
constexpr float kShortestBloom = 5;
constexpr float kLongestBloom = 10;

// The counters are static and so outlive any one flower; this hands RunState the function that
// zeroes them.
const RunState::Resetter kReset(FlowerLoosingPetals::ResetCounters);

// Serves both rests, the one in bloom and the one shrunk.
float RandomRest() {
    return Random::Float(kShortestBloom, kLongestBloom);
}

}  // namespace

void FlowerLoosingPetals::OnCreate() {
    unbloomTimer = Random::Float(kShortestFirstBloom, kLongestFirstBloom);
}

void FlowerLoosingPetals::OnStart() {
    if (!AmbientLifeRuns(entity())) return;
    ++totalFlowers;
    initialScale = entity().localScale();
    CreateEffect();
    bloomFinished = true;
}

void FlowerLoosingPetals::CreateEffect() {
    const auto* landscape = entity().FindAbove<LandscapeComposer>();
    Entity* petals = landscape ? Templates::Instantiate("FX/FlowerPetals", landscape->scene) : nullptr;
    if (!petals) return;
    petals->setLocalScale(1);
    petals->setPosition(entity().position());
    petals->SetLayerBelow(entity().layer);
    effect = &petals->GetOrAdd<ParticleSystem>();
    float diagonal = 1;
    if (const auto* flower = entity().Get<SpriteRenderer>()) {
        effect->startColor = flower->color.WithAlpha(kPetalAlpha);
        if (flower->sprite) diagonal = glm::length(flower->sprite->bounds.size());
    }
    // Measured at the start, while the flower has its full size. A flat 3 by 4 sprite has a
    // diagonal of 5; a scale of 1 on three axes has length 1.73, so the size is about 52.
    effect->startSize = diagonal * glm::length(entity().worldScale()) * kPetalSizeFactor;
}

void FlowerLoosingPetals::OnUpdate() {
    if (!AmbientLifeRuns(entity())) return;
    // The exchange clears the flag, so one shrinking starts one Bloom.
    if (std::exchange(unbloomFinished, false)) Run(Bloom(RandomRest()));
    if (!bloomFinished) return;
    unbloomTimer -= Time::delta();
    // With 10 flowers the limit is 3.5: three shrunk let another start, four hold it back. The
    // count rises when a shrinking ends, not when it begins. A flower held back keeps its run-out
    // timer and sheds once the count allows.
    const bool enoughAreShrunk =
        static_cast<float>(totalFlowers) * kMostShrunkShare <= static_cast<float>(numFlowersUnbloomed);
    if (unbloomTimer >= 0 || enoughAreShrunk) return;
    bloomFinished = false;
    Run(Unbloom(0));
    // Counts down only once bloomFinished is set again, so the whole rest is spent in bloom.
    unbloomTimer = RandomRest();
}

Routine FlowerLoosingPetals::Unbloom(float delay) {
    co_await Seconds(delay);
    if (effect) {
        // The flower may have started a screen away, in a layer that was sliding in.
        effect->entity().setPosition(entity().position());
        effect->Play();
    }
    Tween::Scale(entity(), initialScale * kShrunkScale, kShrinkTime)
        .With(Ease::InOutBack)
        .After(kShrinkDelay)
        .Then(this, [this] {
            unbloomFinished = true;
            ++numFlowersUnbloomed;
        });
}

Routine FlowerLoosingPetals::Bloom(float delay) {
    co_await Seconds(delay);
    Tween::Scale(entity(), initialScale, kBloomTime).With(Ease::InOutBack).Then(this, [this] {
        bloomFinished = true;
        --numFlowersUnbloomed;
    });
}

}  // namespace marivole
