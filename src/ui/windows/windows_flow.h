#pragma once

#include <string>
#include <vector>

#include "ui/windows/window.h"

namespace marivole {

/// A back stack. It holds templates, so going back creates the previous window anew.
class WindowsFlow {
public:
    explicit WindowsFlow(bool isModal) : isModal(isModal) {}

    /// Makes the window the top one. Its template is added unless it is on top already.
    void Push(WindowA& window);
    /// Closes the top window and, with `showLast`, opens the one before it; both run their effects backwards. The
    /// first window cannot be left.
    void Backward(int returnValue, bool showLast);

    const WindowA* Last() const { return flowPrefabs.empty() ? nullptr : flowPrefabs.back().get(); }
    const WindowA* Pop();
    void RemoveLast() { Pop(); }
    void Clear() { flowPrefabs.clear(); }

    bool IsWindowOnTop(const WindowA* window) const { return window == lastWindowInstance; }
    bool Empty() const { return !lastWindowInstance; }
    WindowA* GetTopWindow() const { return lastWindowInstance; }
    /// Without the mark of a copy, so that it names the template; empty when there is no window.
    std::string GetTopWindowName() const;
    void RestoreWindow(WindowA& window) { lastWindowInstance = &window; }

private:
    std::vector<Ref<const WindowA>> flowPrefabs;
    Ref<WindowA> lastWindowInstance;
    bool isModal;
};

}  // namespace marivole
