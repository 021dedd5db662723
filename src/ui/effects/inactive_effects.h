#pragma once

#include <optional>
#include <vector>

#include "host/animation/ease.h"
#include "ui/widgets/widget.h"

namespace marivole {

/// The base of the components that show whether the widget of their entity is `active`.
class InactiveEffect : public Component {
protected:
    /// Finds the widget and follows it from now on; false when there is none.
    bool FollowWidget();
    virtual void OnActivated(bool active) = 0;

    Ref<Widget> widget;
};

/// Fades an inactive widget.
class FadeInactive : public InactiveEffect {
public:
    float inactiveAlpha = 0.35f;
    /// Switches the entity off once it has faded to nothing.
    bool disableWhenInactive = false;
    float fadeSpeed = 7;

    void OnStart() override;
    void OnUpdate() override;

private:
    void OnActivated(bool active) override;

    Ref<UiGroup> canvasGroup;
    float targetAlpha = 1;
};

/// Shrinks an inactive widget.
class ScaleInactive : public InactiveEffect {
public:
    float inactiveScale = 0.0001f;
    float activeScale = 1;
    bool disableWhenInactive = false;
    float animDuration = 0.6f;

    void OnStart() override;

private:
    void OnActivated(bool active) override;
    void DisableIfInactive();
};

/// Slides an inactive widget away along `direction`, by its size in screen pixels.
class SlideInactive : public InactiveEffect {
public:
    Vec2 direction{0, -1};
    Ease tween = Ease::Linear;
    float slideDuration = 0.35f;
    /// Whether it glides, or jumps, back and away.
    bool interpolateActive = true;
    bool interpolateInactive = true;

    void OnStart() override;

private:
    void OnActivated(bool active) override;
    void Slide(bool active);

    Vec3 initialPosition{0};
};

/// Swaps one set of entities for another while the widget is inactive.
class ObjectSwitchWidgetInactive : public InactiveEffect {
public:
    std::vector<Ref<Entity>> active;
    std::vector<Ref<Entity>> inactive;

    void OnCreate() override;

private:
    void OnActivated(bool isActive) override;
};

}  // namespace marivole
