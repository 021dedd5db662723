#pragma once

#include "ui/windows/window.h"

namespace marivole {

/// Closes the window of its entity after a delay, or on a tap or a key.
class AutoCloseTimer : public Component, public PointerListener {
public:
    /// Never, when 0 or less.
    float delay = 0;
    /// Whether a press, a tap or a key, closes it once `tapToCloseAfter` has passed.
    bool tapToClose = true;
    float tapToCloseAfter = 0;
    bool cancelDelayedClose = false;

    void OnStart() override;
    void OnUpdate() override;
    void OnPointerClick(Vec2 position) override;

private:
    void CloseByInput();
    void Close();

    float timer = 0;
    float tapToCloseTimer = 0;
    bool isClosing = false;
};

/// Opens the next window when the window of its entity closes.
class ShowWindowOnClose : public Component {
public:
    Ref<const WindowA> windowToShowPrefab;
    /// As soon as this one starts closing.
    bool showFromBegining = false;

    void OnStart() override;
};

/// Opens a window when the widget of its entity is clicked. A plain one replaces the window that the widget is in.
class ShowWindowOnPress : public Component {
public:
    Ref<const WindowA> windowToShow;
    bool showModal = false;

    void OnStart() override;

private:
    void OnPressed() const;
};

/// Goes back to the previous screen when the widget of its entity is released, or on the back key.
class WindowBackOnPress : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    void GoBack() const;

    Ref<WindowA> parentWindow;
};

}  // namespace marivole
