#include "platform/game_window.h"

#include <stdexcept>

#include <SDL.h>
#include <SDL_syswm.h>
#include <fmt/format.h>
#if MARIVOLE_X11
#include <X11/Xlib.h>
#endif

#include "host/files/resources.h"
#include "host/graphics/pixels.h"
#include "host/graphics/texture.h"
#include "host/input/screen.h"
#include "platform/gl/gl_backend.h"

namespace marivole {
namespace {

constexpr float kUsualDotsPerInch = 96;
constexpr float kLeastCredibleDotsPerInch = 60;
constexpr float kMostCredibleDotsPerInch = 700;
constexpr int kAdaptiveSync = -1;

/// The largest 9:16 size of at most this height.
glm::ivec2 PortraitSize(int height) {
    return glm::ivec2(9, 16) * std::max(height / 16, 1);
}

glm::ivec2 SizeForDisplay(bool fullscreen) {
    constexpr int kRoomForTitleBar = 64;
    SDL_Rect display{0, 0, Screen::kDefaultWidth, Screen::kDefaultHeight};
    if (fullscreen) {
        SDL_GetDisplayBounds(0, &display);
        return PortraitSize(display.h);
    }
    SDL_GetDisplayUsableBounds(0, &display);
    return PortraitSize(display.h >= Screen::kDefaultHeight ? Screen::kDefaultHeight : display.h - kRoomForTitleBar);
}

SDL_Window* OpenWindow(glm::ivec2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow("Marivole", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void SetIcon(SDL_Window* window) {
    const std::optional<Pixels> icon = Pixels::DecodePng(Resources::LoadBytes("icon", ".png").value_or(Bytes()));
    if (!icon) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon->width, icon->height, 0, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    // SDL counts rows from the top.
    auto* row = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = icon->height - 1; y >= 0; --y, row += surface->pitch) {
        std::copy_n(icon->At(0, y), icon->width * Pixels::kChannels, row);
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

/// Displays often misreport their size, and the length of a swipe depends on this.
float DotsPerInchOf(SDL_Window* window, float pixelsPerPoint) {
    float reported = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &reported, nullptr, nullptr);
    const bool credible = reported >= kLeastCredibleDotsPerInch && reported <= kMostCredibleDotsPerInch;
    return credible ? reported : kUsualDotsPerInch * pixelsPerPoint;
}

/// With no display SDL falls back on a driver that shows nothing, which is no use unless it was asked for.
bool ShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// SDL takes a full screen for granted once it has asked for one, but with no window manager to grant it X keeps the
/// window as it was, and a picture laid out for the whole display would fall outside it.
std::optional<glm::ivec2> SizeKnownToX([[maybe_unused]] SDL_Window* window) {
#if MARIVOLE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return std::nullopt;
    return glm::ivec2(attributes.width, attributes.height);
#else
    return std::nullopt;
#endif
}

}  // namespace

GameWindow::Video::Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) == 0 && !ShowsNothing()) return;
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on");
}

GameWindow::Video::~Video() {
    SDL_Quit();
}

GameWindow::GameWindow(std::optional<glm::ivec2> size, bool fullscreen)
    : _window(OpenWindow(size.value_or(SizeForDisplay(fullscreen))), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!_context) throw std::runtime_error(fmt::format("cannot open an OpenGL ES 3.0 window: {}", SDL_GetError()));
    FollowWindowSize();

    // A window manager may have imposed another shape, so only the density is taken from the window.
    const float pixelsPerPoint = letterbox().windowSize.y / sizeInPoints().y;
    _screenSize = glm::round(Vec2(size.value_or(SizeForDisplay(fullscreen))) * pixelsPerPoint);
    _dotsPerInch = DotsPerInchOf(_window.get(), pixelsPerPoint);

    SetIcon(_window.get());
    if (fullscreen) SDL_SetWindowFullscreen(_window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    FollowWindowSize();
    if (SDL_GL_SetSwapInterval(kAdaptiveSync) != 0) SDL_GL_SetSwapInterval(1);
    // Otherwise an input method would swallow keys.
    SDL_StopTextInput();
    _backend = std::make_unique<GlBackend>();
    Texture::decodeAhead = true;
}

GameWindow::~GameWindow() = default;

Letterbox GameWindow::letterbox() const {
    return {_screenSize, _sizeInPixels};
}

void GameWindow::FollowWindowSize() {
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    const Vec2 pixelsPerPoint = Vec2(pixels) / Vec2(glm::max(points, 1));
    points = SizeKnownToX(_window.get()).value_or(points);
    _sizeInPoints = glm::max(points, 1);
    _sizeInPixels = glm::max(glm::round(_sizeInPoints * pixelsPerPoint), 1.0f);
}

void GameWindow::BeginPicture() {
    FollowWindowSize();
    const Letterbox box = letterbox();
    _backend->SetWindowArea(box.area(), box.windowSize);
}

void GameWindow::ShowPicture() {
    _backend->Present();
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace marivole
