#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/animation/skeletons/skeleton_pose.h"
#include "host/core/event.h"
#include "host/graphics/renderer.h"

namespace marivole {

/// An animation while it plays.
class SkeletonTrack {
public:
    /// Seconds into the animation.
    float time = 0;
    float timeScale = 1;
    /// Once, when the end is first reached, looping or not. Never for a track that was replaced or cleared before.
    Event<const SkeletonTrack&> OnCompleted;

    SkeletonTrack(const SkeletonClip& clip, bool loop) : _clip(clip), _loop(loop) {}

    const std::string& name() const { return _clip.name; }
    float duration() const { return _clip.duration; }
    bool loop() const { return _loop; }

private:
    friend class SkeletonAnimation;

    const SkeletonClip& _clip;
    bool _loop;
    bool _completed = false;
};

/// Plays the animations of a skeleton, and draws its sprites in order in the entity's x-y plane.
///
///     skeleton.Load("Skeletons/boy");
///     if (SkeletonTrack* track = skeleton.Play("03.idle jump left")) {
///         track->timeScale = 2;
///         track->OnCompleted.Subscribe(this, &Player::Landed);
///     }
///
/// Whatever is changed shows in the same frame. A copy has the original's skeleton but none of its tracks.
class SkeletonAnimation : public Renderer {
public:
    /// Takes the skeleton of a resource, in its rest pose.
    void Load(std::string_view resource);
    /// Null until one has been loaded.
    const SkeletonData* data() const { return _data.get(); }

    /// Starts an animation in place of whatever the track played. A higher track overrides a lower one where both have
    /// keys, and an animation that has ended holds its last pose. With an unknown name it warns, changes nothing and
    /// returns null. The result is good until the track is replaced or cleared.
    SkeletonTrack* Play(std::string_view name, bool loop = false, int trackIndex = 0);
    /// Null when that track is empty.
    SkeletonTrack* track(int trackIndex = 0) const;

    /// Stops everything, and keeps the pose as it is.
    void ClearTracks();
    /// Takes, without blending, the pose of one moment of an animation. It shows for as long as no track plays.
    void ApplyPose(std::string_view name, float time);

    /// Every bone as it is drawn now, in the entity's own space.
    std::vector<PlacedBone> PlacedBones() const;

    void OnAnimate() override;
    void Draw(DrawList& list) const override;

private:
    /// What is left of the jump from one animation's pose to the next one's.
    struct PoseBlend {
        SkeletonPose from;
        SkeletonPose to;
        float secondsLeft = 0;
    };

    const SkeletonClip* FindOrWarn(std::string_view name) const;
    SkeletonPose TrackedPose() const;
    SkeletonPose BlendedPose() const;
    void ReportCompletions();

    std::shared_ptr<const SkeletonData> _data;
    std::vector<const Sprite*> _sprites;
    NotCopied<std::map<int, std::shared_ptr<SkeletonTrack>>> _tracks;
    SkeletonPose _heldPose;
    NotCopied<PoseBlend> _blend;
    double _ambientClock = 0;
};

}  // namespace marivole
