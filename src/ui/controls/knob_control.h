#pragma once

#include <string>

#include "host/canvas/text.h"
#include "ui/widgets/widget.h"

namespace marivole {

/// Makes the widget of its entity a knob. It grows under the finger; turning it clockwise raises its value, and winds
/// the music forward or back.
class KnobControl : public Component {
public:
    /// The dot under the finger and the dot on the rim, both anchored at the knob's lower-left corner.
    Ref<UiRect> finger;
    Ref<UiRect> dotIndicator;
    /// Lights up with the finger's dot. Both fade to black, so they should be drawn additively.
    Ref<UiRect> arrow;
    Ref<Text> valueText;
    Ref<Text> debugText;

    /// When set from outside it is clamped and rounded in the next update.
    float value = 0;
    float roundedValue = 0;
    float minValue = -1000;
    float maxValue = 1000;
    /// Units of value in a full turn.
    float steps = 20;
    /// No tick is heard at whole steps.
    bool analogue = false;

    bool displayRoundedValue = true;
    /// Shown after the value and a slash, unless empty.
    std::string maxValueStr;
    /// The text bounces when it changes.
    bool vibrateOnChangeValue = false;

    bool supportsScaling = true;
    float smallSize = 100;
    float bigSize = 200;

    /// The new value, and whether the player's finger made it.
    Event<float, bool> OnValueChanged;
    Event<float, bool> OnRoundedValueChanged;
    Event<> OnBeginDragging;
    Event<> OnEndDragging;

    void AdjustValue(float v, bool userInput = false);
    /// Eases the knob toward a size.
    void ScaleControl(float newSize);
    /// It rests at that size.
    bool isSmall() const { return _size == Size::Small; }
    bool isBig() const { return _size == Size::Big; }
    /// Counter-clockwise from the right, from 0 to 360.
    float getFingerAngle() const;
    float getFingerDistance() const { return getFingerDistance(finger->anchoredPosition()); }
    float getFingerDistance(Vec2 pos) const { return glm::distance(pos, centre()); }
    void ShowDebugText(std::string txt) const;

    void OnStart() override;
    void OnUpdate() override;
    /// Hidden under the finger, it would leave the music winding.
    void OnRunningChanged(bool running) override {
        if (!running) OnTouchUp();
    }

private:
    enum class Size { Small, Changing, Big };

    Vec2 centre() const { return widget->size() / 2.0f; }
    void OnTouchDown(Widget& sender, Vec2 pos);
    void OnTouchMoved(Widget& sender, Vec2 start, Vec2 current);
    void OnTouchUp();
    void FadeMarks(Color fingerColor, Color arrowColor) const;
    void RefreshText() const;
    void EaseSize();
    void PlaceRimDot() const;

    Ref<Widget> widget;
    Size _size = Size::Small;
    float targetSize = 0;
    bool touchDown = false;
    float prevAngle = 0;
};

}  // namespace marivole
