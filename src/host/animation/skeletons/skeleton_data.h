#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/animation/ease.h"

namespace marivole {

/// One number of a bone that an animation can change: first its shape, then its looks. `Sprite` is an index into
/// `SkeletonData::sprites`.
enum class Channel { X, Y, Turn, Width, Height, Bend, Red, Green, Blue, Alpha, Sprite, Count };

/// Where a bone stands relative to its parent, and what it shows.
class BonePose {
public:
    static constexpr float kNoSprite = -1;

    float& operator[](Channel channel) { return _values[static_cast<size_t>(channel)]; }
    float operator[](Channel channel) const { return _values[static_cast<size_t>(channel)]; }

private:
    std::array<float, static_cast<size_t>(Channel::Count)> _values{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, kNoSprite};
};

struct Bone {
    /// Makes this bone and `lower` a limb that folds so as to end on `target`.
    struct Limb {
        size_t lower;
        size_t target;
    };

    bool IsLimbAbove(size_t bone) const { return limb && limb->lower == bone; }

    std::string name;
    std::optional<size_t> parent;
    BonePose rest;
    std::optional<Limb> limb;
};

/// A channel keeps its earlier value until `start` and reaches `value` at `end`. Position and turn are added to the
/// rest pose and width and height multiply it, so that figures of different builds can share their keys.
struct ChannelKey {
    float start;
    float end;
    float value;
    Ease ease;
};

struct ChannelCurve {
    size_t bone;
    Channel channel;
    /// In the order of their ends; none overlaps another.
    std::vector<ChannelKey> keys;
};

/// One named animation.
struct SkeletonClip {
    std::string name;
    float duration = 0;
    std::vector<ChannelCurve> curves;
};

/// A motion that never stops, added on top of whatever is playing: a breath, a scarf in the wind, a falling leaf.
struct AmbientMotion {
    enum class Shape { Sway, Drift };

    Shape shape;
    size_t bone;
    Channel channel;
    float amount;
    float period;
    float phase;
};

/// The bones, sprites and animations of one skeleton file, as docs/skeletons.md describes them.
struct SkeletonData {
    /// The skeleton of a resource such as "Skeletons/boy", read once. A missing or faulty file is logged and yields
    /// null.
    static std::shared_ptr<const SkeletonData> Load(std::string_view resource);

    const SkeletonClip* FindAnimation(std::string_view name) const;
    /// 0 for an animation that it lacks.
    float Duration(std::string_view name) const;
    std::optional<size_t> FindBone(std::string_view name) const;

    /// World units per unit of the file.
    float scale = 1;
    /// The seconds over which a jump between the poses of two animations is smoothed away.
    float blendTime = 0;
    /// In drawing order.
    std::vector<Bone> bones;
    /// Every bone after its parent and after its limb's target.
    std::vector<size_t> solvingOrder;
    /// Resource names.
    std::vector<std::string> sprites;
    std::map<std::string, SkeletonClip, std::less<>> animations;
    std::vector<AmbientMotion> ambientMotions;
};

}  // namespace marivole
