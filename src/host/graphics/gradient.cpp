/*
 * Builds evenly spaced colour keys and finds the colour at a position by blending the two keys
 * around it; beyond either end the nearest key's colour holds.
 */
#include "host/graphics/gradient.h"

#include "host/core/math.h"

namespace marivole {

Gradient Gradient::Through(std::initializer_list<Color> colors) {
    const float spans = std::max(static_cast<float>(colors.size()) - 1, 1.0f);
    Gradient gradient;
    for (const Color color : colors)
        gradient._keys.push_back({static_cast<float>(gradient._keys.size()) / spans, color});
    return gradient;
}

Color Gradient::Evaluate(float position) const {
    if (_keys.empty()) return kWhite;
    // The key found lies strictly above the position, so the division below is never by zero, and
    // where keys share a position the last one wins there.
    const auto after = std::ranges::upper_bound(_keys, position, {}, &Key::position);
    if (after == _keys.begin()) return after->color;
    const Key& before = *std::prev(after);
    if (after == _keys.end()) return before.color;
    return Lerp(before.color, after->color, (position - before.position) / (after->position - before.position));
}

}  // namespace marivole
