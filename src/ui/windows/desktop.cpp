/*
 * Sets up the root of the interface and runs it: window roots, cameras, sounds, locale, sessions,
 * theme and background. OnCreate finds the parts first, since later steps use them, and disables
 * the desktop if a needed one is missing. CreateWindow makes windows hidden under root, and
 * ShowWindow shows them, at once or after a wait. OnUpdate carries theme changes to the elements
 * below before it lets the queue of windows go on.
 */
#include "ui/windows/desktop.h"

#include <ranges>
#include <utility>

#include "host/canvas/canvas.h"
#include "host/core/time.h"
#include "host/device/device.h"
#include "host/input/input.h"
#include "host/scene/scene.h"
#include "host/scene/templates.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "session/platform/player_prefs_cloud.h"
#include "ui/boxes/desktop_session_screen.h"
#include "ui/effects/group_fades.h"
#include "ui/effects/post_process_vanilla.h"
#include "ui/sound/sound_scheme_playback.h"
#include "ui/theme/theme.h"

namespace marivole {
namespace {

constexpr std::string_view kBackgroundLayer = "Background";

int HeightOfBanner(const UiRect* banner) {
    // A missing or hidden banner takes no room. Fractions are cut off, so 50.7 gives 50.
    return banner && banner->entity().active() ? static_cast<int>(banner->height()) : 0;
}

}  // namespace

Desktop* Desktop::main() {
    // The search is repeated on each call until a desktop has been found.
    if (!_instance) _instance = Scene::Find<Desktop>();
    return _instance;
}

Canvas& Desktop::canvas() const {
    return *canvasToUse;
}

void Desktop::OnCreate() {
    Input::multiTouch = false;
    // Without its window roots, canvas and cameras a desktop can do nothing at all.
    if (!FindParts()) return setEnabled(false);
    MakeRoomForBanners();
    windowsFlow.Clear();
    SetUpMainCamera();
    // SettingsOnOff reaches the sounds through main(), so they must be set before a switch reports
    // a change.
    sounds = &SoundSchemePlayback::Initialize(entity());
    SessionScreen::Install(std::make_unique<DesktopSessionScreen>());
    GameSession::IncrementSessionIndex();
    Locale::LoadLocale(Locale::DetectLocale());
}

bool Desktop::FindParts() {
    const Entity* mainCanvas = Widget::FindPart(entity(), "MainCanvas");
    const Entity* camera = Widget::FindPart(entity(), "BackgroundCamera");
    canvasToUse = mainCanvas ? Widget::Expect(mainCanvas->Get<Canvas>(), entity(), "main canvas") : nullptr;
    backgroundCamera = camera ? Widget::Expect(camera->Get<Camera>(), entity(), "background camera") : nullptr;
    root = Widget::FindPart(entity(), "MainCanvas/Root");
    rootModals = Widget::FindPart(entity(), "MainCanvas/RootModals");
    background = Widget::FindPart(entity(), "BackgroundCanvas/Background");
    postProcess = entity().Get<PostProcessVanilla>();
    // Tested after all the lookups, so the log names each missing part and not just the first. The
    // post process is left out of the test, as the desktop can run without it.
    if (!canvasToUse || !backgroundCamera || !root || !rootModals || !background) return false;
    backgroundCamera->layers = Layers::Mask(kBackgroundLayer);
    return true;
}

void Desktop::MakeRoomForBanners() {
    topBannerHeight = HeightOfBanner(topBanner);
    bottomBannerHeight = HeightOfBanner(bottomBanner);
    for (Entity* windowRoot : {root.get(), rootModals.get()}) {
        // With banners of 30 above and 50 below, the lower edge moves up by 50 and the upper edge
        // down by 30.
        UiRect::Of(*windowRoot).SetOffsets({0, bottomBannerHeight}, {0, -topBannerHeight});
    }
}

void Desktop::SetUpMainCamera() const {
    Camera* camera = Camera::main();
    if (!camera) return;
    // The main camera leaves standing what was drawn before it and skips the background layer,
    // which is the one layer that the background camera draws.
    camera->clear = Camera::Clear::Nothing;
    camera->layers &= ~Layers::Mask(kBackgroundLayer);
    camera->orthographic = true;
    FitMainCamera();
}

void Desktop::FitMainCamera() const {
    if (Camera* camera = cameraFit ? Camera::main() : nullptr) Canvas::FitToScreen(*camera);
}

void Desktop::OnStart() {
    Device::SetTargetFrameRate(Time::kFramesPerSecond);
    UpdateTheme();
    // The index window is made only when neither root holds anything yet. The exchange clears it,
    // so it serves once.
    if (index && root->children().empty() && rootModals->children().empty()) {
        ShowWindow(CreateWindow(std::exchange(index, nullptr)));
    }
    GameSession::StartSession();
}

void Desktop::OnUpdate() {
    FitMainCamera();
    // Catches both another theme and a change within the same one. UpdateTheme resets both
    // conditions, so each change is handled once.
    if (theme != prevTheme || (theme && theme->hasChanged())) UpdateTheme();
    CountDownDimmer();
    // However many requests come in between two updates, they lead to one pass.
    if (std::exchange(updateAppearance, false))
        ThemedElement::UpdateAppearance(entity(), entity().Get<ThemedElement>());
    windowsQueue.StartShowing();
}

void Desktop::OnApplicationPause(bool paused) {
    if (paused) {
        // The preferences are saved on every pause, even on one that leaves the session running.
        // Each ignore flag covers a single event and resets itself.
        PlayerPrefsCloud::Save();
        if (!std::exchange(ignoreNextPause, false)) GameSession::EndSession();
    } else if (!std::exchange(ignoreNextStart, false)) {
        GameSession::StartSession();
    }
}

void Desktop::OnApplicationQuit() {
    GameSession::ScheduleComeBackNotification();
}

WindowA* Desktop::CreateWindow(const WindowA* prefab, std::string args) {
    // ShowWindow accepts null as well, so the two calls can be nested as in OnStart.
    if (!prefab) return nullptr;
    WindowA& window = Instantiate(*prefab, root);
    window.entity().setLocalScale(1);
    window.sourcePrefab = prefab;
    window.SetCreateArgs(std::move(args));
    window.setVisible(false);
    // Takes the window out of the minimized ones when it is destroyed, so that the list keeps no
    // dead entry.
    window.OnWidgetDestroyed.Subscribe(this, &Desktop::ForgetMinimized);
    return &window;
}

WindowA* Desktop::CreateWindow(std::string_view resourcePath, std::string args) {
    return CreateWindow(Templates::Find<WindowA>(resourcePath), std::move(args));
}

void Desktop::ShowWindow(WindowA* window, bool show) {
    if (!window) return;
    // The wait applies to the next window only. It is zeroed before the delay begins; otherwise
    // the call that follows the delay would find it again and wait once more.
    if (windowWait > 0) return ShowWindowDelayed(window, std::exchange(windowWait, 0), show);
    // Showing a modal window this way turns it into a plain one: it moves under root with its
    // local placement kept, and its flag is cleared.
    if (window->isModal) window->entity().SetParent(root, Keep::Local);
    window->setVisible(show);
    window->isModal = false;
    window->Restore();
}

void Desktop::ShowWindowDelayed(WindowA* window, float delay, bool show) {
    Run(_ShowWindowDelayed(window, delay, show));
}

// The parameters are taken by value because the routine outlives the call that starts it, and
// references could dangle by the time it resumes.
Routine Desktop::_ShowWindowDelayed(Ref<WindowA> window, float delay, bool show) {
    co_await Seconds(delay);
    ShowWindow(window, show);
}

void Desktop::ForgetMinimized(const Widget& window) {
    std::erase_if(minimizedWindows, [&window](const WindowA* minimized) { return minimized == &window; });
}

WindowA* Desktop::topmostWindow() const {
    // The last sibling lies in front, as in Widget::BringToFront, so the search runs backward.
    // Windows under rootModals are not considered.
    for (const Entity* child : root->children() | std::views::reverse) {
        if (WindowA* window = child->Get<WindowA>()) return window;
    }
    return nullptr;
}

bool Desktop::IsWindowOnTop(const WindowA* window) const {
    // While a window stands under rootModals, only the modal flow is asked, so that a window of
    // the plain flow does not count as being on top.
    return (rootModals->FindBelow<WindowA>() ? modalWindowsFlow : windowsFlow).IsWindowOnTop(window);
}

void Desktop::SetBackground(const UiRect* picture, float fade) {
    // Null stands for the background of the theme. If there is none either, the present picture is
    // removed and nothing replaces it.
    if (!picture && theme) picture = theme->desktopBackground;
    const Entity* source = picture ? &picture->entity() : nullptr;
    // The same picture is left alone, which spares it a new fade.
    if (source && source == currentBackgroundSrc) return;

    RemoveBackground(fade);
    currentBackgroundSrc = source;
    if (!source) return;
    currentBackground = ThemedElement::CreateReference(*source, true);
    currentBackground->SetParent(background, Keep::Local);
    currentBackground->setLocalScale(1);
    // The copy takes the layer of its new parent, since the cameras choose by layer what they
    // draw.
    currentBackground->SetLayerBelow(background->layer);
    UiRect::Of(*currentBackground).Place(Placement::Stretch());
    FadeOnCreate::Fade(currentBackground, fade);
}

void Desktop::RemoveBackground(float fade) {
    // A fade removes just the current picture, which may overlap with its successor for a while.
    // Without one, everything under the background goes at once, including pictures that are still
    // fading.
    if (fade != 0) {
        FadeAndDestroy::Destroy(currentBackground, fade);
    } else {
        background->DestroyChildren();
    }
    currentBackground = nullptr;
}

void Desktop::SetTheme(Theme* newTheme, float fade) {
    if (fade == 0) theme = newTheme;
}

void Desktop::UpdateTheme() {
    // Recorded before the null test; otherwise a theme that was taken away would differ in every
    // update.
    prevTheme = theme;
    if (!theme) return;
    theme->setHasChanged(false);
    for (ThemedElement* element : entity().FindAllBelow<ThemedElement>()) element->UpdateTheme(true, nullptr);
    // Null picks the theme's own background, so a picture set by someone else gives way on each
    // theme update.
    SetBackground(nullptr, 0);
    backgroundCamera->backgroundColor = theme->generalAppearance.desktop;
}

}  // namespace marivole
