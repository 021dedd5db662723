/*
 * Builds the entity tree of the scene in code and registers it by name, along with a plain
 * background picture and the box and tooltip templates. BuildScene makes the main camera first
 * because the main canvas draws through it, and the theme before the desktop that points to it.
 * The desktop then holds two canvases, one for the background camera and one for the windows, each
 * tied to its own camera.
 */
#include "host/canvas/canvas.h"
#include "host/scene/templates.h"
#include "session/platform/achievement_manager.h"
#include "session/platform/gpg_manager.h"
#include "templates/ui/look.h"
#include "templates/ui/ui_templates.h"
#include "ui/effects/post_process_vanilla.h"
#include "ui/pools/general_cache.h"
#include "ui/theme/theme.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr const char* kStartScreen = "UI/VelmorLogoScreen";
/// Every other camera draws between these two.
constexpr float kBackgroundCameraDepth = -100;
constexpr float kMainCameraDepth = 100;
/// The windows cover whatever else the main camera sees.
constexpr int kCanvasSortingOrder = 10000;

Camera& AddMainCamera(Entity& scene) {
    Camera& camera = scene.AddChild("MainCamera").Add<Camera>();
    camera.isMain = true;
    camera.depth = kMainCameraDepth;
    // Leaves out the "Background" layer, which AddBackground gives its canvas, so this camera does
    // not draw that canvas over the rest.
    camera.layers = Layers::Mask(Layers::kDefault);
    camera.backgroundColor = Palette::kNight;
    return camera;
}

Entity& AddCanvas(Entity& desktop, std::string name, Camera& camera) {
    Canvas& canvas = desktop.AddChild(std::move(name)).Add<Canvas>();
    canvas.camera = &camera;
    canvas.sortingOrder = kCanvasSortingOrder;
    return canvas.entity();
}

void AddBackground(Entity& desktop) {
    Camera& camera = desktop.AddChild("BackgroundCamera").Add<Camera>();
    camera.depth = kBackgroundCameraDepth;
    Canvas::FitToScreen(camera);
    Entity& canvas = AddCanvas(desktop, "BackgroundCanvas", camera);
    canvas.layer = Layers::Named("Background");
    AddRect(canvas, "Background");
}

UiGroup& AddBlackLayer(Entity& canvas) {
    Image& layer = AddImage(canvas, "BlackImageLayer", Placement::Stretch(), Palette::kNight);
    layer.catchesPointer = false;
    // Starts switched off, so nothing is darkened until PostProcessVanilla's layer is turned on.
    // Even then it lets the pointer through to the windows beneath.
    layer.entity().setActive(false);
    return layer.entity().Add<UiGroup>();
}

void AddDesktop(Entity& scene, Camera& mainCamera, Theme& theme) {
    Entity& root = scene.AddChild("Desktop");
    AddBackground(root);
    Entity& canvas = AddCanvas(root, "MainCanvas", mainCamera);
    // The order of these calls is the stacking order, as each adds a last child: windows, then
    // modals, then overlays, and the black layer over them all.
    AddRect(canvas, "Root");
    AddRect(canvas, "RootModals");
    Entity& overlays = AddRect(canvas, "Overlays");
    root.Add<PostProcessVanilla>().blackImageLayer = &AddBlackLayer(canvas);

    Desktop& desktop = root.Add<Desktop>();
    desktop.overlays = &UiRect::Of(overlays);
    desktop.theme = &theme;
    desktop.index = Templates::Find<GameScreen>(kStartScreen);
}

void BuildScene(Entity& scene) {
    Camera& mainCamera = AddMainCamera(scene);
    // The theme is an argument, so it is complete before AddDesktop starts to run.
    AddDesktop(scene, mainCamera, AddTheme(scene));
    scene.AddChild("PlatformManager").Add<GPGManager>();
    scene.AddChild("AchievementManager").Add<AchievementManager>();
    scene.AddChild("GeneralCache").Add<GeneralCache>();
}

}  // namespace

void RegisterUiTemplates() {
    Templates::Register("Scene", BuildScene);
    Templates::Register("UI/DesktopBackground", [](Entity& root) {
        Image& picture = root.Add<Image>();
        picture.color = Palette::kNight;
        picture.catchesPointer = false;
    });
    RegisterBoxTemplates();
    RegisterTooltipTemplates();
}

}  // namespace marivole
