#pragma once

#include <optional>
#include <string_view>

#include "host/animation/animator.h"
#include "host/animation/skeleton_animation.h"

namespace marivole {

/// Idle life for a face: while the character stands still it blinks or glances aside now and then, and as soon as the
/// character moves it returns to its default look.
class IdleFace : public Component {
public:
    /// The character whose steps call the look back. A figure may stay behind while its character glides, and its
    /// face must not hold a look through the step. Without one, the face goes by where it is drawn.
    Ref<Entity> character;

    void EyesDefault();
    void Blink();
    void Look(Vec3 dir, float delay, float speed);
    void ResetIdle();

    void OnUpdate() override;

protected:
    /// Its actions are a blink and the first `glances` of left, right and forward.
    IdleFace(float idleSeconds, int glances) : _idleSeconds(idleSeconds), _glances(glances) {}

    Vec3 characterPosition() const { return character ? character->position() : drawnPosition(); }
    virtual Vec3 drawnPosition() const = 0;
    virtual void ShowDefault() = 0;
    virtual Routine _Blink() = 0;
    virtual Routine _Look(Vec3 dir, float delay, float speed) = 0;

    Vec3 prevParentPosition{0};

private:
    float idleTimer = 0;
    bool eyesDefaultState = false;
    float _idleSeconds;
    int _glances;
};

/// A face whose eyes are objects: it moves its own entity, a child of the character, and swaps open and closed eyes.
class EyesBehaviour : public IdleFace {
public:
    Ref<Entity> eyesDefault;
    Ref<Entity> eyesBlink;

    EyesBehaviour();

    void OnStart() override;

private:
    Vec3 drawnPosition() const override;
    void ShowDefault() override;
    Routine _Blink() override;
    Routine _Look(Vec3 dir, float delay, float speed) override;
    void OpenEyes(bool open);

    Vec3 eyesDefaultPosition{0};
};

/// A face with an animator, driven by the triggers "Idle", "Blink", "LookLeft" and "LookRight".
class FaceBehaviour : public IdleFace {
public:
    FaceBehaviour();

    void OnStart() override;

private:
    Vec3 drawnPosition() const override { return entity().position(); }
    void ShowDefault() override { Trigger("Idle"); }
    Routine _Blink() override;
    Routine _Look(Vec3 dir, float delay, float speed) override;
    void Trigger(std::string_view name);

    Ref<Animator> animator;
};

/// The looks of an idle face on a figure whose skeleton draws the face: the skeleton's animations "face rest", "face
/// shut", "face ahead", "face back" and "face up". They play on a track beneath the body's, so that an animation of
/// the body that says anything of the face wins, and the looks show only while it says nothing. With `eyes` set, it
/// shows what the eye objects of an `EyesBehaviour` do, since they draw nothing themselves.
class SkeletonFace : public Component {
public:
    /// Left and right are the world's; the figure turns them into ahead and back by the way it faces.
    enum class Look { Rest, Shut, Left, Right, Up };
    static constexpr int kTrack = -1;

    /// At rest on the figure's origin.
    Ref<Entity> eyes;

    void Show(Look look);

    void OnStart() override;
    void OnLateUpdate() override;

private:
    std::string_view AnimationOf(Look look) const;
    Look LookOfEyes() const;
    bool facesLeft() const;

    Ref<SkeletonAnimation> figure;
    std::optional<Look> shown;
};

}  // namespace marivole
