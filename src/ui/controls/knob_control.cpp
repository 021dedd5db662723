/*
 * Turns touches on a widget into a value. A touch makes the knob grow; once it is big, each move
 * converts the change in the finger's angle into a change of value through AdjustValue, which
 * clamps it and raises the events. Letting go shrinks the knob and resets the music. OnUpdate
 * brings the text, the size and the rim dot into line each frame, so they also follow a value set
 * from outside.
 */
#include "ui/controls/knob_control.h"

#include <utility>

#include <fmt/format.h>

#include "host/animation/tween.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "session/game_events.h"
#include "ui/effects/my_tween.h"
#include "ui/sound/sound_scheme_playback.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr float kFullTurn = 360;
constexpr float kQuarterTurn = kFullTurn / 4;
constexpr float kMarkFadeSeconds = 0.3f;
constexpr Color kLitFinger{0.8f, 0.8f, 0.8f, 1};
constexpr Color kLitArrow{0.25f, 0.25f, 0.25f, 1};
constexpr float kWindingVolume = 0.7f;
constexpr float kWindingPitch = 3;
constexpr float kGrowthRate = 8;
constexpr float kSmallSnap = 0.01f;
constexpr float kBigSnap = 0.5f;
constexpr float kSmallRimInset = 14.5f;
constexpr float kBigRimInset = 30;
constexpr float kBounceScale = 1.4f;
constexpr float kBounceOutSeconds = 0.1f;
constexpr float kBounceBackSeconds = 0.3f;

/// The turn between two angles, which may lie on either side of the line where 360 meets 0.
float TurnBetween(float from, float to) {
    // Going from 10 to 350 gives -20 and from 350 to 10 gives 20, where plain subtraction would
    // report nearly a full turn the other way.
    if (from <= kQuarterTurn && to >= kFullTurn - kQuarterTurn) return to - from - kFullTurn;
    if (from >= kFullTurn - kQuarterTurn && to <= kQuarterTurn) return to - from + kFullTurn;
    return to - from;
}

void WindMusic(float volume, float pitch) {
    SoundSchemePlayback& sounds = *Desktop::main()->sounds;
    sounds.SetMusicVolume(volume);
    sounds.SetMusicPlaybackPitch(pitch);
}

void Bounce(Entity& label) {
    Tween::Scale(label, Vec3(kBounceScale), kBounceOutSeconds).With(Ease::InBack).Then(&label, [&label] {
        Tween::Scale(label, Vec3(1), kBounceBackSeconds).With(Ease::OutBack);
    });
}

}  // namespace

void KnobControl::OnStart() {
    widget = Widget::Expect(entity().Get<Widget>(), entity(), "widget");
    // Later methods use the widget and the finger unchecked, so the knob is disabled without them.
    // The arrow, the texts and the rim dot are optional and tested where they are used.
    if (!widget || !Widget::Expect(finger.get(), entity(), "finger")) return setEnabled(false);
    widget->OnTouchDown.Subscribe(this, &KnobControl::OnTouchDown);
    widget->OnTouchMoved.Subscribe(this, &KnobControl::OnTouchMoved);
    widget->OnTouchUp.Subscribe(this, &KnobControl::OnTouchUp);
    finger->setAnchoredPosition(widget->size() * Vec2(0.5f, 0.1f));
    // A knob that does not grow must be ready to turn as it is.
    _size = supportsScaling ? Size::Small : Size::Big;
    if (supportsScaling) widget->setSize(Vec2(smallSize));
}

void KnobControl::OnUpdate() {
    // Passing the value to itself handles one set from outside. OnValueChanged is raised only if
    // clamping alters it; OnRoundedValueChanged is raised whenever its rounding differs from the
    // stored one.
    AdjustValue(value);
    RefreshText();
    // Ends the drag once the pointer is up, even if the widget did not report it.
    if (!Input::pointerHeld()) OnTouchUp();
    if (_size == Size::Changing) EaseSize();
    PlaceRimDot();
}

void KnobControl::AdjustValue(float v, bool userInput) {
    v = std::max(minValue, std::min(v, maxValue));
    if (v != value) {
        WindMusic(kWindingVolume, v > value ? kWindingPitch : -kWindingPitch);
        value = v;
        OnValueChanged(v, userInput);
    }
    const float rounded = RoundHalfEven(value);
    if (rounded == roundedValue) return;
    roundedValue = rounded;
    if (userInput && !analogue) GameEvents::Send(GameEvents::EventType::UndoTick);
    OnRoundedValueChanged(rounded, userInput);
}

