#pragma once

#include <array>
#include <vector>

#include "host/canvas/image.h"

namespace marivole {

/// Draws a number with a picture for each digit. Digits for which it has no slot are left off the end.
class NumberFromSprites : public Component {
public:
    std::array<const Sprite*, 10> sprites{};
    /// The slots, from left to right.
    std::vector<Ref<Image>> digits;
    int number = 0;

    void SetNumber(int n);

    void OnValidate() override { SetNumber(number); }
};

}  // namespace marivole
