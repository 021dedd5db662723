/*
 * Edits the keys of a clip while keeping each curve sorted by end and free of overlaps, which the
 * search for the current key relies on when a clip is sampled. Insertions all go through AddKey,
 * and KeysOf finds the curve or creates an empty one.
 */
#include "host/animation/skeletons/skeleton_clip_editing.h"

#include <algorithm>

namespace marivole {
namespace {

/// Times that were reached by different sums still count as the same moment.
constexpr float kSameMoment = 1e-4f;

// May grow `clip.curves`, which invalidates references to the keys of other curves.
std::vector<ChannelKey>& KeysOf(SkeletonClip& clip, size_t bone, Channel channel) {
    const auto found = std::ranges::find_if(
        clip.curves, [&](const ChannelCurve& curve) { return curve.bone == bone && curve.channel == channel; });
    return found != clip.curves.end() ? found->keys : clip.curves.emplace_back(ChannelCurve{bone, channel, {}}).keys;
}

}  // namespace

void AddKey(SkeletonClip& clip, size_t bone, Channel channel, ChannelKey key) {
    std::vector<ChannelKey>& keys = KeysOf(clip, bone, channel);
    auto place = std::ranges::lower_bound(keys, key.end - kSameMoment, {}, &ChannelKey::end);
    if (place != keys.end() && place->end <= key.end + kSameMoment) place = keys.erase(place);

    // A new key from 0 to 1 after one that ends at 0.5 runs from 0.5 to 1, and a following key
    // that began at 0.7 now begins at 1.
    if (place != keys.begin()) key.start = std::max(key.start, std::prev(place)->end);
    if (place != keys.end()) place->start = std::max(place->start, key.end);
    keys.insert(place, key);
}

// `part` must not be `clip` itself, as inserting would upset the loops over it.
void AddKeysOf(const SkeletonClip& part, float delay, SkeletonClip& clip) {
    for (const ChannelCurve& curve : part.curves) {
        for (const ChannelKey& key : curve.keys) {
            AddKey(clip, curve.bone, curve.channel, {key.start + delay, key.end + delay, key.value, key.ease});
        }
    }
}

void Mirror(const std::vector<Bone>& bones, SkeletonClip& clip) {
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        if (bones[bone].parent) continue;

        const std::vector<ChannelKey>& widths = KeysOf(clip, bone, Channel::Width);
        // Without a key at 0, the width would set out from the rest value, not yet turned over,
        // and shrink through 0 on its way to the first negated key.
        if (widths.empty() || widths.front().end > 0) AddKey(clip, bone, Channel::Width, {0, 0, 1, Ease::Linear});
        for (const Channel channel : {Channel::X, Channel::Turn, Channel::Width}) {
            for (ChannelKey& key : KeysOf(clip, bone, channel)) key.value = -key.value;
        }
    }
}

}  // namespace marivole
