/*
 * Maps a share of time to a share of the way along a chosen curve. `Evaluate` settles both ends
 * first, then picks a family's "in" curve and, where needed, turns it around with `Out` or joins
 * two halves with `InOut`. Results may leave the range from 0 to 1 for the back, elastic and punch
 * curves.
 */
#include "host/animation/ease.h"

#include "host/core/math.h"

namespace marivole {
namespace {

// Swings a tenth of the way past the end.
constexpr float kBackSwing = 1.70158f;
constexpr float kInOutBackSwing = kBackSwing * 1.525f;

// Every family is given by its curve "in"; the other two follow from it.
template <class Curve>
float Out(Curve in, float t) {
    return 1 - in(1 - t);
}

// Two half-sized copies meet at 0.5. Squared, 0.25 gives 0.5 * 0.5 / 2 = 0.125, and 0.75 gives 1 -
// 0.125 = 0.875.
template <class Curve>
float InOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

auto Power(float exponent) {
    return [exponent](float t) { return std::pow(t, exponent); };
}

// Below zero until t reaches swing / (swing + 1), about 0.63 for a swing of 1.70158, then up to 1.
auto Back(float swing) {
    return [swing](float t) { return t * t * ((swing + 1) * t - swing); };
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Decay(float t) {
    return std::exp2(-10 * t);
}

}  // namespace

float Evaluate(Ease ease, float t, EaseShape shape) {
    if (t <= 0) return 0;
    // `Decay` is still about 0.001 at 1, so the end is set exactly. A punch returns to where it
    // began.
    if (t >= 1) return ease == Ease::Punch ? 0 : 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Power(2)(t);
        case Ease::OutQuad: return Out(Power(2), t);
        case Ease::InOutQuad: return InOut(Power(2), t);
        case Ease::InCubic: return Power(3)(t);
        case Ease::OutCubic: return Out(Power(3), t);
        case Ease::InOutCubic: return InOut(Power(3), t);
        case Ease::InOutQuart: return InOut(Power(4), t);
        case Ease::OutQuint: return Out(Power(5), t);
        case Ease::InOutQuint: return InOut(Power(5), t);
        case Ease::OutExpo: return 1 - Decay(t);
        case Ease::OutCirc: return Out(Circ, t);
        case Ease::InOutCirc: return InOut(Circ, t);
        case Ease::InBack: return Back(kBackSwing * shape.overshoot)(t);
        case Ease::OutBack: return Out(Back(kBackSwing * shape.overshoot), t);
        case Ease::InOutBack: return InOut(Back(kInOutBackSwing * shape.overshoot), t);
        // The period is a share of the whole time and must not be 0; 0.5 gives two swings.
        case Ease::OutElastic: return 1 - Decay(t) * std::cos(2 * kPi * t / shape.period);
        case Ease::Punch: return Decay(t) * std::sin(2 * kPi * t / shape.period);
    }
    return t;
}

}  // namespace marivole
