/*
 * Closes windows by timer or input, and links a window to the next or the previous one. The
 * components hook into the window or widget around them when they start; closing goes through
 * `WindowA::Close`, going back through the desktop's back stack.
 */
#include "ui/windows/window_chaining.h"

#include <utility>

#include "host/core/time.h"
#include "host/input/input.h"
#include "session/game_session.h"
#include "ui/boxes/desktop_utils.h"
#include "ui/windows/desktop.h"

namespace marivole {

void AutoCloseTimer::OnStart() {
    timer = delay;
    tapToCloseTimer = tapToCloseAfter;
}

void AutoCloseTimer::OnUpdate() {
    if (tapToCloseTimer > 0) tapToCloseTimer -= Time::delta();
    if (timer > 0 && !cancelDelayedClose) {
        timer -= Time::delta();
        if (timer <= 0) Close();
    }
    if (tapToClose && Input::anyWentDown()) CloseByInput();
}

void AutoCloseTimer::OnPointerClick(Vec2 /*position*/) {
    if (tapToClose) CloseByInput();
}

void AutoCloseTimer::CloseByInput() {
    // A press that comes too early is dropped, not kept: with `tapToCloseAfter` at 2, one after
    // 1.5 seconds does nothing.
    if (tapToCloseTimer > 0) return;
    cancelDelayedClose = true;
    Close();
}

void AutoCloseTimer::Close() {
    WindowA* window = entity().Get<WindowA>();
    // One tap can arrive both as a polled press and as a click; the flag lets only the first close
    // the window.
    if (window && !std::exchange(isClosing, true)) window->Close(0);
}

void ShowWindowOnClose::OnStart() {
    WindowA* window = entity().Get<WindowA>();
    if (!window) return;
    auto& moment = showFromBegining ? window->OnWindowStartClosing : window->OnWindowClosed;
    moment.Subscribe(this, [this] { Desktop::main()->ShowWindow(WindowA::Create(windowToShowPrefab)); });
}

void ShowWindowOnPress::OnStart() {
    if (Widget* widget = entity().Get<Widget>()) widget->OnClick.Subscribe(this, [this] { OnPressed(); });
}

void ShowWindowOnPress::OnPressed() const {
    if (!windowToShow) return DesktopUtils::ShowNotAvailable();
    if (showModal) {
        WindowA::Create(windowToShow)->ShowModal();
        return;
    }
    if (WindowA* current = entity().FindAbove<WindowA>()) {
        if (current->IsClosing()) return;
        current->Close(0);
        // Closing the box alone would leave its screen up under the new one, so that goes too.
        if (WindowA* beneath = current->isModal ? Desktop::main()->topmostWindow() : nullptr) beneath->Close(0);
    }
    WindowA::Create(windowToShow)->Show();
}

void WindowBackOnPress::OnStart() {
    if (Widget* widget = entity().Get<Widget>()) widget->OnTouchUp.Subscribe(this, [this] { GoBack(); });
    parentWindow = entity().FindAbove<WindowA>();
}

void WindowBackOnPress::OnUpdate() {
    if (GameSession::BackKeyPressed() && Desktop::main()->IsWindowOnTop(parentWindow)) GoBack();
    entity().MakeLastSibling();
}

void WindowBackOnPress::GoBack() const {
    // After a first press the stack has already moved on, so a second could close the screen just
    // returned to.
    if (!parentWindow || !parentWindow->IsClosing()) Desktop::main()->windowsFlow.Backward(0, true);
}

}  // namespace marivole
