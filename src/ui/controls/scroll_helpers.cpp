/*
 * Fades a scroll view's vertical bar in when its content moves and out after a second of rest, and
 * drifts a rectangle at a set speed. Movement is found by comparing the content's position with
 * that of the previous frame.
 */
#include "ui/controls/scroll_helpers.h"

#include <utility>

#include "host/animation/tween.h"
#include "host/core/time.h"

namespace marivole {
namespace {

constexpr float kRestBeforeHiding = 1;
constexpr float kBarFadeSeconds = 1;

}  // namespace

void AutoHideScrollbar::OnStart() {
    scrollRect = entity().Get<ScrollView>();
    // If a part is missing the group stays null, which makes OnUpdate do nothing.
    if (!scrollRect || !scrollRect->verticalBar || !scrollRect->content) return;
    verticalScrollInitialPos = scrollRect->content->anchoredPosition().y;
    verticalScrollbarCanvasGroup = &scrollRect->verticalBar->entity().GetOrAdd<UiGroup>();
    verticalScrollbarCanvasGroup->setAlpha(0);
}

void AutoHideScrollbar::OnUpdate() {
    if (!verticalScrollbarCanvasGroup) return;
    const bool hidden = verticalScrollbarCanvasGroup->alpha() == 0;
    const float position = scrollRect->content->anchoredPosition().y;
    const bool moved = std::exchange(verticalScrollInitialPos, position) != position;
    // A move restarts the count of resting time.
    fadeOutTimer = (moved ? 0 : fadeOutTimer) + Time::delta();

    if (moved && hidden && fading != Fading::In) Fade(Fading::In);
    // Without the test of the running direction, each frame would cancel the fade and start it
    // anew.
    if (fadeOutTimer > kRestBeforeHiding && !hidden && fading != Fading::Out) Fade(Fading::Out);
}

void AutoHideScrollbar::Fade(Fading direction) {
    fading = direction;
    Tween::Cancel(verticalScrollbarCanvasGroup->entity());
    verticalScrollbarCanvasGroup->FadeTo(direction == Fading::In ? 1 : 0, kBarFadeSeconds)
        .With(Ease::OutBack)
        .Then(this, [this] { fading = Fading::No; });
}

void AutomaticScroll::OnUpdate() {
    const Vec2 speed(horizontalSpeed, verticalSpeed);
    if (speed != Vec2(0)) rect().setAnchoredPosition(rect().anchoredPosition() + speed * Time::delta());
}

}  // namespace marivole
