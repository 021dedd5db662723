#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/animation/ease.h"
#include "host/core/color.h"
#include "host/scene/entity.h"

namespace marivole {

struct Sprite;

/// A value at a time in seconds. `ease` shapes the way from the key before to this one.
template <class T>
struct Keyframe {
    float time;
    T value;
    Ease ease = Ease::InOutSine;
};

template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// What a track can drive, and a value of any of those.
struct AnimatedValue {
    enum class Property { Position, AnchoredPosition, Rotation, Scale, Tint, Alpha, Sprite, Active };

    Vec4 numbers{0};
    const Sprite* sprite = nullptr;

    static AnimatedValue Read(const Entity& entity, Property property);
    void Write(Entity& entity, Property property) const;
    /// A sprite or a switch cannot be mixed, and stays as it is.
    AnimatedValue MixedWith(const AnimatedValue& other, float share, Property property) const;
};

/// Keyframed tracks on the entities at paths below an animator; the empty path is the animator's own entity.
///
///     AnimationClip(0.6f).Looping().Turn("Wing", {{0, -20}, {0.3f, 20}, {0.6f, -20}});
class AnimationClip {
public:
    struct Track {
        std::string path;
        AnimatedValue::Property property;
        Keyframes<AnimatedValue> keys;

        AnimatedValue ValueAt(float seconds) const;
    };

    struct Cue {
        float time;
        std::function<void(Entity&)> action;
    };

    explicit AnimationClip(float seconds = 1) : _seconds(seconds) {}

    AnimationClip& Looping();

    // Keys are given in the order of their times. Placements are local.
    AnimationClip& Move(std::string path, const Keyframes<Vec3>& keys);
    AnimationClip& MoveAnchored(std::string path, const Keyframes<Vec2>& keys);
    /// Euler angles, or for `Turn` the angle about z.
    AnimationClip& Rotate(std::string path, const Keyframes<Vec3>& keys);
    AnimationClip& Turn(std::string path, const Keyframes<float>& keys);
    /// Evenly, or for `Stretch` by axis.
    AnimationClip& Scale(std::string path, const Keyframes<float>& keys);
    AnimationClip& Stretch(std::string path, const Keyframes<Vec3>& keys);
    /// The colour of the entity's renderer or graphic.
    AnimationClip& Tint(std::string path, const Keyframes<Color>& keys);
    /// The alpha of its group, or else of its renderer or graphic.
    AnimationClip& Fade(std::string path, const Keyframes<float>& keys);
    /// The sprite of its sprite renderer or image.
    AnimationClip& Swap(std::string path, const Keyframes<const Sprite*>& keys);
    AnimationClip& Activate(std::string path, const Keyframes<bool>& keys);

    /// Calls `action` with the animator's entity whenever the clip plays forward past that time.
    AnimationClip& At(float time, std::function<void(Entity&)> action);
    /// The same for a method of the nearest `T` on or above the animator's entity.
    template <class T>
    AnimationClip& At(float time, void (T::*method)()) {
        return At(time, [method](Entity& entity) {
            if (T* component = entity.FindAbove<T>()) (component->*method)();
        });
    }

    float seconds() const { return _seconds; }
    bool loops() const { return _loops; }
    const std::vector<Track>& tracks() const { return _tracks; }
    const std::vector<Cue>& cues() const { return _cues; }

private:
    template <class T, class Convert>
    AnimationClip& Add(std::string path, AnimatedValue::Property property, const Keyframes<T>& keys, Convert convert);

    float _seconds;
    bool _loops = false;
    std::vector<Track> _tracks;
    std::vector<Cue> _cues;
};

}  // namespace marivole
