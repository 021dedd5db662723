#pragma once

#include <vector>

#include "host/graphics/renderer.h"

namespace marivole {

/// Gives a ground cell one of several materials by the parity of its place in the grid.
class CheckeredMaterial : public Component {
public:
    Ref<Renderer> rendererToChange;
    std::vector<MaterialPtr> materials;
    /// Otherwise the renderer gets a copy of its own.
    bool useSharedMaterial = false;
    int usingMaterial = 0;
    /// The size of one checker, in the parent's units.
    float step = 1;

    /// Returns the index of the material it chose, or -1 when it cannot choose.
    int Set();

    void OnStart() override { Set(); }
};

}  // namespace marivole
