/*
 * Makes random choices for pieces of decoration when they start or are created: a material from a
 * list, a place on a line, a turn about an axis.
 */
#include "scenery/decoration/variations.h"

#include "host/core/random.h"

namespace marivole {

MaterialPtr PickMaterial(const std::vector<MaterialPtr>& materials, int& index) {
    const int count = static_cast<int>(materials.size());
    // A single material leaves the index as it was, so a preset index of 3 then yields null and
    // `Set` changes nothing.
    if (count >= 2) index = Random::Int(0, 100) % count;
    return index >= 0 && index < count ? materials[index] : nullptr;
}

void RandomMaterial::Set() {
    if (!rendererToChange) return;
    if (MaterialPtr picked = PickMaterial(materials, usingMaterial)) rendererToChange->setSharedMaterial(picked);
}

void RandomOffset::OnCreate() {
    const float length = glm::distance(min, max);
    if (length > 0) entity().setLocalPosition(min + (max - min) * Random::Float(0, length));
}

// Only a positive angle has multiples to choose from below a whole turn.
void RandomRotation::OnCreate() {
    if (!(angle > 0)) return;
    // An angle of 90 gives a bound of 4, and 100 gives 3.6, rounded up to 4.
    const int steps = Random::Int(0, static_cast<int>(std::ceil(360 / angle)));
    entity().setLocalRotation(AngleAxis(angle * static_cast<float>(steps), axis));
}

}  // namespace marivole
