/*
 * Links the press events of a widget to feedback, here a tween of the entity's scale. The base
 * subscribes its virtual methods in the first update, and the scale effect overrides them.
 */
#include "ui/widgets/button_press_effect.h"

#include <utility>

#include "host/animation/tween.h"
#include "ui/widgets/widget.h"

namespace marivole {

void ButtonPressEffect::OnUpdate() {
    // The exchange makes this a single attempt: an entity without a widget in the first update is
    // not tried again.
    Widget* widget = std::exchange(assigned, true) ? nullptr : entity().Get<Widget>();
    if (!widget) return;
    widget->OnTouchDown.Subscribe(this, &ButtonPressEffect::OnButtonPress);
    widget->OnTouchUp.Subscribe(this, &ButtonPressEffect::OnButtonReleased);
    // A dropped press raises no touch up, so without this the entity would stay shrunk.
    widget->OnPressDropped.Subscribe(this, &ButtonPressEffect::OnButtonReleased);
}

void ButtonPressScaleEffect::OnButtonPress() {
    // Scales from the starting value, not the current one, so quick repeated presses do not add
    // up.
    Tween::Scale(entity(), initialScale * scaling, pressDuration).With(Ease::OutBack);
}

void ButtonPressScaleEffect::OnButtonReleased() {
    Tween::Scale(entity(), initialScale, releaseDuration).With(Ease::OutElastic);
}

void ButtonPressScaleEffect::CopyFrom(const ButtonPressEffect& other) {
    const auto* prototype = dynamic_cast<const ButtonPressScaleEffect*>(&other);
    if (!prototype) return;
    scaling = prototype->scaling;
    pressDuration = prototype->pressDuration;
    releaseDuration = prototype->releaseDuration;
}

}  // namespace marivole
