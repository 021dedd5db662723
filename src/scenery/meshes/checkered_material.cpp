/*
 * Picks a material from the cell's x and z in its parent and puts it on the renderer.
 */
#include "scenery/meshes/checkered_material.h"

namespace marivole {

int CheckeredMaterial::Set() {
    const int count = static_cast<int>(materials.size());
    if (count == 0 || !rendererToChange || step == 0) return -1;
    if (count >= 2) {
        // With a step of 1 and two materials, x 2.5 and z -1.2 floor to 2 and -2, which add up to
        // 4 and give index 0.
        const Vec3 checker = glm::abs(glm::floor(entity().localPosition() / step));
        usingMaterial = static_cast<int>(checker.x + checker.z) % count;
    }
    if (usingMaterial < 0 || usingMaterial >= count) return -1;
    rendererToChange->setSharedMaterial(materials[usingMaterial]);
    if (!useSharedMaterial) rendererToChange->ownMaterial();
    return usingMaterial;
}

}  // namespace marivole
