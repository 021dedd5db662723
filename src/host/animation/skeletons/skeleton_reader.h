#pragma once

#include <optional>
#include <string_view>

#include "host/animation/skeletons/skeleton_data.h"

namespace marivole {

/// Reads a skeleton resource with all that it includes. The first fault is logged with its file and line, and nothing
/// is returned.
std::optional<SkeletonData> ReadSkeleton(std::string_view resource);

}  // namespace marivole
