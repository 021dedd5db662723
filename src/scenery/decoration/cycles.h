#pragma once

#include "host/graphics/gradient.h"
#include "host/graphics/renderer.h"

namespace marivole {

/// The base of decorations that run from a start to an end, again and again.
class Cycling : public Component {
public:
    float duration = 0.5f;
    float timer = 0;

    void OnUpdate() override;

protected:
    /// Shows the moment `t`, from 0 to 1.
    virtual void Show(float t) = 0;
};

/// Runs the colour of its renderer's material through a gradient.
class ColorMe : public Cycling {
public:
    Gradient rainbow;
    Color modulate;

    void OnStart() override { Paint(rainbow.Evaluate(0)); }

private:
    void Show(float t) override { Paint(rainbow.Evaluate(t) * modulate); }
    void Paint(Color color);

    Ref<Renderer> myRenderer;
};

/// Turns its entity from one angle to another.
class RotateMe2 : public Cycling {
public:
    Vec3 axis = kForward;
    float initialAngle = 1;
    float finalAngle = 0.0001f;

    void OnStart() override { initialRot = entity().localRotation(); }

private:
    void Show(float t) override;

    Quat initialRot = kNoRotation;
};

/// Scales its entity from one size to another.
class ScaleMe : public Cycling {
public:
    Vec3 axis{1};
    float initialScale = 1;
    float finalScale = 0.0001f;

private:
    void Show(float t) override { entity().setLocalScale(axis * Lerp(initialScale, finalScale, t)); }
};

/// Keeps its entity spinning.
class RotateMe : public Component {
public:
    /// Degrees a frame.
    float RotationSpeed = -1.5f;
    float currentRotationSpeed = -1.5f;
    /// Eases toward a new speed.
    bool interpolate = false;
    Vec3 axis = kForward;

    void OnUpdate() override;
};

/// Scrolls the texture of its entity's renderer.
class UVTranslate : public Component {
public:
    /// Textures a second.
    Vec2 speed{1, 0};
    /// The offset wraps here, before it grows too large to be precise.
    float loopAt = 60;
    Vec2 startValue{0};
    Vec2 currentValue{0};

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Renderer> renderer;
};

}  // namespace marivole
