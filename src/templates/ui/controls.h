#pragma once

#include <string>
#include <string_view>

#include "templates/ui/look.h"
#include "ui/controls/knob_control.h"
#include "ui/controls/slider_bar.h"
#include "ui/controls/tabbed_widget.h"
#include "ui/widgets/button.h"
#include "ui/widgets/on_off_button.h"

namespace marivole {

// The controls of the shared look. An `icon` is named as under "Sprites/ui/icons/".
//
// Every button springs when pressed and sends `ButtonPress` through a `SendEventOnClick`, whose event a recipe may
// change. It springs back to the scale that it started with, so put a `ScaleInactive` on a widget around it.

/// A blank button, for a face of your own.
Button& AddButton(Entity& parent, std::string name, const Placement& placement);

/// A tinted disc, 64 across, for standing on a landscape. The disc is its child "Face".
Button& AddRoundButton(Entity& parent, std::string name, Spot spot, std::string_view icon, Color tint = Palette::kTeal);
/// A disc of darker paper, 76 across, for standing on a panel.
Button& AddPaperButton(Entity& parent, std::string name, Spot spot, std::string_view icon);
/// The marigold, 108 across.
Button& AddPlayButton(Entity& parent, std::string name, Spot spot);
/// The light and the ring that set a play button off from a landscape.
void AddHalo(Button& playButton);

/// How loudly a wide button asks to be pressed.
enum class Emphasis { Strong, Quiet, Warning };

inline constexpr float kWideButtonHeight = 74;
/// A rounded bar with the text of a locale key, and perhaps an icon: its children "Caption" and "Icon". With an
/// icon, neither is in the button's fields.
Button& AddWideButton(Entity& parent, std::string name, Spot spot, float width, std::string key,
                      Emphasis emphasis = Emphasis::Strong, std::string_view icon = {});

/// A switch, 132 by 52, that stores the preference `setting` ("Music", "SoundEffects").
SettingsOnOff& AddSwitch(Entity& parent, std::string name, Spot spot, std::string setting);
/// A row of a panel: an icon, the text of a locale key, and such a switch, which gets the name.
SettingsOnOff& AddSwitchRow(Entity& parent, std::string name, Spot spot, float width, std::string_view icon,
                            std::string key, std::string setting);
/// The line that tells how a switch is worked. Put one near every group of them.
Text& AddSwitchHint(Entity& parent, Spot spot, float width);

/// It grows from 100 to 200 across, around its centre.
KnobControl& AddKnob(Entity& parent, std::string name, Spot spot);
/// 48 high, with a hidden template for markers.
SliderBar& AddSlider(Entity& parent, std::string name, Spot spot, float width);
/// A slider's marker: a tick with its value above it.
SliderBarIndicator& AddSliderMarker(Entity& parent, std::string name);

/// Tabs for standing on a panel, without any tab yet.
TabbedWidget& AddTabs(Entity& parent, std::string name, const Placement& placement);
/// One more tab, and the empty page that it shows. Either of `key` and `icon` may be empty.
Entity& AddTabPage(TabbedWidget& tabs, std::string key, std::string_view icon = {});

}  // namespace marivole
