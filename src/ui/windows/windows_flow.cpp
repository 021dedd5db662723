/*
 * Keeps the templates of visited windows, and the live instance on top. Windows are pushed as they
 * start; going back pops a template, closes the live window and creates the previous one anew.
 */
#include "ui/windows/windows_flow.h"

#include "ui/effects/close_effects.h"
#include "ui/effects/show_effects.h"

namespace marivole {

void WindowsFlow::Push(WindowA& window) {
    // Without a template it could not be created again, so it is left out.
    if (!window.sourcePrefab) return;
    if (window.sourcePrefab != Last()) flowPrefabs.push_back(window.sourcePrefab);
    lastWindowInstance = &window;
}

std::string WindowsFlow::GetTopWindowName() const {
    constexpr std::string_view kCopyMark = "(Clone)";
    if (!lastWindowInstance) return "";
    std::string_view name = lastWindowInstance->entity().name;
    if (name.ends_with(kCopyMark)) name.remove_suffix(kCopyMark.size());
    return std::string(name);
}

const WindowA* WindowsFlow::Pop() {
    const WindowA* last = Last();
    if (!flowPrefabs.empty()) flowPrefabs.pop_back();
    return last;
}

void WindowsFlow::Backward(int returnValue, bool showLast) {
    if (flowPrefabs.size() < 2) return;
    Pop();
    if (WindowA* leaving = lastWindowInstance) {
        if (auto* effect = leaving->entity().Get<CloseEffect>()) effect->isBackwards = true;
        leaving->Close(returnValue);
    }

    WindowA* previous = showLast ? WindowA::Create(Last()) : nullptr;
    if (!previous) return;
    if (ShowEffect* effect = ShowEffect::EnabledOn(previous->entity())) effect->isBackwards = true;
    // From A, B the pop has left A last, so the new A's own push on starting adds no duplicate.
    lastWindowInstance = isModal ? &previous->ShowModal() : &previous->Show();
}

}  // namespace marivole
