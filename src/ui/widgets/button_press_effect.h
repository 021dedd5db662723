#pragma once

#include "host/scene/entity.h"

namespace marivole {

/// The base of the feedback that the widget of its entity gives when it is pressed and released.
class ButtonPressEffect : public Component {
public:
    virtual void OnButtonPress() {}
    virtual void OnButtonReleased() {}
    /// Takes over the settings of a prototype of the same class.
    virtual void CopyFrom(const ButtonPressEffect& /*other*/) {}

    void OnUpdate() override;

private:
    bool assigned = false;
};

/// Shrinks a pressed button and lets it spring back to the scale that it started with.
class ButtonPressScaleEffect : public ButtonPressEffect {
public:
    float scaling = 0.9f;
    float pressDuration = 0.5f;
    float releaseDuration = 0.5f;

    void OnButtonPress() override;
    void OnButtonReleased() override;
    void CopyFrom(const ButtonPressEffect& other) override;

    void OnStart() override { initialScale = entity().localScale(); }

private:
    Vec3 initialScale{1};
};

}  // namespace marivole
