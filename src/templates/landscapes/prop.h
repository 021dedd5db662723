#pragma once

#include "host/animation/animation_clip.h"
#include "host/graphics/renderer.h"

namespace marivole {

/// One placed picture of a landscape, and ways to dress it. Its motions are animators, which stand still outside play;
/// a prop has at most one.
class Prop {
public:
    explicit Prop(SpriteRenderer& renderer) : _renderer(&renderer) {}

    Entity& entity() const { return _renderer->entity(); }

    Prop Tinted(Color color) const;
    Prop Faint(float alpha) const { return Tinted(_renderer->color.WithAlpha(alpha)); }
    Prop Stretched(float x, float y) const;
    Prop Mirrored(bool mirrored = true) const { return Stretched(mirrored ? -1 : 1, 1); }
    /// Anticlockwise.
    Prop Turned(float degrees) const;

    /// To both sides of its resting pose, once in `seconds`.
    Prop Swaying(float degrees, float seconds) const;
    Prop Drifting(Vec2 reach, float seconds) const;
    Prop Pulsing(Vec2 share, float seconds) const;

private:
    Prop Playing(AnimationClip clip) const;

    SpriteRenderer* _renderer;
};

}  // namespace marivole
