/*
 * Answers which colour or font stands for a role, and blends the colours while the interface
 * passes from one theme to another. FadeFrom notes the other theme and restarts the timer,
 * OnUpdate advances it, and GetInterpolatedColor mixes both themes by it. Fonts do not blend. Once
 * the timer has passed the duration, the theme's own colours are returned.
 */
#include "ui/theme/theme.h"

#include "host/core/time.h"
#include "ui/windows/desktop.h"

namespace marivole {

Theme* Theme::current() {
    const Desktop* desktop = Desktop::main();
    return desktop ? desktop->theme.get() : nullptr;
}

// A null theme or a duration of 0 or less means no fade, as isFading then stays false.
void Theme::FadeFrom(const Theme* other, float seconds) {
    fadeFrom = other;
    fadeDuration = seconds;
    fadeTimer = 0;
}

void Theme::OnUpdate() {
    if (isFading()) fadeTimer += Time::delta();
}

Color Theme::GetInterpolatedColor(ThemedElement::Colors slot) const {
    // isFading keeps the divisor above 0 and the share at 1 or less: 0.5 s into a fade of 2 s is a
    // quarter of the way. The other theme gives its plain colour, even if it is fading itself.
    return isFading() ? Lerp(fadeFrom->GetColor(slot), GetColor(slot), fadeTimer / fadeDuration) : GetColor(slot);
}

Color Theme::GetColor(ThemedElement::Colors slot) const {
    using Colors = ThemedElement::Colors;
    constexpr Color kMagenta{1, 0, 1, 1};
    switch (slot) {
        case Colors::Desktop: return generalAppearance.desktop;
        case Colors::Background: return generalAppearance.background;
        case Colors::Foreground: return generalAppearance.foreground;
        case Colors::BackgroundInactive: return generalAppearance.backgroundInactive;
        case Colors::Link: return otherAppearanceSettings.link;
        case Colors::LinkInactive: return otherAppearanceSettings.linkInactive;
        case Colors::Facebook: return otherAppearanceSettings.facebook;
        case Colors::PopupBackground: return popupWindowAppearance.background;
        case Colors::PopupForeground: return popupWindowAppearance.foreground;
        case Colors::ButtonBackground: return generalAppearance.buttonBackground;
        case Colors::ButtonForeground: return generalAppearance.buttonForeground;
        case Colors::PopupButtonBackground: return popupWindowAppearance.buttonBackground;
        case Colors::PopupButtonForeground: return popupWindowAppearance.buttonForeground;
        case Colors::SpecialColor1: return otherAppearanceSettings.specialColor1;
        case Colors::SpecialColor2: return otherAppearanceSettings.specialColor2;
        case Colors::SpecialColor3: return otherAppearanceSettings.specialColor3;
        case Colors::SpecialColor4: return otherAppearanceSettings.specialColor4;
        case Colors::SpecialColor5: return otherAppearanceSettings.specialColor5;
        default: return kMagenta;
    }
}

const Text* Theme::GetFont(ThemedElement::Fonts slot) const {
    using Slot = ThemedElement::Fonts;
    switch (slot) {
        case Slot::GeneralFont:
        case Slot::PopupWindowFont: return generalAppearance.font;
        case Slot::SpecialFont1: return otherAppearanceSettings.specialFont1;
        case Slot::SpecialFont2: return otherAppearanceSettings.specialFont2;
        case Slot::SpecialFont3: return otherAppearanceSettings.specialFont3;
        // ApplyFont in ThemedElement takes null as a sign to leave the text as it is.
        default: return nullptr;
    }
}

}  // namespace marivole
