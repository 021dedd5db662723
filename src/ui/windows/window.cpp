#include "ui/windows/window.h"

#include <utility>

#include "host/core/log.h"
#include "host/core/time.h"
#include "ui/effects/close_effects.h"
#include "ui/effects/show_effects.h"
#include "ui/windows/desktop.h"

namespace marivole {

WindowA* WindowA::Create(const WindowA* prefab, std::string args) {
    return Desktop::main()->CreateWindow(prefab, std::move(args));
}

WindowA* WindowA::Create(std::string_view resourcePath, std::string args) {
    return Desktop::main()->CreateWindow(resourcePath, std::move(args));
}

WindowA& WindowA::Show(bool show) {
    Desktop::main()->ShowWindow(this, show);
    return *this;
}

WindowA& WindowA::ShowModal(bool show) {
    if (show) {
        Desktop::main()->ShowWindowModal(*this);
    } else {
        Desktop::main()->HideWindowModal(*this);
    }
    return *this;
}

void WindowA::Close(int returnValue) {
    if (IsClosing()) return Log::Warning("Close called, window was already closing: {}", entity().name);
    closingReturnValue = returnValue;

    const CloseEffect* effect = entity().Get<CloseEffect>();
    const float duration = effect ? effect->duration : 0;
    if (effect) Desktop::main()->windowWait = effect->desktopWait ? duration : 0;

    OnWindowStartClosing(*this, returnValue);
    isClosingDuration = isClosingTimer = duration;
    GetCanvasGroup();
    DisableInput();
    // As while it appears, a box on its way out swallows the pointer: a quick second tap on its button would reach
    // the screen beneath it, and could open the same box again.
    if (isModal) canvasGroup->blocksPointer = true;
}

void WindowA::Minimize() {
    if (std::exchange(isMinimized, true)) return;
    Desktop::main()->minimizedWindows.emplace_back(this);
    OnWindowMinimized();
    Close(0);
}

void WindowA::Restore() {
    if (!std::exchange(isMinimized, false)) return;
    Desktop& desktop = *Desktop::main();
    desktop.ForgetMinimized(*this);
    EnableInput();
    desktop.windowsFlow.RestoreWindow(*this);
    OnWindowRestored();
}

void WindowA::SetTransparency(float t) {
    GetCanvasGroup()->setAlpha(t);
    transparency = t;
}

void WindowA::Center() {
    rect().Place(Placement::Centered(rect().sizeDelta()));
}

void WindowA::FitToParent() {
    rect().Place(Placement::Stretch().WithPivot(rect().pivot()));
}

void WindowA::UpdateWindowParameters() {
    GetCanvasGroup()->setAlpha(transparency);
    if (centered) Center();
    if (fitToParent) FitToParent();
    if (alwaysOnTop) BringToFront();
    if (alwaysOnBack) SendToBack();
}

UiGroup* WindowA::GetCanvasGroup() {
    if (!canvasGroup) canvasGroup = &entity().GetOrAdd<UiGroup>();
    return canvasGroup;
}

void WindowA::OnCreate() {
    Widget::OnCreate();
    GetCanvasGroup();
    sourcePrefab = nullptr;
}

void WindowA::OnStart() {
    Widget::OnStart();
    Run(_FinishedShowing(canvasGroup->blocksPointer, canvasGroup->interactable));
    if (isModal) Desktop::main()->modalWindowsFlow.Push(*this);
}

Routine WindowA::_FinishedShowing(bool initialBlocksRaycasts, bool initialInteractable) {
    DisableInput();
    // A box that is still appearing swallows the pointer. Let through, a quick second tap would reach the screen
    // beneath it, and could open another box over this one or restart the level behind it.
    if (isModal) canvasGroup->blocksPointer = true;
    if (const ShowEffect* effect = ShowEffect::EnabledOn(entity())) {
        co_await Seconds(effect->duration);
    } else {
        co_await EndOfFrame();
    }
    OnWindowFinishedShowing(*this);
    finishedShowing = true;
    // A window that was answered while it appeared must not take a second answer on its way out.
    if (IsClosing()) co_return;
    canvasGroup->blocksPointer = initialBlocksRaycasts;
    canvasGroup->interactable = initialInteractable;
}

void WindowA::OnUpdate() {
    Widget::OnUpdate();
    if (!std::exchange(createArgsHandled, true)) HandleCreateArgs(createArgs);
    UpdateWindowParameters();
    if (IsClosing()) CountDownClosing();
}

void WindowA::CountDownClosing() {
    isClosingTimer -= Time::delta();
    OnWindowClosing(*this, isClosingDuration > 0 ? Clamp01(isClosingTimer / isClosingDuration) : 0);
    if (IsClosing()) return;

    OnWindowClosed(*this, closingReturnValue);
    if (destroyOnClose && !isMinimized) {
        entity().Destroy();
    } else {
        entity().setActive(false);
    }
}

}  // namespace marivole
