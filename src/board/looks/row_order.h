#pragma once

#include <vector>

#include "host/graphics/renderer.h"

namespace marivole {

/// Draws what stands on a nearer row of the board in front of what stands behind it. It takes over the renderers
/// below its entity whose sorting order is one within a row (see `BoardOrder`), and leaves the others alone.
class RowOrder : public Component {
public:
    /// Whose position gives the row; its own entity's when null.
    Ref<Entity> anchor;

    void OnStart() override;
    void OnLateUpdate() override;

private:
    std::vector<Ref<Renderer>> _renderers;
    int _row = 0;
};

/// Turns art from the x-y plane onto the board, where the camera sees it upright.
inline Quat FacingTheCamera() {
    return FromEuler({90, 0, 0});
}

/// Keeps art upright on a block that has been turned.
class Upright : public Component {
public:
    void OnStart() override { entity().setRotation(FacingTheCamera()); }
};

}  // namespace marivole