void KnobControl::ScaleControl(float newSize) {
    if (!supportsScaling) return;
    targetSize = newSize;
    _size = Size::Changing;
}

float KnobControl::getFingerAngle() const {
    const Vec2 arm = finger->anchoredPosition() - centre();
    // Too close to the centre the direction means nothing, so the angle counts as 0. Otherwise
    // atan2 yields -180 to 180, and negative angles move up a turn: -90 becomes 270.
    if (SquaredLength(arm) <= 0.001f) return 0;
    const float angle = glm::degrees(std::atan2(arm.y, arm.x));
    return angle < 0 ? angle + kFullTurn : angle;
}

void KnobControl::ShowDebugText(std::string txt) const {
    if (debugText) debugText->text = std::move(txt);
}

void KnobControl::OnTouchDown(Widget& /*sender*/, Vec2 pos) {
    touchDown = true;
    FadeMarks(kLitFinger, kLitArrow);
    finger->setAnchoredPosition(pos);
    prevAngle = getFingerAngle();
    OnBeginDragging();
    ScaleControl(bigSize);
    ShowDebugText("touch down");
}

void KnobControl::OnTouchMoved(Widget& /*sender*/, Vec2 /*start*/, Vec2 current) {
    if (!touchDown) return;
    ShowDebugText("touch moving");
    finger->setAnchoredPosition(current);
    // Near the centre a tiny move would swing the angle wildly, and while the size is changing the
    // centre moves too. The finger's dot still follows in both cases.
    if (getFingerDistance() < 1 || !isBig()) return;

    const float angle = getFingerAngle();
    ShowDebugText(fmt::format("touch moving @{},{} and angle is {}", current.x, current.y, angle));
    // Angles grow counter-clockwise, hence the minus. With 20 steps, moving from 90 to 45 degrees
    // is a turn of -45 and adds 20 * 45 / 360 = 2.5.
    AdjustValue(value - steps * TurnBetween(std::exchange(prevAngle, angle), angle) / kFullTurn, true);
}

void KnobControl::OnTouchUp() {
    // The widget's event, OnUpdate and OnRunningChanged can all call this, so the flag lets only
    // the first call after a touch through.
    if (!std::exchange(touchDown, false)) return;
    FadeMarks(kBlack, kBlack);
    OnEndDragging();
    ScaleControl(smallSize);
    WindMusic(1, 1);
    ShowDebugText("touch up");
}

void KnobControl::FadeMarks(Color fingerColor, Color arrowColor) const {
    myTween::Instance()->SpriteColorFade(&finger->entity(), fingerColor, kMarkFadeSeconds);
    if (arrow) myTween::Instance()->SpriteColorFade(&arrow->entity(), arrowColor, kMarkFadeSeconds);
}

void KnobControl::RefreshText() const {
    if (!valueText) return;
    // Adding zero takes the sign off a negative zero.
    std::string shown = fmt::format("{}", (displayRoundedValue ? roundedValue : value) + 0.0f);
    if (!maxValueStr.empty()) shown += "/" + maxValueStr;
    // The comparison needs the old text, so it comes before the assignment.
    if (vibrateOnChangeValue && shown != valueText->text) Bounce(valueText->entity());
    valueText->text = std::move(shown);
}

void KnobControl::EaseSize() {
    const float side = EaseToward(widget->width(), targetSize, kGrowthRate);
    widget->setSize(Vec2(side));
    // Easing only gets closer, so the last bit is set exactly and the state leaves Changing. A
    // target other than smallSize or bigSize leaves the state at Changing, in which touches do not
    // turn the knob.
    if (targetSize == smallSize && std::abs(side - smallSize) < kSmallSnap) {
        widget->setSize(Vec2(smallSize));
        _size = Size::Small;
    } else if (targetSize == bigSize && std::abs(side - bigSize) < kBigSnap) {
        widget->setSize(Vec2(bigSize));
        _size = Size::Big;
        // Moves made during growth turned nothing. Starting from the present angle keeps the next
        // move from adding all of them at once.
        prevAngle = getFingerAngle();
    }
}

void KnobControl::PlaceRimDot() const {
    if (!dotIndicator) return;
    const float growth = Clamp01((widget->width() - smallSize) / bigSize);
    const float radius = widget->width() / 2 - Lerp(kSmallRimInset, kBigRimInset, growth);
    // Value 0 puts the dot at the bottom, and rising values take it clockwise: with 20 steps,
    // value 5 gives -pi, the left side.
    const float radians = -2 * kPi * value / steps - kPi / 2;
    dotIndicator->setAnchoredPosition(centre() + radius * Vec2(std::cos(radians), std::sin(radians)));
}

}  // namespace marivole
