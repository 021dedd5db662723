#pragma once

#include <optional>

#include "host/canvas/ui_rect.h"

namespace marivole {

class Graphic;

/// What the elements on and above an entity of a canvas do to its graphics.
struct Surroundings {
    float alpha = 1;
    bool blocksPointer = true;
    bool interactable = true;
    /// In the world.
    std::optional<Rect> clip;
};

/// A component of the canvas. Its entity gets a rectangle if it has none.
class CanvasElement : public Component {
public:
    UiRect& rect() const;

    /// Lets it change how its own entity and those below are drawn and touched.
    virtual void Affect(Surroundings& /*surroundings*/) const {}
    virtual Graphic* asGraphic() { return nullptr; }

    void OnCreate() override { rect(); }
    void OnValidate() override { rect(); }

private:
    mutable Ref<UiRect> _rect;
};

/// Fades, and takes out of the pointer's reach, everything on and below its entity. Groups above it count too.
class UiGroup : public CanvasElement {
public:
    /// When off, the pointer passes through to what lies behind.
    bool blocksPointer = true;
    /// When off, the pointer is stopped but nobody is told.
    bool interactable = true;

    float alpha() const { return _alpha; }
    /// Clamped to 0..1.
    void setAlpha(float alpha) { _alpha = Clamp01(alpha); }
    Tween& FadeTo(float alpha, float seconds);
    /// Switches its entity on and fades it in from nothing; or fades it out and then switches the entity off.
    Tween& Reveal(float seconds);
    void Conceal(float seconds);

    void Affect(Surroundings& surroundings) const override;

private:
    float _alpha = 1;
};

/// Hides whatever on and below its entity lies outside its rectangle, from the eye and from the pointer.
class ClipArea : public CanvasElement {
public:
    void Affect(Surroundings& surroundings) const override;
};

}  // namespace marivole
