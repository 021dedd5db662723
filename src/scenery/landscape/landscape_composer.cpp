/*
 * Gives a landscape a render layer and a camera that draws just that layer, and freezes its
 * animators outside play. On start the layer is claimed before the camera is made, because a new
 * camera takes its mask from the layer already chosen. Updates then copy the background colour to
 * the camera and repeat the play check until the freeze has happened. A swap goes through
 * ShareLayerOf instead, which puts two landscapes on one layer.
 */
#include "scenery/landscape/landscape_composer.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "host/animation/animator.h"
#include "host/core/log.h"
#include "host/input/screen.h"
#include "host/scene/scene.h"
#include "scenery/ambient/flower_loosing_petals.h"
#include "scenery/landscape/parallax_camera.h"
#include "session/game_session.h"

namespace marivole {
namespace {

constexpr float kCameraReach = 1000;
/// The level screen's, the play screen's and, for a moment, the one that is opening.
constexpr int kMostLandscapes = 4;

std::vector<LandscapeComposer*> AllLandscapes() {
    std::vector<LandscapeComposer*> found;
    for (const Entity* root : Scene::roots()) {
        const std::vector<LandscapeComposer*> below = root->FindAllBelow<LandscapeComposer>(Search::Everything);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

}  // namespace

void LandscapeComposer::OnCreate() {
    FlowerLoosingPetals::ResetCounters();
}

void LandscapeComposer::OnStart() {
    TakeOwnLayer();
    CreateCameras();
    DisableThingsForMenu();
}

void LandscapeComposer::OnUpdate() {
    if (mainCamera) mainCamera->backgroundColor = backgroundColor;
    // Play can end while a landscape lives, and one made by the level screen may start while a level still closes.
    if (!_standsStill) DisableThingsForMenu();
}

void LandscapeComposer::TakeOwnLayer() {
    PutOnLayer(layerToUse == Layers::kDefault ? FreeLayer() : layerToUse);
}

void LandscapeComposer::ShareLayerOf(LandscapeComposer& leaving) {
    // The leaving landscape may still be on the default layer, so it claims one of its own before
    // the number is copied.
    leaving.TakeOwnLayer();
    PutOnLayer(leaving.layerToUse);
}

int LandscapeComposer::FreeLayer() const {
    const std::vector<LandscapeComposer*> landscapes = AllLandscapes();
    for (int slot = 0; slot < kMostLandscapes; ++slot) {
        // Slot 0 is the layer "LandscapeComposer", slot 1 is "LandscapeComposer 2", and so on up
        // to "LandscapeComposer 4".
        const int layer =
            Layers::Named(slot == 0 ? std::string(kLayerName) : fmt::format("{} {}", kLayerName, slot + 1));
        const auto holds = [this, layer](const LandscapeComposer* other) {
            return other != this && other->layerToUse == layer;
        };
        if (std::ranges::none_of(landscapes, holds)) return layer;
    }
    Log::Error("[LandscapeComposer] more than {} landscapes live at once", kMostLandscapes);
    // With all slots held, the first layer is shared, and a camera that draws it draws both
    // landscapes.
    return Layers::Named(kLayerName);
}

void LandscapeComposer::PutOnLayer(int layer) {
    layerToUse = layer;
    entity().SetLayerBelow(layer);
    for (Camera* camera : GetCamerasRoot().FindAllBelow<Camera>(Search::Everything)) {
        camera->layers = Layers::Mask(layer);
    }
}

Entity& LandscapeComposer::GetCamerasRoot() {
    Entity* root = entity().Find("Cameras");
    return root ? *root : entity().AddChild("Cameras");
}

void LandscapeComposer::CreateCameras() {
    cameras = &GetCamerasRoot();
    // A camera that came with the landscape keeps its own size and planes; the settings below are
    // for a made one.
    if (const Entity* given = cameras->Find(kCameraName)) {
        mainCamera = given->Get<Camera>();
        return;
    }
    Entity& made = Entity::Create(std::string(kCameraName));
    made.SetParent(cameras);
    mainCamera = &made.Add<Camera>();
    // An aspect of 2 and one of 0.5 both give 0.5, so the size is the same for a screen upright or
    // on its side.
    mainCamera->orthographicSize = std::min(Screen::aspect(), 1 / Screen::aspect());
    mainCamera->nearPlane = -kCameraReach;
    mainCamera->farPlane = kCameraReach;
    mainCamera->layers = Layers::Mask(layerToUse);
    mainCamera->backgroundColor = backgroundColor;
    made.Add<ParallaxCamera>();
}

void LandscapeComposer::DisableThingsForMenu() {
    if (GameSession::gameState == GameSession::GameState::Playing) return;
    _standsStill = true;
    for (Animator* animator : entity().FindAllBelow<Animator>()) animator->speed = 0;
}

}  // namespace marivole
