#pragma once

#include "ui/effects/window_motion.h"

namespace marivole {

/// Animates the window of its entity as it closes. The first one's `duration` is the length of the countdown.
class CloseEffect : public Component {
public:
    float duration = 0.5f;
    /// Set when the window is left through the back stack.
    bool isBackwards = false;
    /// The next plain window appears only when this one has gone.
    bool desktopWait = false;

    /// Takes over the settings of another; without one it lasts no time.
    virtual void Sync(const CloseEffect* other);

    void OnCreate() override { isBackwards = false; }

protected:
    WindowA* window() const { return entity().Get<WindowA>(); }
};

/// Fades the window out.
class FadeOnClose : public CloseEffect {
public:
    void OnCreate() override;

private:
    void OnClosing(WindowA& window, float factor);

    float initialTransparency = -1;
};

/// Shrinks the window to a point.
class ScaleOnClose : public CloseEffect {
public:
    Ease tween = Ease::OutBack;

    void Sync(const CloseEffect* other) override;

    void OnStart() override;

private:
    FitSuspension _fit;
};

/// Slides the window out of the desktop along `direction`.
class SlideOnClose : public CloseEffect {
public:
    Vec2 direction{1, 0};
    Ease tween = Ease::OutBack;
    /// A quick swipe along `direction` closes a modal window.
    bool swipeToCloseOnModals = true;

    void Sync(const CloseEffect* other) override;

    void OnStart() override;

private:
    void SlideOut();
    void OnSwiped(Widget& sender, Vec2 delta, float seconds);

    FitSuspension _fit;
};

/// Darkens the whole screen, which stays black until a `FadeScreenFromBlackOnShow`.
class FadeScreenToBlackOnClose : public CloseEffect {
public:
    void OnCreate() override;
};

}  // namespace marivole
