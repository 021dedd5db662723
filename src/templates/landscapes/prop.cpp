/*
 * Changes a sprite's renderer or entity in place and returns a copy of the small handle, so that
 * calls can be chained. A motion swings around the pose it finds when it is called, so turn,
 * stretch or mirror a prop before setting it in motion.
 */
#include "templates/landscapes/prop.h"

#include "host/animation/animator.h"

namespace marivole {
namespace {

// With rest 10, reach 4 and 8 seconds, the value is 10 at 0, 14 at 2, 6 at 6 and 10 again at 8, so
// the loop has no jump.
template <class T>
Keyframes<T> Oscillation(T rest, T reach, float seconds) {
    return {{0, rest},
            {0.25f * seconds, rest + reach, Ease::OutSine},
            {0.75f * seconds, rest - reach, Ease::InOutSine},
            {seconds, rest, Ease::InSine}};
}

}  // namespace

Prop Prop::Tinted(Color color) const {
    _renderer->color = color;
    return *this;
}

// Multiplies the present scale, so repeated calls add up and mirroring twice cancels out.
Prop Prop::Stretched(float x, float y) const {
    entity().setLocalScale(entity().localScale() * Vec3(x, y, 1));
    return *this;
}

// Replaces an earlier turn instead of adding to it.
Prop Prop::Turned(float degrees) const {
    entity().setLocalRotation(AngleAxis(degrees, kForward));
    return *this;
}

Prop Prop::Swaying(float degrees, float seconds) const {
    const float rest = ToEuler(entity().localRotation()).z;
    return Playing(AnimationClip(seconds).Turn("", Oscillation(rest, degrees, seconds)));
}

Prop Prop::Drifting(Vec2 reach, float seconds) const {
    return Playing(AnimationClip(seconds).Move("", Oscillation(entity().localPosition(), Vec3(reach, 0), seconds)));
}

// The reach is a share of the scale: 0.05 on a scale of 2 swings between 1.9 and 2.1.
Prop Prop::Pulsing(Vec2 share, float seconds) const {
    const Vec3 rest = entity().localScale();
    return Playing(AnimationClip(seconds).Stretch("", Oscillation(rest, rest * Vec3(share, 0), seconds)));
}

Prop Prop::Playing(AnimationClip clip) const {
    entity().Add<Animator>().SetClip(clip.Looping());
    return *this;
}

}  // namespace marivole
