/*
 * Moves a fractional count towards the session's star total and writes its whole part to the text
 * whenever that changes. OnCreate takes the starting count, which OnStart writes without a pop.
 */
#include "screens/hud/stars_indicator.h"

#include "host/animation/tween.h"
#include "host/core/time.h"
#include "session/game_session.h"

namespace marivole {
namespace {

constexpr float kPoppedScale = 1.2f;
constexpr float kPopSeconds = 0.2f;

}  // namespace

void StarsIndicator::OnCreate() {
    prevStarsCount = GameSession::StarCount();
    starsCount = static_cast<float>(prevStarsCount);
    delayTimer = delay;
}

void StarsIndicator::OnStart() {
    text->text = std::to_string(prevStarsCount);
}

void StarsIndicator::OnUpdate() {
    if (delayTimer > 0) delayTimer -= Time::delta();
    if (delayTimer > 0) return;

    const auto targetStarsCount = static_cast<float>(GameSession::StarCount());
    const float step = fillSpeed * Time::delta();
    // Goes at most one step towards the total and not past it: at 0.8 stars a second, a frame of
    // 0.1 seconds takes 5 to 5.08.
    starsCount = animated ? std::clamp(targetStarsCount, starsCount - step, starsCount + step) : targetStarsCount;
    if (static_cast<int>(starsCount) == prevStarsCount) return;

    prevStarsCount = static_cast<int>(starsCount);
    text->text = std::to_string(prevStarsCount);
    if (poppingAnimation && poppingAnimCompleted) Pop();
}

void StarsIndicator::Pop() {
    // Stays false through both halves, 0.4 seconds in all, so that a star counted meanwhile starts
    // no second tween on the same scale.
    poppingAnimCompleted = false;
    Tween::Scale(entity(), Vec3(kPoppedScale), kPopSeconds).With(Ease::InBack).Then(this, [this] {
        Tween::Scale(entity(), Vec3(1), kPopSeconds).With(Ease::OutBack).Then(this, [this] {
            poppingAnimCompleted = true;
        });
    });
}

}  // namespace marivole
