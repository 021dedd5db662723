#include <ranges>
#include <utility>

#include "host/core/time.h"
#include "ui/effects/blur.h"
#include "ui/effects/close_effects.h"
#include "ui/effects/show_effects.h"
#include "ui/theme/theme.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

/// The dimmer outstays the last box by this many frames, so that it does not flicker between two boxes.
constexpr int kDimmerGraceTicks = 5;

}  // namespace

void Desktop::ShowWindowModal(WindowA& window) {
    if (!modalsBackground) ShowDimmerFor(window);
    window.entity().SetParent(rootModals, Keep::Local);
    window.BringToFront();
    window.setVisible(true);
    window.isModal = true;

    // A window that is kept after closing may come here again, and must still be counted out only once.
    window.OnWindowStartClosing.Unsubscribe(this);
    window.OnWindowStartClosing.Subscribe(this, [this, &window] { OnModalStartClosing(window); });
    window.OnWindowClosed.Subscribe(this, [this] { ShowOverlaysOnceNoBoxIsUp(); });

    windowWait = 0;
    // A box that is already up is only brought forward.
    if (!std::exchange(window.countedModal, true)) ++modalsShown;
    closeModalBackgroundTicks = -1;
    ShowOverlays(false);
}

void Desktop::ShowDimmerFor(const WindowA& window) {
    modalsBackground = theme ? CreateWindow(theme->modalsTransparentBlack) : nullptr;
    if (!modalsBackground) return;
    ShowWindowModal(*modalsBackground);
    modalsBackground->OnTouchUp.Subscribe(this, [this] { OnDimmerTouched(); });
    if (ShowEffect* effect = ShowEffect::EnabledOn(modalsBackground->entity())) {
        effect->Sync(window.entity().Get<ShowEffect>());
    }
}

// The dimmer stays only for the boxes that can be seen. This one vanishes at once, so it goes at its own pace.
void Desktop::HideWindowModal(WindowA& window) {
    window.setVisible(false);
    if (!std::exchange(window.countedModal, false)) return;
    CountOutModal(window);
    ShowOverlaysOnceNoBoxIsUp();
}

// A hidden box has been counted out already.
void Desktop::OnModalStartClosing(WindowA& window) {
    ForgetMinimized(window);
    if (!std::exchange(window.countedModal, false) || !CountOutModal(window)) return;
    if (auto* effect = modalsBackground->entity().Get<CloseEffect>()) effect->Sync(window.entity().Get<CloseEffect>());
}

bool Desktop::CountOutModal(const WindowA& window) {
    --modalsShown;
    if (!modalsBackground || &window == modalsBackground || modalsShown > 1) return false;
    closeModalBackgroundTicks = kDimmerGraceTicks;
    return true;
}

// A tap beside the boxes is meant for the one the player sees on top.
void Desktop::OnDimmerTouched() const {
    WindowA* window = topmostShownModalWindow();
    if (window && !window->userCloseEvent) window->Close(0);
}

void Desktop::CountDownDimmer() {
    if (closeModalBackgroundTicks <= 0 || --closeModalBackgroundTicks > 0) return;
    if (modalsBackground) modalsBackground->Close(0);
    modalsBackground = nullptr;
}

void Desktop::CloseAllModals() {
    for (WindowA* window : modalWindows()) {
        if (!window->IsClosing()) window->Close(0);
    }
    modalsBackground = nullptr;
}

WindowA* Desktop::topmostModalWindow() const {
    return TopmostModal([](const WindowA& window) { return !window.IsClosing(); });
}

// A box hidden or minimised stays in the tree, but the player cannot see what a key would answer.
WindowA* Desktop::topmostShownModalWindow() const {
    return TopmostModal(
        [](const WindowA& window) { return window.visible() && !window.IsMinimized() && !window.IsClosing(); });
}

WindowA* Desktop::TopmostModal(bool (*counts)(const WindowA&)) const {
    for (const Entity* child : rootModals->children() | std::views::reverse) {
        WindowA* window = child->Get<WindowA>();
        if (window && counts(*window)) return window;
    }
    return nullptr;
}

// Taken once a frame: a box that closes on a key must not hand the same key down to the box beneath it.
bool Desktop::TakesKeys(const WindowA& window) {
    if (keysFrame != Time::frame()) {
        keysFrame = Time::frame();
        keysTaker = topmostShownModalWindow();
    }
    return window.isModal ? keysTaker == &window : !keysTaker;
}

void Desktop::HideWindowsBeneath(const WindowA& window) {
    if (!window.isModal) return;
    for (WindowA* modal : modalWindows()) {
        if (modal == &window) return;
        modal->setVisible(false);
    }
}

void Desktop::RefreshModalsBackground() {
    auto* backdrop = modalsBackground ? modalsBackground->entity().FindBelow<BlurredBackground>() : nullptr;
    if (backdrop) backdrop->Refresh();
}

void Desktop::ShowOverlays(bool show) {
    if (overlays) overlays->entity().setActive(show);
}

// The overlays are drawn above the boxes, so they must wait for the last one to go, the dimmer apart.
void Desktop::ShowOverlaysOnceNoBoxIsUp() {
    if (modalsShown <= (modalsBackground ? 1 : 0)) ShowOverlays(true);
}

}  // namespace marivole
