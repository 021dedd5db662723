#pragma once

#include <string>

#include "ui/widgets/button.h"

namespace marivole {

/// A switch whose icon is its grip. It is dragged across by more than its height; a tap changes nothing.
class OnOffButton : public Button {
public:
    bool isOn = true;
    /// Each is shown in its state only.
    Ref<Entity> dotOn;
    Ref<Entity> dotOff;
    Ref<Entity> showItemOnState;
    Ref<Entity> showItemOffState;
    Event<> OnStateChanged;

    /// Raises `OnStateChanged` and shows `isOn`.
    void UpdateState();
    float getButtonBorder() const override { return 0.05f; }

    void OnStart() override;

private:
    void OnDragged(Widget& sender, Vec2 start, Vec2 current);
};

/// Binds the switch of its entity to a stored setting, which is on until it has been switched off.
class SettingsOnOff : public Component {
public:
    /// The key in the preferences.
    std::string setting;
    bool ipodMusicOverride = false;
    Event<SettingsOnOff&> OnSettingChanged;

    void OnUpdate() override;

private:
    void OnButtonStateChanged();

    bool firstTime = true;
};

}  // namespace marivole
