/*
 * Gives graphics their material, their hit test and a textured quad. Corners are laid out in the
 * entity's own space and taken to the world one by one, so the quad follows the entity.
 */
#include "host/canvas/graphic.h"

namespace marivole {

Material& Graphic::ownMaterial() {
    // A null material has a use count of 0, so it is replaced by a copy of the default. Later
    // calls copy nothing while the count stays 1.
    if (material.use_count() != 1) material = (material ? material : Material::Default())->Copy();
    return *material;
}

bool Graphic::Catches(Vec2 worldPoint) const {
    if (!catchesPointer) return false;
    const Rect area = rect().localRect().Grown(touchPadding);
    // The test in the world also keeps a graphic that is scaled to nothing from catching everything.
    return rect().WorldRectOf(area).Contains(worldPoint) &&
           area.Contains(entity().ToLocal({worldPoint, entity().position().z}));
}

void Graphic::DrawQuad(DrawList& list, Rect local, Rect uv, const Texture* texture, Color shade) const {
    const auto corner = [&](Vec2 share) {
        return Vertex{entity().ToWorld({local.PointAt(share), 0}), uv.PointAt(share), shade};
    };
    const std::array corners{corner(Anchor::kBottomLeft), corner(Anchor::kTopLeft), corner(Anchor::kTopRight),
                             corner(Anchor::kBottomRight)};
    list.AddQuad(corners, texture, material.get());
}

void RawImage::Draw(DrawList& list, Color shade) const {
    DrawQuad(list, rect().localRect(), uv, texture.get(), shade);
}

}  // namespace marivole
