/*
 * Works out poses in two stages. At first a pose is a plain list of channel values for each bone:
 * the rest pose, overwritten by ApplyClip, then added to by AddDifference and AddAmbientMotions.
 * PlaceBones then turns it into matrices, colours and sprites, walking `solvingOrder` so that
 * parents and limb targets are ready before the bones that need them, and folds each limb onto its
 * target. Nothing is kept between calls, and each pose must have one entry per bone.
 */
#include "host/animation/skeletons/skeleton_pose.h"

#include <algorithm>
#include <cmath>

namespace marivole {
namespace {

constexpr float kTiny = 1e-6f;

/// What a key's value means for a channel whose rest value is `rest`.
float OnTopOfRest(Channel channel, float rest, float value) {
    switch (channel) {
        case Channel::X:
        case Channel::Y:
        case Channel::Turn: return rest + value;
        case Channel::Width:
        case Channel::Height: return rest * value;
        default: return value;
    }
}

// With a rest X of 10 and linear keys 0-1 to 5 and 2-3 to 20, the result is 15 from 1 to 2 and
// 22.5 at 2.5, halfway from 15 to 30.
float Sample(const ChannelCurve& curve, float rest, float time) {
    const auto next = std::ranges::upper_bound(curve.keys, time, {}, &ChannelKey::end);
    const float from = next == curve.keys.begin() ? rest : OnTopOfRest(curve.channel, rest, std::prev(next)->value);
    // A sprite switches when its key ends, as indices cannot be mixed. Past this line `time` lies
    // strictly between start and end, so the division below is never by 0.
    if (next == curve.keys.end() || time <= next->start || curve.channel == Channel::Sprite) return from;

    const float progress = Evaluate(next->ease, (time - next->start) / (next->end - next->start));
    return Lerp(from, OnTopOfRest(curve.channel, rest, next->value), progress);
}

glm::mat3 Axes(Vec2 right, Vec2 up, Vec2 origin) {
    return {Vec3(right, 0), Vec3(up, 0), Vec3(origin, 1)};
}

Vec2 QuarterTurned(Vec2 v) {
    return {-v.y, v.x};
}

Vec2 Position(const BonePose& pose) {
    return {pose[Channel::X], pose[Channel::Y]};
}

glm::mat3 LocalMatrix(const BonePose& pose) {
    const float angle = glm::radians(pose[Channel::Turn]);
    const Vec2 right(std::cos(angle), std::sin(angle));
    return Axes(right * pose[Channel::Width], QuarterTurned(right) * pose[Channel::Height], Position(pose));
}

// Alpha is clamped because overshooting eases and ambient motions can push it out of 0..1.
Color LocalColor(const BonePose& pose) {
    return {pose[Channel::Red], pose[Channel::Green], pose[Channel::Blue], Clamp01(pose[Channel::Alpha])};
}

// An exact comparison works because Sample and AddDifference never mix sprite values.
std::optional<size_t> SpriteIndex(const BonePose& pose) {
    if (pose[Channel::Sprite] == BonePose::kNoSprite) return std::nullopt;
    return static_cast<size_t>(pose[Channel::Sprite]);
}

/// Lays a segment that is drawn hanging down over `length` between two points.
glm::mat3 Segment(Vec2 from, Vec2 to, float length) {
    // The segment's own point (0, -length) lands on `to`. Only the y axis is stretched, so the
    // drawn width stays.
    const Vec2 up = from - to;
    return Axes(-QuarterTurned(glm::normalize(up)), up / length, from);
}

/// A bend of 1 keeps both segments at their length. Less foreshortens them, as when a knee points at the viewer, and a
/// target out of reach stretches them, so a hand or foot never comes off.
void FoldLimb(size_t upper, Bone::Limb limb, const glm::mat3& parent, const SkeletonPose& pose,
              std::vector<PlacedBone>& placed) {
    const float length = glm::length(Position(pose[limb.lower]));
    // A limb without length, or under a flattened parent, keeps the matrices that PlaceBones gave
    // it, since there is nothing to divide by or to invert.
    if (length < kTiny || std::abs(glm::determinant(parent)) < kTiny) return;

    const Vec2 start = Position(pose[upper]);
    // The target is already placed in the skeleton's space, while the fold is worked out in that
    // of the upper bone's parent.
    const Vec2 end = glm::inverse(parent) * placed[limb.target].matrix[2];
    const float halfSpan = glm::distance(start, end) / 2;
    if (halfSpan < kTiny) return;

    // Half of the limb is a right triangle: length 5 and half span 3 give a bulge of 4, or 4 to
    // the other side for a bend of -1. A half span of 6 is out of reach; the bulge is 0 and each
    // segment stretches by 6/5.
    const float bulge = std::sqrt(std::max(0.0f, length * length - halfSpan * halfSpan)) * pose[upper][Channel::Bend];
    const Vec2 joint = (start + end) / 2.0f + QuarterTurned(glm::normalize(end - start)) * bulge;
    placed[upper].matrix = parent * Segment(start, joint, length);
    placed[limb.lower].matrix = parent * Segment(joint, end, length);
}

}  // namespace

SkeletonPose RestPose(const SkeletonData& data) {
    SkeletonPose pose(data.bones.size());
    std::ranges::transform(data.bones, pose.begin(), &Bone::rest);
    return pose;
}

void ApplyClip(const SkeletonData& data, const SkeletonClip& clip, float time, SkeletonPose& pose) {
    for (const ChannelCurve& curve : clip.curves) {
        pose[curve.bone][curve.channel] = Sample(curve, data.bones[curve.bone].rest[curve.channel], time);
    }
}

void AddDifference(const SkeletonPose& from, const SkeletonPose& to, float share, SkeletonPose& pose) {
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        // Relies on the order of Channel, where everything before Red is shape.
        for (int index = 0; index < static_cast<int>(Channel::Red); ++index) {
            const auto channel = static_cast<Channel>(index);
            const float end = to[bone][channel];
            // A figure that turns round does so at once, rather than shrink to a line on the way.
            const float start =
                channel == Channel::Width ? std::copysign(from[bone][channel], end) : from[bone][channel];
            pose[bone][channel] += (start - end) * share;
        }
    }
}

