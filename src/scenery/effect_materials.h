#pragma once

#include "host/graphics/material.h"

namespace marivole {

/// New materials for the scenery's shaders. Each has the properties that its faders look for, at their resting values.
struct EffectMaterials {
    /// For characters and ghosts: "_DissolveFactor" (1 is gone) and "_BlendTexturesFactor" (1 is the moving look).
    static MaterialPtr Figure();
    /// For pictures of the interface: "_DissolveFactor".
    static MaterialPtr Dissolving();
    /// "_HueShift", in turns of the colour wheel.
    static MaterialPtr HueShifting();
    /// "_Saturation": 1 leaves the colours as they are, 0 is grey.
    static MaterialPtr Desaturating();
    /// For meshes of a landscape: "_AlphaFade" (1 hides).
    static MaterialPtr Fading();
    /// For a raw image of a landscape: the image's colour lies behind the picture instead of tinting it.
    static MaterialPtr Backed();
    /// For `FallingTriangles`: "_FallingDirection" and "_AnimationTime".
    static MaterialPtr Falling();
    /// For `ExtrudedSprite`: "_ExtrusionDir" and "_Extrusion".
    static MaterialPtr Extruding();
};

}  // namespace marivole
