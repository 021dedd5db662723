/*
 * Shows a widget's active state by fading, scaling, sliding or swapping entities. Each effect
 * calls FollowWidget first, takes on the present state, and from then on reacts in OnActivated.
 * FadeInactive moves toward its target in OnUpdate, while scaling and sliding leave the motion to
 * tweens.
 */
#include "ui/effects/inactive_effects.h"

#include "host/animation/tween.h"
#include "host/core/time.h"
#include "ui/windows/desktop.h"

namespace marivole {

bool InactiveEffect::FollowWidget() {
    // The callers must stop when this finds nothing, since they read the widget right afterwards.
    widget = entity().Get<Widget>();
    if (widget) widget->OnWidgetActivated.Subscribe(this, [this] { OnActivated(widget->active()); });
    return widget;
}

void FadeInactive::OnStart() {
    if (!FollowWidget()) return;
    canvasGroup = &entity().GetOrAdd<UiGroup>();
    targetAlpha = widget->active() ? 1 : inactiveAlpha;
    // The first state is taken on at once, without a fade.
    canvasGroup->setAlpha(targetAlpha);
}

void FadeInactive::OnActivated(bool active) {
    // The entity has to be on again before OnUpdate can fade it in.
    if (active && disableWhenInactive) entity().setActive(true);
    targetAlpha = active ? 1 : inactiveAlpha;
}

void FadeInactive::OnUpdate() {
    constexpr float kSnap = 0.01f;
    if (!canvasGroup || canvasGroup->alpha() == targetAlpha) return;
    const float alpha = EaseToward(canvasGroup->alpha(), targetAlpha, fadeSpeed);
    // Easing only creeps up on the target. Snapping makes the two equal, on which the early return
    // above and the test for zero below rely.
    canvasGroup->setAlpha(std::abs(alpha - targetAlpha) < kSnap ? targetAlpha : alpha);
    // This needs an inactiveAlpha of 0; at the default of 0.35 the entity stays on.
    if (canvasGroup->alpha() == 0 && disableWhenInactive) entity().setActive(false);
}

void ScaleInactive::OnStart() {
    if (!FollowWidget() || widget->active()) return;
    entity().setLocalScale(inactiveScale);
    DisableIfInactive();
}

void ScaleInactive::OnActivated(bool active) {
    if (active && disableWhenInactive) entity().setActive(true);
    Tween::Scale(entity(), Vec3(active ? activeScale : inactiveScale), animDuration)
        .With(active ? Ease::OutBack : Ease::InBack)
        .Then(this, [this] { DisableIfInactive(); });
}

void ScaleInactive::DisableIfInactive() {
    if (disableWhenInactive && !widget->active()) entity().setActive(false);
}

void SlideInactive::OnStart() {
    if (!FollowWidget()) return;
    // Noted before the first slide, because both resting places are measured from it.
    initialPosition = entity().localPosition();
    Slide(widget->active());
}

void SlideInactive::OnActivated(bool active) {
    // A slide still under way would go on pulling the entity to the other place.
    Tween::Cancel(entity());
    Slide(active);
}

void SlideInactive::Slide(bool active) {
    // With direction (0, -1), a widget of 200 x 80 moves by (0, -80), converted from desktop to
    // screen units.
    const Vec2 offset = active ? Vec2(0) : Desktop::main()->DesktopToScreenRelative(direction * widget->size());
    const Vec3 target = initialPosition + Vec3(offset, 0);
    if (active ? interpolateActive : interpolateInactive) {
        Tween::MoveLocal(entity(), target, slideDuration).With(tween);
    } else {
        entity().setLocalPosition(target);
    }
}

void ObjectSwitchWidgetInactive::OnCreate() {
    if (FollowWidget()) OnActivated(widget->active());
}

void ObjectSwitchWidgetInactive::OnActivated(bool isActive) {
    for (Entity* shown : active) {
        if (shown) shown->setActive(isActive);
    }
    for (Entity* hidden : inactive) {
        if (hidden) hidden->setActive(!isActive);
    }
}

}  // namespace marivole
