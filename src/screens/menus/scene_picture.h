#pragma once

#include "host/canvas/graphic.h"

namespace marivole {

/// Shows a scene of the world, such as a landscape, in the raw image of its entity for as long as that entity lives.
/// As a part of the canvas the scene is blurred behind a box like everything else.
class ScenePicture : public Component {
public:
    /// A template that has a camera.
    Ref<const Entity> scene;

    /// Lets the first camera of a live scene draw into a new texture of the screen's size, which `image` shows.
    static void Project(const Entity& scene, RawImage& image);

    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<Entity> _shown;
};

}  // namespace marivole
