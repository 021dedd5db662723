#pragma once

#include "host/graphics/particle_system.h"

namespace marivole {

/// A flower that now and then sheds its petals, shrinks, and blooms again. Only about a third are shrunk at a time.
class FlowerLoosingPetals : public Component {
public:
    static inline int numFlowersUnbloomed = 0;
    static inline int totalFlowers = 0;

    Ref<ParticleSystem> effect;

    static void ResetCounters() { numFlowersUnbloomed = totalFlowers = 0; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void CreateEffect();
    Routine Unbloom(float delay);
    Routine Bloom(float delay);

    Vec3 initialScale{1};
    float unbloomTimer = 0;
    bool bloomFinished = false;
    bool unbloomFinished = false;
};

}  // namespace marivole
