#include "ui/effects/show_effects.h"

#include "host/core/time.h"
#include "ui/effects/post_process_vanilla.h"

namespace marivole {
namespace {

constexpr float kSlideShare = 0.51f;

/// Frees a window from the flags that would put it back in place in every update.
FitSuspension Release(WindowA& window) {
    window.centered = false;
    FitSuspension fit;
    fit.Begin(window);
    return fit;
}

}  // namespace

ShowEffect* ShowEffect::EnabledOn(const Entity& entity) {
    ShowEffect* effect = entity.Get<ShowEffect>();
    return effect && effect->enabled() ? effect : nullptr;
}

void ShowEffect::Sync(const ShowEffect* other) {
    duration = other ? other->duration : 0;
    if (other) isBackwards = other->isBackwards;
}

bool ShowEffect::Equals(const ShowEffect& other) const {
    return duration == other.duration && isBackwards == other.isBackwards;
}

std::optional<float> ShowEffect::Advance(float& timer) const {
    // Past the end, not at it, so that an effect that lasts no time still shows its end once.
    if (timer > duration) return {};
    timer += Time::delta();
    return duration > 0 ? Clamp01(timer / duration) : 1;
}

void FadeOnShow::OnCreate() {
    ShowEffect::OnCreate();
    if (!window()) return;
    initialTransparency = window()->transparency;
    if (enabled()) StartShowing();
}

void FadeOnShow::StartShowing() {
    timer = 0;
    if (window()) window()->SetTransparency(0);
}

void FadeOnShow::Restore() {
    if (timer == 0 && window()) window()->SetTransparency(initialTransparency);
}

void FadeOnShow::OnUpdate() {
    const std::optional<float> shown = Advance(timer);
    WindowA* myWindow = shown ? window() : nullptr;
    // A window that is closed early belongs to its close effect.
    if (myWindow && !myWindow->IsClosing()) myWindow->transparency = *shown * initialTransparency;
}

void ScaleOnShow::Sync(const ShowEffect* other) {
    ShowEffect::Sync(other);
    if (const auto* slide = dynamic_cast<const SlideOnShow*>(other)) tween = slide->tween;
}

void ScaleOnShow::OnStart() {
    if (!window()) return;
    Release(*window()).EndAfter(Tween::Scale(entity(), entity().localScale(), duration).With(tween));
    entity().setLocalScale(kVanishedScale);
}

void SlideOnShow::Sync(const ShowEffect* other) {
    ShowEffect::Sync(other);
    if (const auto* slide = dynamic_cast<const SlideOnShow*>(other)) {
        direction = slide->direction;
        tween = slide->tween;
    }
}

void SlideOnShow::OnStart() {
    if (!window()) return;
    if (isBackwards) direction = -direction;
    const Vec3 target = entity().position();
    Release(*window()).EndAfter(Tween::Move(entity(), target, duration).With(tween));
    entity().setPosition(target - SlideOffset(*window(), direction, kSlideShare));
}

void FadeScreenFromBlackOnShow::StartShowing() {
    PostProcessVanilla::SetScreenBrightness(0);
    timer = 0;
}

void FadeScreenFromBlackOnShow::OnUpdate() {
    // A window that is closed early belongs to its close effect.
    if (window() && window()->IsClosing()) return;
    if (const std::optional<float> shown = Advance(timer)) PostProcessVanilla::SetScreenBrightness(*shown);
}

}  // namespace marivole
