#pragma once

#include "host/canvas/text.h"
#include "ui/effects/close_effects.h"
#include "ui/effects/show_effects.h"
#include "ui/sound/sound_scheme.h"
#include "ui/theme/themed_element.h"
#include "ui/widgets/button_press_effect.h"

namespace marivole {

/// The appearance of the interface by role: colours, fonts, button sizes, effects and sounds. Texts and effects are
/// given as prototypes, which a `ThemedElement` copies.
class Theme : public Component {
public:
    /// What a colour is until it is set.
    static constexpr Color kBlue{0, 0, 1, 1};

    struct ButtonAppearance {
        float preferredHeight = 60;
        float preferredWidth = 220;
        float preferredTotalWidth = 340;
        /// The share of the button's height that its content takes.
        float preferredContentHeight = 0.5f;
        Ref<UiRect> preferredBackground;
        Ref<UiRect> specialBackground1;
        Ref<UiRect> specialBackground2;
        Ref<UiRect> specialBackground3;
        Ref<UiRect> specialBackground4;
        Ref<UiRect> specialBackground5;
    };

    struct GeneralAppearance {
        Color background = kBlue;
        Color backgroundInactive = kBlue;
        Color foreground = kBlue;
        Color foregroundInactive = kBlue;
        Color desktop = kBlue;
        Color buttonBackground = kBlue;
        Color buttonForeground = kWhite;
        Ref<Text> font;
        Ref<ShowEffect> screenShowEffect;
        Ref<CloseEffect> screenCloseEffect;
    };

    struct PopupWindowAppearance {
        Color background = kWhite;
        Color foreground = kBlack;
        Color buttonBackground = kBlue;
        Color buttonForeground = kWhite;
        Ref<Text> font;
        Ref<ShowEffect> showEffect;
        Ref<CloseEffect> closeEffect;
    };

    struct OtherAppearanceSettings {
        Color facebook = kBlue;
        Color link = kBlue;
        Color linkInactive = kBlue;
        Color specialColor1 = kBlue;
        Color specialColor2 = kBlue;
        Color specialColor3 = kBlue;
        Color specialColor4{0, 1, 1, 1};
        Color specialColor5 = kBlue;
        Ref<Text> specialFont1;
        Ref<Text> specialFont2;
        Ref<Text> specialFont3;
    };

    Ref<UiRect> desktopBackground;
    Ref<UiRect> blackBackground;
    Ref<UiRect> windowBackground;
    Ref<UiRect> messageBoxBackground;
    Ref<UiRect> messageBoxBackgroundSimple;
    Ref<UiRect> panelBackground;
    /// The template of the dimmer behind modal windows.
    Ref<const WindowA> modalsTransparentBlack;
    Ref<ButtonPressEffect> buttonPressEffect;
    ButtonAppearance smallButtonAppearance;
    ButtonAppearance wideButtonAppearance;
    GeneralAppearance generalAppearance;
    PopupWindowAppearance popupWindowAppearance;
    OtherAppearanceSettings otherAppearanceSettings;
    /// On an entity of its own, since the sound player copies it.
    Ref<SoundScheme> soundScheme;

    /// The desktop's theme, when there are both.
    static Theme* current();

    /// Set it after an edit; the desktop then applies the theme again.
    bool hasChanged() const { return _hasChanged; }
    void setHasChanged(bool changed) { _hasChanged = changed; }

    /// Makes the colours run from those of another theme to its own.
    void FadeFrom(const Theme* other, float seconds);
    bool isFading() const { return fadeFrom && fadeDuration > 0 && fadeDuration >= fadeTimer; }
    /// Magenta for a slot that names no colour.
    Color GetInterpolatedColor(ThemedElement::Colors slot) const;
    const Text* GetFont(ThemedElement::Fonts slot) const;

    void OnValidate() override { _hasChanged = true; }
    void OnUpdate() override;

private:
    Color GetColor(ThemedElement::Colors slot) const;

    bool _hasChanged = false;
    Ref<const Theme> fadeFrom;
    float fadeDuration = -1;
    float fadeTimer = 0;
};

}  // namespace marivole
