#pragma once

#include <string>
#include <string_view>

#include "ui/widgets/widget.h"

namespace marivole {

/// A widget that is a window. It is created hidden, shown plain or modal, takes input once its show effect has run,
/// and closes with a number after a countdown that its close effect sets.
///
///     WindowA::Create("UI/SettingsScreen")->Show();
class WindowA : public Widget {
public:
    std::string title;
    /// Written to its group's alpha in every update.
    float transparency = 1;
    bool centered = false;
    bool fitToParent = false;
    bool alwaysOnTop = false;
    bool alwaysOnBack = false;
    /// Only its own controls close it: neither a tap on the dimmer nor a swipe does.
    bool userCloseEvent = false;
    bool outsideTapToClose = false;
    /// When off, closing only hides it.
    bool destroyOnClose = true;

    // Set by the desktop and by the window itself.
    Ref<const WindowA> sourcePrefab;
    bool isModal = false;
    /// Counted among the shown modal windows, from its modal show until it is hidden or starts closing.
    bool countedModal = false;
    bool finishedShowing = false;

    Event<WindowA&> OnWindowFinishedShowing;
    /// With the return value, inside `Close` and while `IsClosing` is still false.
    Event<WindowA&, int> OnWindowStartClosing;
    /// In every frame of the countdown, with a factor that falls from 1 to 0.
    Event<WindowA&, float> OnWindowClosing;
    Event<WindowA&, int> OnWindowClosed;

    /// A new hidden window; null when there is no such template.
    static WindowA* Create(const WindowA* prefab, std::string args = {});
    static WindowA* Create(std::string_view resourcePath, std::string args = {});
    /// The same, yielding another component of the window's entity, or the window as its own class.
    template <class T>
    static T* Create(std::string_view resourcePath) {
        const WindowA* window = Create(resourcePath);
        return window ? window->entity().Get<T>() : nullptr;
    }
    /// Creates it and shows it, not modally.
    template <std::derived_from<WindowA> T>
    static T* Open(std::string_view resourcePath) {
        T* window = Create<T>(resourcePath);
        if (window) window->WindowA::Show();
        return window;
    }

    WindowA& Show(bool show = true);
    WindowA& Hide() { return Show(false); }
    WindowA& ShowModal(bool show = true);
    virtual void Close(int returnValue);
    bool IsClosing() const { return isClosingTimer >= 0; }

    /// Closes it, but keeps it hidden for a later `Show`.
    void Minimize();
    void Restore();
    bool IsMinimized() const { return isMinimized; }

    void SetTransparency(float t);
    void SetCreateArgs(std::string args) { createArgs = std::move(args); }
    void Center();
    void FitToParent();
    /// Applies `transparency` and the flags that place it.
    void UpdateWindowParameters();

    /// Never null: a window without a group gets one.
    UiGroup* GetCanvasGroup() override;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

protected:
    virtual void OnWindowRestored() {}
    virtual void OnWindowMinimized() {}
    /// Once, in its first update.
    virtual void HandleCreateArgs(const std::string& /*args*/) {}

private:
    Routine _FinishedShowing(bool initialBlocksRaycasts, bool initialInteractable);
    void CountDownClosing();

    std::string createArgs;
    bool createArgsHandled = false;
    float isClosingTimer = -1;
    float isClosingDuration = -1;
    int closingReturnValue = -1;
    bool isMinimized = false;
};

}  // namespace marivole
