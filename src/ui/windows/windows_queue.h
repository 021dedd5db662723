#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "ui/windows/window.h"

namespace marivole {

/// Shows windows one after another: each when the one before it starts closing. The desktop owns it.
///
/// One window of a run is up, or about to be, at any time: a window that closes before its turn only leaves the
/// queue.
class WindowsQueue {
public:
    /// Added to the delay of every window but the first of a run.
    float inBetweenDelay = 0.1f;

    /// Creates the window now, hidden, so that the caller can fill it in. Null when there is no such template.
    WindowA* PushWindow(std::string_view resourcePath, float delay);
    /// Begins a run, unless one is under way or nothing waits.
    void StartShowing();
    /// Destroys the windows that still wait. One that is up stays, and what is queued next follows it.
    void RemoveAll();

private:
    struct WindowInfo {
        std::string resourceName;
        Ref<WindowA> window;
        float delay = 0;
    };

    void OnWindowStartClosing(const WindowA& window);
    void ShowNext(float extraDelay);

    std::deque<WindowInfo> windows;
    /// The window of the run that is up, or will be after its delay.
    Ref<WindowA> current;
    bool startedShowing = false;
};

}  // namespace marivole
