/*
 * Keeps the tracks of a playing skeleton and turns them into a pose on demand. OnAnimate only
 * moves the clocks on and reports tracks that have ended; Draw and PlacedBones work the pose out
 * afresh. TrackedPose lays the tracks over the rest pose, BlendedPose adds what is left of the
 * last jump, and ambient motions come last. Tracks refer to clips inside `_data`, so Load drops
 * them before it replaces the skeleton.
 */
#include "host/animation/skeleton_animation.h"

#include <algorithm>
#include <cmath>

#include "host/core/log.h"
#include "host/core/time.h"

namespace marivole {
namespace {

/// A sum of frame times may fall a hair short of the duration that it equals.
constexpr float kEndTolerance = 1e-4f;

// Columns 0, 1 and 3 take the flat x axis, y axis and origin; column 2 is the forward axis.
Mat4 InSpace(const glm::mat3& inPlane) {
    return {Vec4(Vec2(inPlane[0]), 0, 0), Vec4(Vec2(inPlane[1]), 0, 0), Vec4(kForward, 0),
            Vec4(Vec2(inPlane[2]), 0, 1)};
}

}  // namespace

void SkeletonAnimation::Load(std::string_view resource) {
    _tracks->clear();
    *_blend = {};
    _sprites.clear();
    _data = SkeletonData::Load(resource);
    if (!_data) return;

    _heldPose = RestPose(*_data);
    // Stays parallel to `_data->sprites`, since Draw looks up a bone's sprite by that index.
    for (const std::string& sprite : _data->sprites) _sprites.push_back(Sprite::Load(sprite));
}

SkeletonTrack* SkeletonAnimation::Play(std::string_view name, bool loop, int trackIndex) {
    const SkeletonClip* clip = FindOrWarn(name);
    if (!clip) return nullptr;

    // Taken before the track changes and with any blend still under way, so that the new blend
    // starts from what was showing.
    SkeletonPose before = BlendedPose();
    const auto& started = (*_tracks)[trackIndex] = std::make_shared<SkeletonTrack>(*clip, loop);
    *_blend = {std::move(before), TrackedPose(), _data->blendTime};
    return started.get();
}

SkeletonTrack* SkeletonAnimation::track(int trackIndex) const {
    const auto found = _tracks->find(trackIndex);
    return found != _tracks->end() ? found->second.get() : nullptr;
}

void SkeletonAnimation::ClearTracks() {
    // Read before the blend and the tracks go, as both feed into it.
    _heldPose = BlendedPose();
    *_blend = {};
    _tracks->clear();
}

void SkeletonAnimation::ApplyPose(std::string_view name, float time) {
    const SkeletonClip* clip = FindOrWarn(name);
    if (!clip) return;

    _heldPose = RestPose(*_data);
    ApplyClip(*_data, *clip, time, _heldPose);
    *_blend = {};
}

std::vector<PlacedBone> SkeletonAnimation::PlacedBones() const {
    if (!_data) return {};

    SkeletonPose pose = BlendedPose();
    AddAmbientMotions(*_data, _ambientClock, pose);
    return PlaceBones(*_data, pose);
}

void SkeletonAnimation::OnAnimate() {
    _ambientClock += Time::delta();
    _blend->secondsLeft -= Time::delta();
    for (const auto& [index, playing] : *_tracks) playing->time += Time::delta() * playing->timeScale;
    ReportCompletions();
}

void SkeletonAnimation::Draw(DrawList& list) const {
    for (const PlacedBone& bone : PlacedBones()) {
        const Sprite* sprite = bone.sprite ? _sprites[*bone.sprite] : nullptr;
        if (!sprite || bone.color.a <= 0) continue;
        list.AddSprite(*sprite, entity().localToWorld() * InSpace(bone.matrix), bone.color, sharedMaterial().get());
    }
}

const SkeletonClip* SkeletonAnimation::FindOrWarn(std::string_view name) const {
    const SkeletonClip* clip = _data ? _data->FindAnimation(name) : nullptr;
    if (!clip) Log::Warning("[SkeletonAnimation] {} has no animation \"{}\"", entity().name, name);
    return clip;
}

SkeletonPose SkeletonAnimation::TrackedPose() const {
    if (_tracks->empty()) return _heldPose;

    SkeletonPose pose = RestPose(*_data);
    // The map runs from low to high index, so a higher track overwrites the channels that it
    // shares with a lower one.
    for (const auto& [index, playing] : *_tracks) {
        const float duration = playing->duration();
        const float time = playing->loop() ? std::fmod(playing->time, duration) : std::min(playing->time, duration);
        ApplyClip(*_data, playing->_clip, time, pose);
    }
    return pose;
}

// Only the jump itself fades out; the new animation runs at full strength from its first frame. A walk therefore keeps
// in step with the glide that it goes with.
SkeletonPose SkeletonAnimation::BlendedPose() const {
    SkeletonPose pose = TrackedPose();
    // For a jump from x = 10 to x = 0 with a blend time of 0.2, the share is 1 at first and adds
    // 10; after 0.05 seconds it is 0.75 and adds 7.5. `secondsLeft` starts at the blend time, so
    // it is above 0 only where the division works.
    if (_blend->secondsLeft > 0) AddDifference(_blend->from, _blend->to, _blend->secondsLeft / _data->blendTime, pose);
    return pose;
}

void SkeletonAnimation::ReportCompletions() {
    // A listener may replace or clear any track, or load another skeleton.
    const auto data = _data;
    // The loop runs over a copy, which keeps each track alive while its listeners run, as `data`
    // does for the clips. The check against `track(index)` skips a track that an earlier listener
    // replaced or cleared.
    for (const auto& [index, playing] : std::map(*_tracks)) {
        const bool atEnd = playing->time >= playing->duration() - kEndTolerance;
        if (!atEnd || playing->_completed || track(index) != playing.get()) continue;
        playing->_completed = true;
        playing->OnCompleted(*playing);
    }
}

}  // namespace marivole
