#pragma once

#include <cstdint>
#include <string_view>

namespace marivole {

/// A set of render layers, one bit each.
using LayerMask = std::uint32_t;

/// Render layers are numbered on first mention of their name. Every entity is on one; a camera sees a set of them.
struct Layers {
    static constexpr int kDefault = 0;
    static constexpr LayerMask kAll = ~LayerMask{0};

    static int Named(std::string_view name);
    static constexpr LayerMask Mask(int layer) { return LayerMask{1} << layer; }
    static LayerMask Mask(std::string_view name) { return Mask(Named(name)); }
};

}  // namespace marivole
