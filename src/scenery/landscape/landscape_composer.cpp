#include "scenery/landscape/landscape_composer.h"

#include "host/animation/animator.h"
#include "host/input/screen.h"
#include "scenery/ambient/flower_loosing_petals.h"
#include "scenery/landscape/parallax_camera.h"
#include "session/game_session.h"

namespace marivole {
namespace {

constexpr float kCameraReach = 1000;

}  // namespace

void LandscapeComposer::OnCreate() {
    FlowerLoosingPetals::ResetCounters();
}

void LandscapeComposer::OnStart() {
    layerToUse = Layers::Named(kLayerName);
    CreateCameras();
    DisableThingsForMenu();
}

void LandscapeComposer::OnUpdate() {
    if (mainCamera) mainCamera->backgroundColor = backgroundColor;
}

Entity& LandscapeComposer::GetCamerasRoot() {
    Entity* root = entity().Find("Cameras");
    return root ? *root : entity().AddChild("Cameras");
}

void LandscapeComposer::CreateCameras() {
    cameras = &GetCamerasRoot();
    if (const Entity* given = cameras->Find(kCameraName)) {
        mainCamera = given->Get<Camera>();
        return;
    }
    Entity& made = Entity::Create(std::string(kCameraName));
    made.SetParent(cameras);
    mainCamera = &made.Add<Camera>();
    mainCamera->orthographicSize = std::min(Screen::aspect(), 1 / Screen::aspect());
    mainCamera->nearPlane = -kCameraReach;
    mainCamera->farPlane = kCameraReach;
    mainCamera->layers = Layers::Mask(layerToUse);
    mainCamera->backgroundColor = backgroundColor;
    made.Add<ParallaxCamera>();
}

void LandscapeComposer::DisableThingsForMenu() {
    if (GameSession::gameState == GameSession::GameState::Playing) return;
    for (Animator* animator : entity().FindAllBelow<Animator>()) animator->speed = 0;
}

}  // namespace marivole
