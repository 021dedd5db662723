/*
 * Turns a screen size given as text into pixels, and brings up one run of the game. Launch resets
 * the host, applies its options, and only then registers the templates and instantiates the scene,
 * so that the scene starts with its folder, locale, screen and seed in place.
 */
#include "app/launch.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "host/core/random.h"
#include "host/device/device.h"
#include "host/engine.h"
#include "host/files/data_folder.h"
#include "host/scene/templates.h"
#include "templates/all_templates.h"

namespace marivole {
namespace {

constexpr int kLeastScreenSide = 90;
constexpr int kGreatestScreenSide = 4096;
// The game is laid out for portrait screens, and a window may be at most this wide for its height.
constexpr int kWidestAspectWidth = 3;
constexpr int kWidestAspectHeight = 4;

/// 0 when the text is anything else.
int ScreenSide(std::string_view text) {
    int pixels = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that cannot belong to the number, so "960x2" fails
    // here. An empty text or too large a number gets to the end but leaves pixels at 0, which the
    // range below refuses.
    const bool whole = std::from_chars(text.data(), end, pixels).ptr == end;
    return whole && pixels >= kLeastScreenSide && pixels <= kGreatestScreenSide ? pixels : 0;
}

}  // namespace

glm::ivec2 ParseScreenSize(std::string_view text) {
    const size_t cross = text.find('x');
    const int width = ScreenSide(text.substr(0, cross));
    const int height = cross == std::string_view::npos ? 0 : ScreenSide(text.substr(cross + 1));
    // Cross-multiplied to stay in integers: 540x960 gives 2160 against 2880 and passes, 960x540
    // gives 3840 against 1620 and throws.
    if (width == 0 || height == 0 || width * kWidestAspectHeight > height * kWidestAspectWidth) {
        throw std::invalid_argument(
            fmt::format("the size must be WIDTHxHEIGHT, each from {} to {}, and no wider than {}:{}", kLeastScreenSide,
                        kGreatestScreenSide, kWidestAspectWidth, kWidestAspectHeight));
    }
    return {width, height};
}

Launch::Launch(const LaunchOptions& options) {
    Engine::Reset();
    DataFolder::Set(options.dataFolder);
    Device::SetLocale(options.locale);
    Screen::width = options.screenSize.x;
    Screen::height = options.screenSize.y;
    Screen::dpi = options.dotsPerInch;
    Random::Seed(options.seed);

    RegisterAllTemplates();
    Templates::Instantiate("Scene");
}

Launch::~Launch() {
    Engine::Quit();
    Engine::Reset();
}

}  // namespace marivole
