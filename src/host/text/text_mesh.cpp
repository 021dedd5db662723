/*
 * Draws a text in the world by setting it in a zero-sized box, so that alignment alone places it
 * around the entity's origin.
 */
#include "host/text/text_mesh.h"

namespace marivole {

void TextMesh::Draw(DrawList& list) const {
    TextStyle unboxed = style;
    unboxed.minSize = 0;
    unboxed.horizontalOverflow = HorizontalOverflow::Overflow;
    unboxed.verticalOverflow = VerticalOverflow::Overflow;
    _block.Set(text, unboxed, Vec2(0));
    _block.Draw(list, entity().localToWorld(), Vec2(0), color, sharedMaterial().get());
}

}  // namespace marivole
