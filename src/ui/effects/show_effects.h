#pragma once

#include <optional>

#include "ui/effects/window_motion.h"

namespace marivole {

/// Animates the window of its entity as it appears. The window takes no input for the `duration` of its first one.
class ShowEffect : public Component {
public:
    float duration = 0.5f;
    /// Set when the window is reached through the back stack.
    bool isBackwards = false;

    /// The entity's first show effect, if that is enabled.
    static ShowEffect* EnabledOn(const Entity& entity);

    /// Takes over the settings of another; without one it lasts no time.
    virtual void Sync(const ShowEffect* other);
    virtual bool Equals(const ShowEffect& other) const;
    /// Undoes its preparations, as it is about to be removed.
    virtual void Restore() {}
    virtual void StartShowing() {}

    void OnCreate() override { isBackwards = false; }

protected:
    WindowA* window() const { return entity().Get<WindowA>(); }
    /// Adds a frame to `timer` and yields the share of the duration that has run; nothing once it has all run.
    std::optional<float> Advance(float& timer) const;
};

/// Fades the window in.
class FadeOnShow : public ShowEffect {
public:
    void Restore() override;
    void StartShowing() override;

    void OnCreate() override;
    void OnUpdate() override;

private:
    float initialTransparency = -1;
    float timer = 0;
};

/// Grows the window from a point.
class ScaleOnShow : public ShowEffect {
public:
    Ease tween = Ease::OutBack;

    void Sync(const ShowEffect* other) override;

    void OnStart() override;
};

/// Slides the window in along `direction`, from just outside the desktop.
class SlideOnShow : public ShowEffect {
public:
    Vec2 direction{1, 0};
    Ease tween = Ease::OutBack;

    void Sync(const ShowEffect* other) override;

    void OnStart() override;
};

/// Brightens the whole screen from black.
class FadeScreenFromBlackOnShow : public ShowEffect {
public:
    void StartShowing() override;

    void OnUpdate() override;

private:
    float timer = 0;
};

}  // namespace marivole
