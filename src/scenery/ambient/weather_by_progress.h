#pragma once

#include "host/scene/entity.h"

namespace marivole {

/// Makes the particles on and below its entity fall harder with every level of the chapter that is being played.
class WeatherByProgress : public Component {
public:
    /// The share of the full rate in the chapter's first level.
    float gentlest = 0.25f;

    void OnCreate() override;
};

}  // namespace marivole
