/*
 * Answers the host's questions about locale and links through SDL.
 */
#include "platform/desktop_device.h"

#include <memory>

#include <SDL.h>

namespace marivole {

std::string DesktopDevice::PreferredLocale() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return {};
    const std::string language = locales->language;
    // The strings are copied before the list is freed. "pt" with "BR" gives "pt_BR", and "ja"
    // without a country stays "ja".
    return locales->country ? language + "_" + locales->country : language;
}

bool DesktopDevice::OpenLink(const std::string& link) {
    return SDL_OpenURL(link.c_str()) == 0;
}

}  // namespace marivole
