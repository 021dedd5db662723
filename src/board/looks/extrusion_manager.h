#pragma once

#include <optional>

#include "host/graphics/material.h"
#include "host/scene/entity.h"

namespace marivole {

class ExtrudedSprite;

/// Points the extruded sprite below it along the view, and hides it while no level is loaded.
class ExtrusionManager : public Component {
public:
    /// The centre of the first board that it saw.
    std::optional<Vec3> mapCenter() const { return _mapCenter; }

    void OnStart() override;
    void OnUpdate() override;

private:
    static constexpr Vec3 kNever{100'000};

    void PointExtrusion();

    Ref<ExtrudedSprite> _extrudedSprite;
    MaterialPtr _extrusionMaterial;
    std::optional<Vec3> _mapCenter;
    Vec3 _prevPosition = kNever;
    Vec3 _prevAngles = kNever;
};

}  // namespace marivole
