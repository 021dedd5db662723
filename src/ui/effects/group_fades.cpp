/*
 * Fades the alpha of an entity's UiGroup over time. FadeAndDestroy and FadeOnCreate count a timer
 * down and derive alpha from the share of time left, while ScreenFade eases from its current alpha
 * toward a final one and reports once when it is near. The static functions only attach or
 * instantiate the components; the work is done in OnUpdate.
 */
#include "ui/effects/group_fades.h"

#include <utility>

#include "host/canvas/text.h"
#include "host/core/time.h"
#include "host/scene/templates.h"

namespace marivole {
namespace {

// Anything shorter counts as no fade, which also keeps zero from becoming the divisor in
// SquaredShareLeft.
constexpr float kShortestFade = 0.001f;
constexpr float kScreenFadeRate = 4.5f;
constexpr float kScreenFadeSnap = 0.01f;

// Falls fast at first and slowly at the end: with half the time left it gives 0.25. A timer past
// zero gives 0.
float SquaredShareLeft(float timer, float duration) {
    const float left = Clamp01(timer / duration);
    return left * left;
}

}  // namespace

void FadeAndDestroy::Destroy(Entity* obj, float seconds) {
    // On an entity that is already fading this changes the duration but doesn't restart the timer.
    if (obj) obj->GetOrAdd<FadeAndDestroy>().duration = seconds;
}

void FadeAndDestroy::OnStart() {
    if (duration < kShortestFade) return entity().Destroy();
    timer = duration + delay;
    canvasGroup = &entity().GetOrAdd<UiGroup>();
    initialAlpha = canvasGroup->alpha();
}

void FadeAndDestroy::OnUpdate() {
    timer -= Time::delta();
    if (timer <= 0) {
        // Reached after the delay has run out; until then the alpha is left alone.
        entity().Destroy();
    } else if (timer <= duration) {
        canvasGroup->setAlpha(SquaredShareLeft(timer, duration) * initialAlpha);
    }
}

void FadeOnCreate::Fade(Entity* obj, float seconds) {
    if (!obj || seconds <= kShortestFade) return;
    FadeOnCreate& fade = obj->GetOrAdd<FadeOnCreate>();
    fade.duration = seconds;
    // Called directly, so that the entity is transparent at once and a fade already on it starts
    // over.
    fade.OnStart();
}

void FadeOnCreate::OnStart() {
    canvasGroup = &entity().GetOrAdd<UiGroup>();
    canvasGroup->setAlpha(0);
    timer = duration;
}

void FadeOnCreate::OnUpdate() {
    if (timer <= 0) return;
    timer -= Time::delta();
    // The step that takes the timer to zero or below gets a share of 0, so the fade ends exactly
    // at alpha.
    canvasGroup->setAlpha((1 - SquaredShareLeft(timer, duration)) * alpha);
}

ScreenFade& ScreenFade::StartFade(const ScreenFade& fader, float initialAlpha, float targetAlpha,
                                  std::function<void()> onCompleted) {
    ScreenFade& fade = Instantiate(fader);
    fade.initialAlpha = initialAlpha;
    fade.finalAlpha = targetAlpha;
    if (onCompleted) fade.OnCompleted.Subscribe(nullptr, std::move(onCompleted));
    return fade;
}

void ScreenFade::StartFade(const ScreenFade& fader, float initialAlpha, float targetAlpha, std::string message,
                           float delay, std::function<void()> onCompleted) {
    ScreenFade& fade = StartFade(fader, initialAlpha, targetAlpha, std::move(onCompleted));
    if (fade.message) fade.message->text = std::move(message);
    fade.delay = delay;
}

void ScreenFade::OnStart() {
    canvasGroup = entity().FindBelow<UiGroup>();
    if (canvasGroup) canvasGroup->setAlpha(initialAlpha);
}

void ScreenFade::OnUpdate() {
    delay -= Time::delta();
    if (delay > 0 || !canvasGroup) return;
    canvasGroup->setAlpha(EaseToward(canvasGroup->alpha(), finalAlpha, kScreenFadeRate));
    // The exchange runs only once the alpha is within the snap distance, and lets the lines below
    // run a single time. With dontDestroy the cover lives on, and later updates return here.
    if (std::abs(canvasGroup->alpha() - finalAlpha) >= kScreenFadeSnap || std::exchange(finalized, true)) return;
    OnCompleted();
    if (!dontDestroy) entity().Destroy();
}

}  // namespace marivole
