#pragma once

#include <optional>
#include <vector>

#include "host/animation/skeletons/skeleton_data.h"
#include "host/core/color.h"
#include "host/core/math.h"

namespace marivole {

/// One entry for each bone of a skeleton.
using SkeletonPose = std::vector<BonePose>;

/// A bone with all that it inherits worked in.
struct PlacedBone {
    /// From the bone's own plane to the skeleton's, in world units.
    glm::mat3 matrix;
    Color color;
    std::optional<size_t> sprite;

    Vec2 position() const { return matrix[2]; }
};

SkeletonPose RestPose(const SkeletonData& data);

/// Overwrites the channels that the animation has keys for.
void ApplyClip(const SkeletonData& data, const SkeletonClip& clip, float time, SkeletonPose& pose);

/// Adds a share of the difference `from` - `to` to the bones' shapes; colours and sprites stay as they are.
void AddDifference(const SkeletonPose& from, const SkeletonPose& to, float share, SkeletonPose& pose);

void AddAmbientMotions(const SkeletonData& data, double clock, SkeletonPose& pose);

/// Works out where every bone is, folding the limbs towards their targets.
std::vector<PlacedBone> PlaceBones(const SkeletonData& data, const SkeletonPose& pose);

}  // namespace marivole
