/*
 * Creates the theme entity and fills it with colours, fonts, effects and sounds, so that the
 * windows take their look from one place. Fonts and effects are not plain values but components,
 * so they live on entities below an inactive "Prototypes" child, and the theme points at them.
 * Those entities must therefore last as long as the theme, which the shared root sees to.
 */
#include "ui/theme/theme.h"

#include "host/scene/templates.h"
#include "templates/ui/controls.h"
#include "templates/ui/frames.h"
#include "templates/ui/ui_templates.h"

namespace marivole {
namespace {

void SetColors(Theme& theme) {
    Theme::GeneralAppearance& general = theme.generalAppearance;
    general.desktop = Palette::kNight;
    // Text on a button has the colour of paper because the button is teal, while text on paper is
    // ink. Change the two sides of a pair together, or one may become unreadable.
    general.background = general.buttonForeground = Palette::kPaper;
    general.backgroundInactive = Palette::kPaperShade;
    general.foreground = Palette::kInk;
    general.foregroundInactive = Palette::kFaintInk;
    general.buttonBackground = Palette::kTeal;

    Theme::PopupWindowAppearance& popup = theme.popupWindowAppearance;
    popup.background = popup.buttonForeground = Palette::kPaper;
    popup.foreground = Palette::kInk;
    popup.buttonBackground = Palette::kTeal;

    Theme::OtherAppearanceSettings& other = theme.otherAppearanceSettings;
    other.link = other.facebook = other.specialColor1 = Palette::kTeal;
    other.linkInactive = Palette::kFaintInk;
    other.specialColor2 = Palette::kWarning;
    other.specialColor3 = Palette::kPaperEdge;
    // DesktopSessionScreen::GetTextColors hands this colour and specialColor5 to the session, so a
    // change here reaches its texts too.
    other.specialColor4 = Palette::kGold;
    other.specialColor5 = Palette::kCoral;
}

void SetFonts(Theme& theme, Entity& prototypes) {
    // Each font is an empty caption that carries the style, so the theme refers to a whole text
    // and not just to a typeface.
    const auto font = [&prototypes](std::string name, const TextStyle& style) {
        return &AddCaption(prototypes, std::move(name), Placement(), style);
    };
    theme.generalAppearance.font = theme.popupWindowAppearance.font = font("Font", Lettering::kButton);
    theme.otherAppearanceSettings.specialFont1 = font("SpecialFont1", Lettering::kHeading);
    theme.otherAppearanceSettings.specialFont2 = font("SpecialFont2", Lettering::kProse);
    theme.otherAppearanceSettings.specialFont3 = font("SpecialFont3", Lettering::kSpeech);
}

void SetEffects(Theme& theme, Entity& prototypes) {
    auto& press = prototypes.AddChild("ButtonPressEffect").Add<ButtonPressScaleEffect>();
    press.pressDuration = 0.15f;
    theme.buttonPressEffect = &press;

    Entity& screen = prototypes.AddChild("ScreenEffects");
    // This has to come before the two Get calls, which look for the effects that it puts on the
    // entity. Screens and popups have an entity each, because their transitions differ.
    FadeInAndOut(screen, kScreenTransition);
    theme.generalAppearance.screenShowEffect = screen.Get<ShowEffect>();
    theme.generalAppearance.screenCloseEffect = screen.Get<CloseEffect>();

    Entity& popup = prototypes.AddChild("PopupEffects");
    FadeInAndOut(popup, kBoxTransition);
    theme.popupWindowAppearance.showEffect = popup.Get<ShowEffect>();
    theme.popupWindowAppearance.closeEffect = popup.Get<CloseEffect>();
}

}  // namespace

Theme& AddTheme(Entity& parent) {
    Entity& root = parent.AddChild("Theme");
    Theme& theme = root.Add<Theme>();
    theme.desktopBackground = Templates::Find<UiRect>("UI/DesktopBackground");
    theme.modalsTransparentBlack = Templates::Find<WindowA>("UI/ModalsBackground");
    theme.wideButtonAppearance.preferredHeight = kWideButtonHeight;
    SetColors(theme);

    Entity& prototypes = root.AddChild("Prototypes");
    // Switched off before anything is added, so no prototype is active even for a moment.
    prototypes.setActive(false);
    SetFonts(theme, prototypes);
    SetEffects(theme, prototypes);

    theme.soundScheme = &root.AddChild("SoundScheme").Add<SoundScheme>();
    FillSoundScheme(*theme.soundScheme);
    return theme;
}

}  // namespace marivole
