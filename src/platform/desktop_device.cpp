#include "platform/desktop_device.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include <SDL.h>

namespace marivole {
namespace {

/// The variables that set the language of messages on a POSIX system, the strongest first.
constexpr std::array<const char*, 3> kLocaleVariables = {"LC_ALL", "LC_MESSAGES", "LANG"};

/// The locale of the first of them that is set, or nothing when none is. "C" and "POSIX" ask for no language.
std::optional<std::string> LocaleOfTheEnvironment() {
    for (const char* name : kLocaleVariables) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string_view id = value;
        const bool neutral = id == "C" || id == "POSIX" || id.starts_with("C.");
        return neutral ? std::string() : std::string(id);
    }
    return std::nullopt;
}

/// What the system answers when the environment says nothing, as on Windows and macOS.
std::string LocaleOfTheSystem() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return {};
    const std::string language = locales->language;
    return locales->country ? language + "_" + locales->country : language;
}

}  // namespace

std::string DesktopDevice::PreferredLocale() {
    if (auto fromTheEnvironment = LocaleOfTheEnvironment()) return *std::move(fromTheEnvironment);
    return LocaleOfTheSystem();
}

bool DesktopDevice::OpenLink(const std::string& link) {
    return SDL_OpenURL(link.c_str()) == 0;
}

}  // namespace marivole
