#pragma once

#include <string_view>
#include <vector>

#include "host/canvas/graphic.h"

namespace marivole {

/// Stretches a sprite over its rectangle; without one it is a plain colour.
class Image : public Graphic {
public:
    /// A part of the entity's space, and the part of the texture that it shows.
    struct Patch {
        Rect area;
        Rect uv;
    };

    const Sprite* sprite = nullptr;
    /// Whether the sprite's border, if it has one, keeps its size. It shrinks when the rectangle is too small for it.
    bool sliced = true;
    float borderScale = 1;
    /// Shows the whole sprite undistorted, in the middle of the rectangle.
    bool keepAspect = false;

    /// Below 1, only that share of a full turn around the centre is drawn, like a slice of cake.
    float fillAmount = 1;
    /// Where the slice begins, in degrees clockwise from the top.
    float fillStart = 0;
    bool fillClockwise = true;

    /// An image that `hasHoles` leaves out the rectangles of those of its active siblings that are `isHole`.
    bool hasHoles = false;
    bool isHole = false;

    /// What it draws when it is wholly filled.
    std::vector<Patch> patches() const;

    void Draw(DrawList& list, Color shade) const override;

private:
    Rect pictureRect() const;
    std::vector<Patch> SpritePatches() const;
    void CutHoles(std::vector<Patch>& patches) const;
    void DrawFilled(DrawList& list, const Patch& patch, Color shade) const;
};

/// A new last child that shows a sprite, given by resource name, or a plain colour.
Image& AddImage(Entity& parent, std::string name, const Placement& placement, std::string_view sprite,
                Color color = kWhite);
Image& AddImage(Entity& parent, std::string name, const Placement& placement, Color color);

}  // namespace marivole
