/*
 * Sets up a second camera at the start that draws the scene, alone on its layer, into the game
 * camera's target. Its lower depth makes it draw first, and the game camera must then stop
 * clearing, or it would wipe the picture.
 */
#include "scenery/landscape/gameplay_background.h"

#include "host/input/screen.h"

namespace marivole {
namespace {

constexpr float kHalfHeight = 480;
constexpr float kCameraDistance = 5000;
constexpr float kDepthBelowGame = 100;
constexpr float kPhoneAspect = 9.0f / 16;
constexpr Vec3 kScaleOnPhone{-100, 100, -1000};
// Loud on purpose: a scene that leaves a gap is a mistake.
constexpr Color kUncovered{1, 0, 0, 1};

}  // namespace

void GameplayBackground::OnStart() {
    if (!renderCamera || !scene) return;
    const int layer = Layers::Named("IntroSequence");
    // This is 1 on a 9:16 screen, and 0.75 / 0.5625 = 1.33 on a 3:4 one.
    const float widening = Screen::aspect() / kPhoneAspect;

    Entity& holder = Entity::Create("backgroundRenderCamera");
    holder.SetParent(&entity());
    // At 1.33 the camera rises by 160, so its view ends 160 + 480 = 640 above the scene, which is
    // 4.8 units at the scale of 133.3.
    holder.setPosition(scene->position() + kBack * kCameraDistance + kUp * ((widening - 1) * kHalfHeight));
    myCamera = &holder.Add<Camera>();
    myCamera->depth = renderCamera->depth - kDepthBelowGame;
    myCamera->orthographicSize = kHalfHeight;
    myCamera->farPlane = 2 * kCameraDistance;
    myCamera->target = renderCamera->target;
    myCamera->backgroundColor = kUncovered;
    myCamera->layers = Layers::Mask(layer);

    scene->SetLayerBelow(layer);
    scene->setLocalScale(kScaleOnPhone * widening);
    renderCamera->clear = Camera::Clear::Nothing;
}

}  // namespace marivole
