#pragma once

#include <vector>

#include "host/animation/animator.h"
#include "host/graphics/gradient.h"

namespace marivole {

/// Keeps three butterflies in the air. Each is a copy of `source`, set off from a random side, and fades away when its
/// flight animation ends.
class Butterflies : public Component {
public:
    Gradient colors;
    /// Holds an animator and renderers; it is never shown itself.
    Ref<Entity> source;
    /// In the air or about to appear.
    int numButterflies = 0;
    std::vector<Ref<Animator>> animations;
    std::vector<Ref<Entity>> butterflies;

    void OnStart() override;
    void OnUpdate() override;

private:
    Routine Spawn(float delay);
    void SetOff(Entity& butterfly) const;
    void RetireOne();
};

}  // namespace marivole
