#pragma once

#include <vector>

#include "host/graphics/renderer.h"

namespace marivole {

/// Gives a renderer one of several materials at random.
class RandomMaterial : public Component {
public:
    Ref<Renderer> rendererToChange;
    std::vector<MaterialPtr> materials;
    int usingMaterial = 0;

    void Set();

    void OnStart() override { Set(); }
};

/// Draws `index` anew when there is a choice, and returns the material at it; null when there is none.
MaterialPtr PickMaterial(const std::vector<MaterialPtr>& materials, int& index);

/// Puts its entity somewhere on the line from `min` through `max`. The reach is the square of their distance, so it
/// ends at `max` only when they are one unit apart.
class RandomOffset : public Component {
public:
    Vec3 min{0};
    Vec3 max = kDown;

    void OnCreate() override;
};

/// Turns its entity by a random multiple of `angle`.
class RandomRotation : public Component {
public:
    float angle = 90;
    Vec3 axis = kUp;

    void OnCreate() override;
};

/// Marks the root of a piece of decoration; it has no behaviour.
class _SelBase : public Component {};

}  // namespace marivole
