#include "screens/menus/scene_picture.h"

#include "host/graphics/camera.h"
#include "host/input/screen.h"

namespace marivole {
namespace {

/// Before every camera that may show the picture, even that of the desktop's background.
constexpr float kCameraDepth = -200;

}  // namespace

void ScenePicture::Project(const Entity& scene, RawImage& image) {
    const glm::ivec2 size(Screen::size());
    image.texture = Texture::CreateTarget(size.x, size.y, TextureFilter::Point);
    if (auto* camera = scene.FindBelow<Camera>()) {
        camera->target = image.texture;
        camera->depth = kCameraDepth;
        camera->backgroundColor = kBlack;
    }
}

void ScenePicture::OnStart() {
    _shown = &Entity::Instantiate(*scene);
    Project(*_shown, *entity().Get<RawImage>());
}

void ScenePicture::OnDestroy() {
    if (_shown) _shown->Destroy();
}

}  // namespace marivole
