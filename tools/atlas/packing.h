#pragma once

#include <vector>

#include "atlas/bitmap.h"

namespace marivole::atlas {

constexpr int kMaxPageSize = 4096;
constexpr int kBleed = 2;
constexpr int kMaxPictureSize = kMaxPageSize - 2 * kBleed;

struct Placement {
    int page = 0, x = 0, y = 0;
};

struct Packing {
    std::vector<Bitmap> pages;
    std::vector<Placement> placements;  ///< One for each picture, in their order.
};

/// Lays the pictures out on as few and as small pages as it can. None may exceed `kMaxPictureSize`.
Packing Pack(const std::vector<const Bitmap*>& pictures);

}  // namespace marivole::atlas
