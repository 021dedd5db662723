#include "ui/windows/windows_queue.h"

#include <utility>

#include "ui/windows/desktop.h"

namespace marivole {

WindowA* WindowsQueue::PushWindow(std::string_view resourcePath, float delay) {
    WindowA* window = WindowA::Create(resourcePath);
    if (!window) return nullptr;
    windows.push_back({std::string(resourcePath), window, delay});
    window->OnWindowStartClosing.Subscribe(Desktop::main(), [this] { ShowNext(inBetweenDelay); });
    return window;
}

void WindowsQueue::StartShowing() {
    if (!startedShowing) ShowNext(0);
}

void WindowsQueue::RemoveAll() {
    for (const WindowInfo& info : std::exchange(windows, {})) {
        if (info.window) info.window->entity().Destroy();
    }
    startedShowing = false;
}

void WindowsQueue::ShowNext(float extraDelay) {
    // A window that was destroyed while it waited would never close, and would hold up the rest.
    std::erase_if(windows, [](const WindowInfo& info) { return !info.window || info.window->destroyed(); });
    startedShowing = !windows.empty();
    if (!startedShowing) return;
    Desktop::main()->ShowWindowDelayed(windows.front().window, windows.front().delay + extraDelay);
    windows.pop_front();
}

}  // namespace marivole
