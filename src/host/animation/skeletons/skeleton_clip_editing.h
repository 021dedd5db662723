#pragma once

#include "host/animation/skeletons/skeleton_data.h"

namespace marivole {

/// Puts a key in its place, in exchange for one that ends at the same moment. A key never starts before the previous
/// one has ended.
void AddKey(SkeletonClip& clip, size_t bone, Channel channel, ChannelKey key);

/// Adds all the keys of `part`, later by `delay` seconds.
void AddKeysOf(const SkeletonClip& part, float delay, SkeletonClip& clip);

/// Swaps left and right, by turning over every bone that has no parent.
void Mirror(const std::vector<Bone>& bones, SkeletonClip& clip);

}  // namespace marivole
