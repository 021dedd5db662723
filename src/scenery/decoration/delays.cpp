/*
 * Each component schedules a single action at its start and checks its target again when the delay
 * ends.
 */
#include "scenery/decoration/delays.h"

#include "host/graphics/particle_system.h"

namespace marivole {

void DelayedActivate::OnStart() {
    // Without a positive delay, `which` stays as it is, shown or hidden.
    if (delay <= 0 || !which) return;
    RunAfter(delay, [this] {
        if (which) which->setActive(true);
    });
    which->setActive(false);
}

void StartParticles::OnStart() {
    RunAfter(delay, [this] {
        if (auto* particles = entity().Get<ParticleSystem>()) particles->Play();
    });
}

}  // namespace marivole
