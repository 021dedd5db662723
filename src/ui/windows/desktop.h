#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/windows/game_screen.h"
#include "ui/windows/windows_flow.h"
#include "ui/windows/windows_queue.h"

namespace marivole {

class Camera;
class Canvas;
class PostProcessVanilla;
class SoundSchemePlayback;
class Theme;

/// The one root of the interface. It creates and shows the windows, dims what lies behind the modal ones, converts
/// coordinates, and tells the session when the application pauses, resumes and quits.
///
/// Its entity has the children "BackgroundCamera", "BackgroundCanvas/Background", "MainCanvas/Root" and
/// "MainCanvas/RootModals". Desktop coordinates are the canvas's units from the lower left of the area between the
/// banners.
class Desktop : public Component {
public:
    Ref<Theme> theme;
    /// The template of the start screen.
    Ref<const GameScreen> index;
    Ref<UiRect> topBanner;
    Ref<UiRect> bottomBanner;
    /// Holds tooltips and tutorial dimmers, and is hidden while a modal window is up.
    Ref<UiRect> overlays;
    /// Keeps the main camera's units at screen pixels.
    bool cameraFit = true;

    Ref<SoundSchemePlayback> sounds;
    Ref<PostProcessVanilla> postProcess;
    WindowsFlow windowsFlow{false};
    WindowsFlow modalWindowsFlow{true};
    WindowsQueue windowsQueue;
    std::vector<Ref<WindowA>> minimizedWindows;
    /// Seconds by which the next `ShowWindow` is put off, so that a closing screen has gone first.
    float windowWait = 0;
    bool ignoreNextStart = false;
    bool ignoreNextPause = false;

    /// Null when the scene has none.
    static Desktop* main();

    Canvas& canvas() const;
    /// The parent of the plain windows.
    UiRect& GetBaseRoot() const { return UiRect::Of(*root); }

    // Windows.

    WindowA* CreateWindow(const WindowA* prefab, std::string args = {});
    WindowA* CreateWindow(std::string_view resourcePath, std::string args = {});
    void ShowWindow(WindowA* window, bool show = true);
    void ShowWindowDelayed(WindowA* window, float delay, bool show = true);
    void AddWidget(Widget& w) { w.entity().SetParent(root); }
    void ForgetMinimized(const Widget& window);
    /// The visible ones, in tree order.
    std::vector<WindowA*> windows() const { return root->FindAllBelow<WindowA>(); }
    WindowA* topmostWindow() const;
    /// Whether it heads the modal back stack or, while no modal window is up, that of the screens.
    bool IsWindowOnTop(const WindowA* window) const;

    // Modal windows. The dimmer behind them is one too.

    void ShowWindowModal(WindowA& window);
    /// Hides a modal window until it is shown again. While hidden it does not count as shown.
    void HideWindowModal(WindowA& window);
    void CloseAllModals();
    std::vector<WindowA*> modalWindows() const { return rootModals->FindAllBelow<WindowA>(); }
    /// The last one that is not closing.
    WindowA* topmostModalWindow() const;
    /// The last one that is not closing, hidden or minimised.
    WindowA* topmostShownModalWindow() const;
    bool hasModalWindowActive() const { return modalsShown > 0; }
    /// Whether the keys are this window's: it is the topmost shown box or, while none is shown, a plain window.
    bool TakesKeys(const WindowA& window);
    void HideWindowsBeneath(const WindowA& window);
    /// Blurs the screen behind the dimmer again.
    void RefreshModalsBackground();
    void ShowOverlays(bool show);
    void ShowOverlaysOnceNoBoxIsUp();

    // Appearance.

    /// The holder of the background picture, and the template of that picture.
    Entity& Background() const { return *background; }
    const Entity* GetBackgroundSource() const { return currentBackgroundSrc; }
    /// Null stands for the theme's picture.
    void SetBackground(const UiRect* picture, float fade);
    /// Themes cannot be faded: any `fade` but 0 leaves the theme as it is.
    void SetTheme(Theme* newTheme, float fade);
    void UpdateTheme();
    /// Applies the theme to the whole tree in the next update.
    void UpdateAppearance() { updateAppearance = true; }

    // Coordinates.

    Vec2 size() const;
    int width() const { return static_cast<int>(size().x); }
    int height() const { return static_cast<int>(size().y); }
    int totalWidth() const { return width(); }
    int totalHeight() const { return height() + topBannerHeight + bottomBannerHeight; }
    float aspect() const { return size().x / size().y; }

    Vec2 ScreenToDesktop(Vec2 p) const { return ScreenToDesktopRelative(p) - origin(); }
    Vec2 ScreenToDesktopRelative(Vec2 d) const { return d / pixelsPerUnit(); }
    Vec2 DesktopToScreen(Vec2 p) const { return DesktopToScreenRelative(p + origin()); }
    Vec3 DesktopToScreen(Vec3 p) const { return {DesktopToScreen(Vec2(p)), p.z}; }
    Vec2 DesktopToScreenRelative(Vec2 d) const { return d * pixelsPerUnit(); }
    Vec3 DesktopToScreenRelative(Vec3 d) const { return {DesktopToScreenRelative(Vec2(d)), d.z}; }
    Vec2 DesktopToViewport(Vec2 p) const { return p / size(); }
    Vec2 ViewportToDesktop(Vec2 v) const { return v * size(); }
    Vec2 WorldToDesktop(const Camera& camera, Vec3 world) const;
    /// Through the camera of the main canvas.
    Vec2 WorldToDesktop(Vec3 world) const;
    /// A length in the world, for a camera that looks at the origin.
    float WorldToDesktop(const Camera& camera, float distance) const;
    Rect GetAbsoluteRect(const UiRect& rect) const;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    Vec2 origin() const { return {0, bottomBannerHeight}; }
    Vec2 pixelsPerUnit() const;

    bool FindParts();
    void MakeRoomForBanners();
    void SetUpMainCamera() const;
    void FitMainCamera() const;
    void RemoveBackground(float fade);
    Routine _ShowWindowDelayed(Ref<WindowA> window, float delay, bool show);

    WindowA* TopmostModal(bool (*counts)(const WindowA&)) const;
    void ShowDimmerFor(const WindowA& window);
    void OnModalStartClosing(WindowA& window);
    /// Takes it out of `modalsShown`, and says whether the dimmer, left alone by it, is to go.
    bool CountOutModal(const WindowA& window);
    void OnDimmerTouched() const;
    void CountDownDimmer();

    static inline Ref<Desktop> _instance;

    Ref<Canvas> canvasToUse;
    Ref<Entity> root;
    Ref<Entity> rootModals;
    int topBannerHeight = 0;
    int bottomBannerHeight = 0;

    Ref<Entity> background;
    Ref<Camera> backgroundCamera;
    Ref<Entity> currentBackground;
    Ref<const Entity> currentBackgroundSrc;
    Ref<Theme> prevTheme;
    bool updateAppearance = false;

    int modalsShown = 0;
    Ref<WindowA> modalsBackground;
    int closeModalBackgroundTicks = -1;
    /// The topmost box as it was when a frame's keys were first asked for, and that frame.
    Ref<WindowA> keysTaker;
    std::int64_t keysFrame = -1;
};

}  // namespace marivole
