#pragma once

#include "host/graphics/camera.h"

namespace marivole {

/// Marks the entity whose camera looks down on the board.
class GameCamera : public Component {
public:
    /// How far above the ground plane it hangs.
    static constexpr float kHeight = 236;

    Camera* getCamera() const { return entity().Get<Camera>(); }
};

}  // namespace marivole
