#pragma once

#include "host/graphics/camera.h"

namespace marivole {

/// A plain background: a private camera draws `scene` into the game camera's texture before the board is drawn.
/// The scene is shown mirrored, 5.4 of its units wide, with its height 4.8 at the top of the screen.
class GameplayBackground : public Component {
public:
    /// The game camera; set it before the start hook.
    Ref<Camera> renderCamera;
    Ref<Entity> scene;
    Ref<Camera> myCamera;

    void OnStart() override;
};

}  // namespace marivole
