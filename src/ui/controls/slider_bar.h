#pragma once

#include <vector>

#include "host/canvas/text.h"
#include "ui/widgets/widget.h"

namespace marivole {

/// A marker that glides to a share of its parent's width, and names the value there.
class SliderBarIndicator : public CanvasElement {
public:
    Ref<Text> caption;
    float value = 1;
    /// The caption shows `value` times this.
    float valueScaling = 1;
    bool valueIsFloat = true;

    void OnUpdate() override;
};

/// A horizontal slider from 0 to 1, with the children "Bar", "FilledBar" and "Dot". The dot is a widget that sets
/// `value`; the filled bar shows a second value. Both glide to values that are set from outside.
class SliderBar : public Widget {
public:
    float value = 0.5f;
    float fillValue = 0.5f;
    bool fillBar = true;
    /// The thickness of the bars, as a share of the slider's height.
    float height = 0.5f;
    /// The template of the markers; it is hidden.
    Ref<SliderBarIndicator> indicatorRef;
    /// The dot is being dragged.
    bool valueChangedByInput = false;

    /// The new value and the previous one, which is -1 the first time.
    Event<float, float> OnValueChanged;
    Event<> OnStartDragging;
    Event<> OnEndDragging;

    void PositionDot(float v);
    /// One frame of easing toward `v`.
    void PositionFillBar(float v, bool force = false);
    void SetFillValueDirect(float v);
    /// The marker keeps its template's `valueScaling`.
    SliderBarIndicator& AddIndicator(float atValue, float scaling, bool isFloat);
    void RemoveAllIndicators();

    void OnCreate() override;
    void OnUpdate() override;

private:
    float travel() const { return size().x - size().y; }
    void OnDotPressed();
    void OnDotMoved(Widget& sender, Vec2 start, Vec2 current);
    void OnDotReleased();
    void MoveDot();

    Ref<Widget> dot;
    Ref<UiRect> barRect;
    Ref<UiRect> filledBarRect;
    std::vector<Ref<SliderBarIndicator>> indicators;
    float prevValue = -1;
    float interpolatedValue = 0;
    float interpolatedFillValue = 0.5f;
    float dotPressedValue = 0;
};

}  // namespace marivole
