#pragma once

#include "host/canvas/graphic.h"

namespace marivole {

class Theme;

/// Marks a child that is only its parent's background.
class WidgetBackground : public Component {};

/// Applies the desktop's theme to its entity, role by role. A font or a colour that is left at `None` is inherited
/// from the nearest themed element above.
class ThemedElement : public Component {
public:
    enum class Colors {
        None,
        Desktop,
        Background,
        Foreground,
        BackgroundInactive,
        Link,
        LinkInactive,
        Facebook,
        PopupBackground,
        PopupForeground,
        ButtonBackground,
        ButtonForeground,
        PopupButtonBackground,
        PopupButtonForeground,
        SpecialColor1,
        SpecialColor2,
        SpecialColor3,
        SpecialColor4,
        SpecialColor5,
    };
    enum class Fonts { None, GeneralFont, PopupWindowFont, SpecialFont1, SpecialFont2, SpecialFont3 };
    enum class Effects { None, ButtonPress };
    enum class ShowEffects { None, ScreenShowEffect, PopupShowEffect };
    enum class CloseEffects { None, ScreenCloseEffect, PopupCloseEffect };
    enum class Dimensions {
        None,
        WideButtonHeight,
        WideButtonContentHeight,
        StdButtonSize,
        StdButtonContentSize,
        WideButtonWidthAndHeight,
        WideButtonWidthAndHeightTotal,
    };
    enum class Backgrounds {
        None,
        Desktop,
        Window,
        Button,
        MessageBox,
        MessageBoxSimple,
        WideButton,
        WideButtonCustom1,
        WideButtonCustom2,
        ButtonCustom1,
        ButtonCustom2,
        ButtonCustom3,
        Panel,
    };
    enum class Sprites { None, Background };

    Backgrounds setBackground = Backgrounds::None;
    /// The element keeps its own alpha.
    Colors setColor = Colors::None;
    Fonts setFont = Fonts::None;
    /// Moves the text as far as the font's prototype is moved, unless a layout group places it.
    bool useFontOffsetCorrection = true;
    bool useFontSize = true;
    float fontScale = 1;
    Effects setEffect = Effects::None;
    ShowEffects showEffect = ShowEffects::None;
    CloseEffects closeEffect = CloseEffects::None;
    Dimensions setDimension = Dimensions::None;
    bool onlyFirstTime = true;

    /// Applies the roles that have changed since the last time; `force` counts the font, the colour and the press
    /// effect as changed. `mixWith` is the element to inherit from.
    virtual void UpdateTheme(bool force, const ThemedElement* mixWith);
    /// The same for `root` and all that is active below it, with inheritance.
    static void UpdateAppearance(Entity& root, const ThemedElement* mixWith);

    void UpdateColors(Colors slot);
    void UpdateEffects();
    /// Backgrounds are part of the templates, so the theme attaches none.
    void UpdateBackgrounds() {}
    void AttachBackground(const UiRect* /*prefab*/) {}
    void DetachBackground();

    /// The colour of its image, or else of its text.
    Color getColor() const;
    void _setColor(Color color);
    void setColorRGB(Color color) { _setColor(color.WithAlpha(getColor().a)); }

    /// A new instance with `force`, and nothing without.
    static Entity* CreateReference(const Entity& prefab, bool force);
    static void SafeDel(Entity* obj);
    static void RemoveComponent(Component* component);

    void OnStart() override;

private:
    struct FontSettings {
        Fonts slot = Fonts::None;
        bool useSize = true;
        bool useOffsetCorrection = true;
        float scale = -1;

        bool operator==(const FontSettings&) const = default;
    };

    Graphic* graphic() const;
    void ApplyFont(const Theme& theme) const;
    void ApplyDimensions(const Theme& theme) const;
    void ApplyShowEffect(const Theme& theme) const;
    void ApplyCloseEffect(const Theme& theme) const;

    FontSettings prevFont;
    Colors prevSetColor = Colors::None;
    Effects prevSetEffect = Effects::None;
    ShowEffects prevShowEffect = ShowEffects::None;
    CloseEffects prevCloseEffect = CloseEffects::None;
};

}  // namespace marivole
