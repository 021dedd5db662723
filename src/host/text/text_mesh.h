#pragma once

#include <string>

#include "host/graphics/renderer.h"
#include "host/text/text_block.h"

namespace marivole {

/// A text in the world, outside any canvas: in its entity's x-y plane, aligned on the origin and never wrapped. The
/// style's size is in the entity's units.
class TextMesh : public Renderer {
public:
    std::string text;
    TextStyle style;
    Color color;

    Color tint() const override { return color; }
    void setTint(Color tint) override { color = tint; }
    void Draw(DrawList& list) const override;

private:
    mutable TextBlock _block;
};

}  // namespace marivole
