/*
 * Reads a skeleton on the first request for its resource name and shares it from a cache until a
 * run-state reset empties that, and finds animations and bones by name.
 */
#include "host/animation/skeletons/skeleton_data.h"

#include <algorithm>

#include "host/animation/skeletons/skeleton_reader.h"
#include "host/core/run_state.h"

namespace marivole {
namespace {

std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded;

// Skeletons still in use outlive the reset, as their holders share ownership.
const RunState::Resetter kReset([] { loaded.clear(); });

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view resource) {
    // A failed read leaves a null entry, so the file is not tried or logged again until the reset.
    const auto [entry, isNew] = loaded.try_emplace(std::string(resource));
    if (isNew) {
        if (auto data = ReadSkeleton(resource)) entry->second = std::make_shared<SkeletonData>(std::move(*data));
    }
    return entry->second;
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = animations.find(name);
    return found != animations.end() ? &found->second : nullptr;
}

float SkeletonData::Duration(std::string_view name) const {
    const SkeletonClip* clip = FindAnimation(name);
    return clip ? clip->duration : 0;
}

std::optional<size_t> SkeletonData::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) return std::nullopt;
    return static_cast<size_t>(found - bones.begin());
}

}  // namespace marivole
