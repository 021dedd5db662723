#pragma once

#include "host/canvas/canvas_element.h"
#include "host/graphics/draw_list.h"
#include "host/scene/tinted.h"

namespace marivole {

/// Something that a canvas draws in its entity's rectangle: parents before children, earlier siblings first.
class Graphic : public CanvasElement, public Tinted {
public:
    Color color;
    /// The default one when null. Copies of a template share it; see `ownMaterial`.
    MaterialPtr material;
    /// Whether the pointer stops at its rectangle, however transparent it is.
    bool catchesPointer = true;
    /// Widens the rectangle for the pointer on every side.
    float touchPadding = 0;

    /// Its material, copied first if anything else uses it.
    Material& ownMaterial();

    Color tint() const override { return color; }
    void setTint(Color tint) override { color = tint; }

    Graphic* asGraphic() final { return this; }
    bool Catches(Vec2 worldPoint) const;

    /// The part of its entity's space that it may draw on.
    virtual Rect drawnRect() const { return rect().localRect(); }
    /// `shade` is its colour faded by the groups around it.
    virtual void Draw(DrawList& list, Color shade) const = 0;

protected:
    /// Draws the `uv` part of a texture over a part of its entity's space.
    void DrawQuad(DrawList& list, Rect local, Rect uv, const Texture* texture, Color shade) const;
};

/// Stretches a texture, such as a camera's picture, over its rectangle. Without one it is a plain colour.
class RawImage : public Graphic {
public:
    TexturePtr texture;
    Rect uv{0, 0, 1, 1};

    void Draw(DrawList& list, Color shade) const override;
};

}  // namespace marivole
