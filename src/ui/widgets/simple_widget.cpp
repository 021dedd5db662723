/*
 * Shows presses by scaling the entity, and inactivity by setting the alpha of its group to 0.3.
 */
#include "ui/widgets/simple_widget.h"

#include "host/animation/tween.h"

namespace marivole {
namespace {

constexpr float kInactiveAlpha = 0.3f;
constexpr float kPressSeconds = 0.5f;

}  // namespace

void SimpleWidget::OnStart() {
    // ShowActivity uses the group unchecked, so one is added here if the entity has none.
    canvasGroup = &entity().GetOrAdd<UiGroup>();
    ShowActivity();
}

void SimpleWidget::OnUpdate() {
    // The flag is a plain public field, so a change is found by comparing it with the value last
    // shown.
    if (active != prevActive) ShowActivity();
}

void SimpleWidget::ShowActivity() {
    canvasGroup->setAlpha(active ? 1 : kInactiveAlpha);
    prevActive = active;
}

void SimpleWidget::OnPointerDown(Vec2 /*position*/) {
    if (!active) return;
    OnTouchDown(*this);
    Tween::Scale(entity(), Vec3(onPressScale), kPressSeconds).With(Ease::OutBack);
}

void SimpleWidget::OnPointerUp(Vec2 /*position*/) {
    if (!active) return;
    OnTouchUp(*this);
    Tween::Scale(entity(), Vec3(1), kPressSeconds).With(Ease::OutElastic);
}

}  // namespace marivole
