/*
 * Numbers each layer name by its place in a list that only grows, "Default" being 0.
 */
#include "host/scene/layers.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "host/core/log.h"

namespace marivole {

int Layers::Named(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    const auto index = std::ranges::find(names, name) - names.begin();
    // A mask has 32 bits, so numbers end at 31. A 33rd name gets the default layer, while known
    // names are still found.
    if (index == std::numeric_limits<LayerMask>::digits) {
        Log::Error("[Layers] no layer is left for {}", name);
        return kDefault;
    }
    if (index == std::ssize(names)) names.emplace_back(name);
    return static_cast<int>(index);
}

}  // namespace marivole