void AddAmbientMotions(const SkeletonData& data, double clock, SkeletonPose& pose) {
    for (const AmbientMotion& motion : data.ambientMotions) {
        const double rounds = clock / motion.period + motion.phase;
        // Only the fraction of a round becomes a float, so a large clock does not make the motion
        // coarse. A negative count wraps as well: -0.25 becomes 0.75.
        const auto progress = static_cast<float>(rounds - std::floor(rounds));
        const bool sways = motion.shape == AmbientMotion::Shape::Sway;
        pose[motion.bone][motion.channel] += motion.amount * (sways ? std::sin(2 * kPi * progress) : progress);
    }
}

std::vector<PlacedBone> PlaceBones(const SkeletonData& data, const SkeletonPose& pose) {
    const PlacedBone origin{Axes({data.scale, 0}, {0, data.scale}, {0, 0}), kWhite, std::nullopt};
    // Sized up front, as `parent` below refers into it.
    std::vector<PlacedBone> placed(data.bones.size());
    const auto place = [&](size_t index, const PlacedBone& parent) {
        const BonePose& own = pose[index];
        placed[index] = {parent.matrix * LocalMatrix(own), parent.color * LocalColor(own), SpriteIndex(own)};
    };

    for (const size_t index : data.solvingOrder) {
        const Bone& bone = data.bones[index];
        const PlacedBone& parent = bone.parent ? placed[*bone.parent] : origin;
        // The lower half of a limb was placed along with its upper half; placing it again would
        // undo the fold.
        if (bone.parent && data.bones[*bone.parent].IsLimbAbove(index)) continue;
        place(index, parent);
        if (bone.limb) {
            // Gives the lower bone its colour, its sprite and a matrix to fall back on; FoldLimb
            // replaces only the matrices.
            place(bone.limb->lower, placed[index]);
            FoldLimb(index, *bone.limb, parent.matrix, pose, placed);
        }
    }
    return placed;
}

}  // namespace marivole
