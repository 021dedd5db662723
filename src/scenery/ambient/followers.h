#pragma once

#include <string>

#include "host/canvas/text.h"

namespace marivole {

/// Shifts its entity as the device is tilted, smoothly and within limits.
class ParallaxTranslate : public Component {
public:
    Vec3 translateSpeed{0};
    /// The largest offset on each axis.
    Vec3 clamp{1};
    float interpolateFactor = 6;
    /// Another whose settings it follows, with speed and limits scaled by `modulateFactor`.
    Ref<ParallaxTranslate> copyFrom;
    float modulateFactor = 1;

    void CopyFrom();

    void OnStart() override;
    void OnUpdate() override;
    void OnValidate() override { CopyFrom(); }

private:
    Vec3 initialPosition{0};
    Vec3 offsetPosition{0};
    /// A text below the entity, if there is one, shows the offset.
    Ref<Text> debugText;
    std::string debugTextStr;
};

/// Keeps its entity at the local offset from `who` that it has at its start.
class FollowLocalSpace : public Component {
public:
    Vec3 offset{0};
    Ref<Entity> who;

    void OnStart() override;
    void OnLateUpdate() override;
};

}  // namespace marivole
