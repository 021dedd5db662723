/*
 * Turns a sideways drag into a change of a switch and stores that change as a preference. The drag
 * flips isOn, UpdateState raises OnStateChanged and then arranges the parts, and SettingsOnOff
 * answers the event by saving the value and updating the sounds.
 */
#include "ui/widgets/on_off_button.h"

#include <utility>

#include "host/core/log.h"
#include "host/files/preferences.h"
#include "session/game_events.h"
#include "session/locale.h"
#include "ui/sound/sound_scheme_playback.h"
#include "ui/windows/desktop.h"

namespace marivole {

void OnOffButton::OnStart() {
    Button::OnStart();
    UpdateState();
    OnTouchMoved.Subscribe(this, &OnOffButton::OnDragged);
}

void OnOffButton::UpdateState() {
    OnStateChanged();
    if (icon && caption) {
        iconAlign = isOn ? Alignment::Right : Alignment::Left;
        textAlign = isOn ? Alignment::Left : Alignment::Right;
        caption->text = Locale::GetString(isOn ? "ON" : "OFF");
        UpdateAlignment();
    }
    for (Entity* item : {dotOn.get(), showItemOnState.get()}) {
        if (item) item->setActive(isOn);
    }
    for (Entity* item : {dotOff.get(), showItemOffState.get()}) {
        if (item) item->setActive(!isOn);
    }
}

void OnOffButton::OnDragged(Widget& /*sender*/, Vec2 start, Vec2 current) {
    // The start stays that of the press, so a flip reverses the sign: with a height of 40, a drag
    // from 100 to 141 switches on, and the same press switches off again only below 60.
    const float towardOtherState = isOn ? start.x - current.x : current.x - start.x;
    if (towardOtherState <= height()) return;
    isOn = !isOn;
    UpdateState();
    GameEvents::Send(GameEvents::EventType::ButtonPress);
}

void SettingsOnOff::OnUpdate() {
    OnOffButton* button = std::exchange(firstTime, false) ? entity().Get<OnOffButton>() : nullptr;
    if (!button || setting.empty()) return;
    // Any stored value other than 1 reads as off.
    button->isOn = Preferences::GetInt(setting, 1) == 1;
    button->UpdateState();
    // Subscribing after UpdateState keeps the value just loaded from being saved again as a
    // change.
    button->OnStateChanged.Subscribe(this, &SettingsOnOff::OnButtonStateChanged);
}

void SettingsOnOff::OnButtonStateChanged() {
    const bool isOn = entity().Get<OnOffButton>()->isOn;
    Log::Info("{} is {}", setting, ToText(isOn));
    Preferences::SetInt(setting, isOn ? 1 : 0);
    Preferences::Save();
    Desktop::main()->sounds->UpdateFromSettings();
    OnSettingChanged(*this);
}

}  // namespace marivole
