/*
 * Ties the closing of a window to what is seen of it. The fades follow the factor that
 * OnWindowClosing passes them, while scaling and sliding start a single tween at
 * OnWindowStartClosing and end their suspension of the window's fitting after it. Sync copies
 * settings between effects, and those special to sliding pass only if the other effect has them.
 */
#include "ui/effects/close_effects.h"

#include "ui/effects/post_process_vanilla.h"

namespace marivole {
namespace {

constexpr float kSlideShare = 0.52f;
constexpr float kQuickSwipeSeconds = 0.5f;

}  // namespace

void CloseEffect::Sync(const CloseEffect* other) {
    // Without another effect only the duration changes, to zero; the other settings stay.
    duration = other ? other->duration : 0;
    if (!other) return;
    isBackwards = other->isBackwards;
    desktopWait = other->desktopWait;
}

void FadeOnClose::OnCreate() {
    CloseEffect::OnCreate();
    if (window()) window()->OnWindowClosing.Subscribe(this, &FadeOnClose::OnClosing);
}

void FadeOnClose::OnClosing(WindowA& window, float factor) {
    // A negative value means not yet noted. The factor has to apply to the transparency before
    // closing, not to one already faded: 0.8 with a factor of 0.5 gives 0.4.
    if (initialTransparency < 0) initialTransparency = window.transparency;
    window.transparency = Clamp01(initialTransparency * factor);
}

void ScaleOnClose::Sync(const CloseEffect* other) {
    CloseEffect::Sync(other);
    if (const auto* slide = dynamic_cast<const SlideOnClose*>(other)) tween = slide->tween;
}

void ScaleOnClose::OnStart() {
    if (!window()) return;
    _fit.Begin(*window());
    window()->OnWindowStartClosing.Subscribe(
        this, [this] { _fit.EndAfter(Tween::Scale(entity(), Vec3(kVanishedScale), duration).With(tween)); });
}

void SlideOnClose::Sync(const CloseEffect* other) {
    CloseEffect::Sync(other);
    if (const auto* slide = dynamic_cast<const SlideOnClose*>(other)) {
        direction = slide->direction;
        tween = slide->tween;
        swipeToCloseOnModals = slide->swipeToCloseOnModals;
    }
}

void SlideOnClose::OnStart() {
    WindowA* myWindow = window();
    if (!myWindow) return;
    _fit.Begin(*myWindow);
    myWindow->OnWindowStartClosing.Subscribe(this, &SlideOnClose::SlideOut);
    if (myWindow->isModal && swipeToCloseOnModals && !myWindow->userCloseEvent) {
        myWindow->OnSwipe.Subscribe(this, &SlideOnClose::OnSwiped);
    }
}

void SlideOnClose::SlideOut() {
    // This turns the field itself around, so it must happen once per closing.
    if (isBackwards) direction = -direction;
    const Vec3 target = entity().position() + SlideOffset(*window(), direction, kSlideShare);
    _fit.EndAfter(Tween::Move(entity(), target, duration).With(tween));
}

void SlideOnClose::OnSwiped(Widget& sender, Vec2 delta, float seconds) {
    // Multiplying by the direction drops the other axis and makes a swipe the right way positive.
    // With direction (1, 0), a swipe of (300, 40) gives (300, 0), which passes for a sender 500
    // wide; (-300, 40) is long enough but fails the sign test.
    const Vec2 along = delta * direction;
    const bool farEnough = glm::length(along) > sender.width() / 2;
    if (seconds < kQuickSwipeSeconds && farEnough && (along.x > 0 || along.y > 0)) window()->Close(0);
}

void FadeScreenToBlackOnClose::OnCreate() {
    CloseEffect::OnCreate();
    if (!window()) return;
    window()->OnWindowClosing.Subscribe(this, [](WindowA&, float factor) { PostProcessVanilla::DimScreenTo(factor); });
}

}  // namespace marivole
