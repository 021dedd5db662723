#include "ui/windows/windows_queue.h"

#include <utility>

#include "ui/windows/desktop.h"

namespace marivole {

WindowA* WindowsQueue::PushWindow(std::string_view resourcePath, float delay) {
    WindowA* window = WindowA::Create(resourcePath);
    if (!window) return nullptr;
    windows.push_back({std::string(resourcePath), window, delay});
    // Held by the window itself: the desktop ends its own subscriptions to a window that it shows as a box.
    window->OnWindowStartClosing.Subscribe(window, [this](WindowA& closing, int) { OnWindowStartClosing(closing); });
    return window;
}

void WindowsQueue::StartShowing() {
    if (!startedShowing) return ShowNext(0);
    // A window of the run that went without closing would hold up the rest.
    if (!current) ShowNext(inBetweenDelay);
}

void WindowsQueue::RemoveAll() {
    for (const WindowInfo& info : std::exchange(windows, {})) {
        if (info.window) info.window->entity().Destroy();
    }
    // The window that is up stays, and what is queued later waits for it; one that has yet to appear goes as well.
    if (current && !current->visible()) current->entity().Destroy();
}

void WindowsQueue::OnWindowStartClosing(const WindowA& window) {
    if (&window == current) return ShowNext(inBetweenDelay);
    std::erase_if(windows, [&window](const WindowInfo& info) { return info.window == &window; });
}

void WindowsQueue::ShowNext(float extraDelay) {
    // A window that was destroyed while it waited would never close, and would hold up the rest.
    std::erase_if(windows, [](const WindowInfo& info) { return !info.window || info.window->destroyed(); });
    startedShowing = !windows.empty();
    current = startedShowing ? windows.front().window : nullptr;
    if (!startedShowing) return;
    Desktop::main()->ShowWindowDelayed(current, windows.front().delay + extraDelay);
    windows.pop_front();
}

}  // namespace marivole
