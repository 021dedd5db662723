/*
 * Keeps a slider's dot, filled bar and markers in line with their values. Dragging the dot only
 * writes the value; the next OnUpdate clamps it, reports the change and moves the dot. Values set
 * from outside take the same path, except that the dot then glides. The filled bar eases toward
 * its own value, apart from the dot.
 */
#include "ui/controls/slider_bar.h"

#include <utility>

#include <fmt/format.h>

#include "host/core/time.h"
#include "host/scene/templates.h"

namespace marivole {
namespace {

constexpr float kSmallestChange = 0.0001f;
constexpr float kSnap = 0.005f;
constexpr float kDotRate = 7;
constexpr float kFillRate = 5;
constexpr float kMarkerRate = 5;
constexpr float kMarkerScale = 1.5f;

}  // namespace

void SliderBarIndicator::OnUpdate() {
    // In a parent 400 wide, value 0.25 puts the marker at x = 100.
    const float target = UiRect::Of(*entity().parent()).width() * value;
    const Vec2 position = rect().anchoredPosition();
    const float x = std::abs(position.x - target) > kSnap ? EaseToward(position.x, target, kMarkerRate) : target;
    rect().setAnchoredPosition({x, position.y});

    const float named = value * valueScaling;
    if (caption) caption->text = fmt::format("{}", valueIsFloat ? named : RoundHalfEven(named));
}

void SliderBar::OnCreate() {
    Widget::OnCreate();
    Entity* bar = FindPart(entity(), "Bar");
    Entity* filledBar = FindPart(entity(), "FilledBar");
    const Entity* dotEntity = FindPart(entity(), "Dot");
    dot = dotEntity ? Expect(dotEntity->Get<Widget>(), entity(), "Dot's widget") : nullptr;
    if (!bar || !filledBar || !dot) return setEnabled(false);
    barRect = &UiRect::Of(*bar);
    filledBarRect = &UiRect::Of(*filledBar);
    dot->OnTouchDown.Subscribe(this, &SliderBar::OnDotPressed);
    dot->OnTouchMoved.Subscribe(this, &SliderBar::OnDotMoved);
    dot->OnTouchUp.Subscribe(this, &SliderBar::OnDotReleased);
    // A dropped press must end the drag as well, or the dot would go on jumping to values instead
    // of gliding.
    dot->OnPressDropped.Subscribe(this, &SliderBar::OnDotReleased);

    // Both values start equal, so the dot stands in place without a first glide.
    interpolatedValue = value;
    PositionDot(value);
    PositionFillBar(fillValue, true);
    if (indicatorRef) indicatorRef->entity().setActive(false);
}

void SliderBar::OnUpdate() {
    Widget::OnUpdate();
    value = Clamp01(value);
    // The comparison is with the last reported value, so slow changes add up until they are
    // reported. As that starts at -1, the first update always reports.
    if (std::abs(value - prevValue) > kSmallestChange) {
        OnValueChanged(value, prevValue);
        prevValue = value;
    }
    MoveDot();
    filledBarRect->entity().setActive(fillBar);
    if (fillBar) PositionFillBar(fillValue);

    // A height of 0.5 gives a margin of 0.25, so the bars span 0.25 to 0.75 of the slider. The
    // filled bar's anchors meet at the left edge, which makes its size delta its width.
    const float margin = (1 - height) / 2;
    barRect->SetAnchors({0, margin}, {1, 1 - margin});
    filledBarRect->SetAnchors({0, margin}, {0, 1 - margin});
}

void SliderBar::MoveDot() {
    if (interpolatedValue == value) return;
    // During a drag the dot takes the value at once, to stay with the finger.
    const bool glides = !valueChangedByInput && std::abs(interpolatedValue - value) > kSnap;
    interpolatedValue = glides ? EaseToward(interpolatedValue, value, kDotRate) : value;
    PositionDot(interpolatedValue);
}

void SliderBar::PositionDot(float v) {
    if (dot) dot->setPos({travel() * v, 0});
}

void SliderBar::PositionFillBar(float v, bool force) {
    if (!filledBarRect) return;
    // Close to the goal the value is taken over and the bar's size left alone. SetFillValueDirect
    // makes both values equal beforehand, so it needs force to get the width written.
    if (!force && std::abs(interpolatedFillValue - v) < kSnap) {
        interpolatedFillValue = v;
        return;
    }
    interpolatedFillValue = EaseToward(interpolatedFillValue, v, kFillRate);
    // On a slider 300 by 20 the travel is 280, so fill values 0, 0.5 and 1 give widths of 10, 150
    // and 290.
    filledBarRect->setSizeDelta({interpolatedFillValue * travel() + size().y / 2, 0});
}

void SliderBar::SetFillValueDirect(float v) {
    fillValue = interpolatedFillValue = v;
    PositionFillBar(v, true);
}

SliderBarIndicator& SliderBar::AddIndicator(float atValue, float /*scaling*/, bool isFloat) {
    // Needs indicatorRef to be set. The marker becomes a sibling of its template.
    SliderBarIndicator& marker = Instantiate(*indicatorRef, indicatorRef->entity().parent());
    marker.entity().setActive(true);
    marker.entity().setLocalScale(kMarkerScale);
    marker.rect().SetOffsets({marker.rect().offsetMin().x, 0}, {marker.rect().offsetMax().x, 0});
    marker.value = atValue;
    marker.valueIsFloat = isFloat;
    indicators.emplace_back(&marker);
    return marker;
}

void SliderBar::RemoveAllIndicators() {
    // The list is emptied first, and markers that are already gone are skipped.
    for (const SliderBarIndicator* marker : std::exchange(indicators, {})) {
        if (marker) marker->entity().Destroy();
    }
}

void SliderBar::OnDotPressed() {
    valueChangedByInput = true;
    dotPressedValue = value;
    OnStartDragging();
}

// The dot reports the touch in desktop units already, and its travel, not the bar's width, spans the values from 0 to
// 1: so it keeps under the finger.
void SliderBar::OnDotMoved(Widget& /*sender*/, Vec2 start, Vec2 current) {
    if (!valueChangedByInput || travel() <= 0) return;
    // Measured from the start of the press, so overshoot does not build up. With a travel of 280,
    // dragging 70 to the right from 0.5 gives 0.75; OnUpdate clamps anything outside 0 to 1.
    value = dotPressedValue + (current.x - start.x) / travel();
}

void SliderBar::OnDotReleased() {
    valueChangedByInput = false;
    OnEndDragging();
}

}  // namespace marivole
