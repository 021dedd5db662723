#pragma once

#include "board/block.h"
#include "host/animation/animator.h"
#include "host/graphics/renderer.h"

namespace marivole {

// What the pieces show beyond their state, which an `AnimationSetOnState` plays. Each stands on its block's entity.

/// Gives a door the colour and the emblem of the button that works it.
class DoorLook : public Component {
public:
    Ref<SpriteRenderer> leftLeaf;
    Ref<SpriteRenderer> rightLeaf;
    Ref<SpriteRenderer> emblem;
    Ref<SpriteRenderer> keystone;
    Ref<SpriteRenderer> lamp;

    void OnStart() override;
};

/// Lights up a button's lines while it is pressed.
class ButtonLook : public Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float _lit = 0;
};

/// Raises the flag "Lit" of an animator while somebody stands on a finishing point that is on.
class FinishLook : public Component {
public:
    Ref<Animator> bloom;

    void OnUpdate() override;
};

/// Raises the flag "Warning" of an animator shortly before thorns rise.
class ThornsLook : public Component {
public:
    Ref<Animator> warning;

    void OnUpdate() override;
};

/// Triggers "Flash" at each passage through a portal, and crowns each pair with its own number of gems.
class PortalLook : public Component {
public:
    Ref<Animator> flash;
    Ref<SpriteRenderer> gems;

    void OnStart() override;
    void OnUpdate() override;

private:
    int _gemCount = 1;
};

/// Tips a box and raises dust behind it while it slides.
class BoxLook : public Component {
public:
    Ref<Entity> body;
    Ref<SpriteRenderer> dust;

    void OnStart() override { _lastPosition = entity().position(); }
    void OnLateUpdate() override;

private:
    Vec3 _lastPosition{0};
    /// The direction of the slide, which fades when the box has stopped.
    Vec2 _slide{0};
};

/// Points a platform the way it is going, and marks its path with dots.
class PlatformLook : public Component {
public:
    /// Is turned to point along +x; a raft has this.
    Ref<Entity> arrow;
    /// Has a picture for each direction; a pusher has this.
    Ref<SpriteRenderer> plough;
    Ref<Entity> track;
    Color trackColor;

    void OnStart() override;
    void OnLateUpdate() override;

private:
    void TurnPlough(Vec3 heading);

    Vec3 _ploughHeading{0};
};

}  // namespace marivole
