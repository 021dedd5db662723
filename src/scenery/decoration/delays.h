#pragma once

#include "host/scene/entity.h"

namespace marivole {

/// Keeps `which` hidden for the first `delay` seconds.
class DelayedActivate : public Component {
public:
    float delay = 0;
    Ref<Entity> which;

    void OnStart() override;
};

/// Plays its entity's particle system after a delay.
class StartParticles : public Component {
public:
    float delay = 0.1f;

    void OnStart() override;
};

}  // namespace marivole
