#pragma once

#include <initializer_list>
#include <vector>

#include "host/core/color.h"

namespace marivole {

/// Colours along 0..1, blended linearly between keys. Without keys it is white.
class Gradient {
public:
    struct Key {
        float position;
        Color color;
    };

    Gradient() = default;
    /// In ascending order of position.
    Gradient(std::initializer_list<Key> keys) : _keys(keys) {}
    /// Evenly spaced.
    static Gradient Through(std::initializer_list<Color> colors);

    Color Evaluate(float position) const;

private:
    std::vector<Key> _keys;
};

}  // namespace marivole
