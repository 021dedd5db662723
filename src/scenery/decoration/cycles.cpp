/*
 * Drives looping decorations. Cycling turns elapsed time into a share from 0 to 1 that derived
 * classes show; RotateMe and UVTranslate instead build on their own last value each frame.
 */
#include "scenery/decoration/cycles.h"

#include "host/core/time.h"

namespace marivole {
namespace {

constexpr float kSpinEaseRate = 4;

}  // namespace

void Cycling::OnUpdate() {
    if (duration <= 0) return;
    timer += Time::delta();
    // Keeps the overshoot, so the rhythm holds: with a duration of 0.5, 0.52 becomes 0.02.
    if (timer >= duration) timer -= duration;
    Show(Clamp01(timer / duration));
}

void ColorMe::Paint(Color color) {
    if (!myRenderer) myRenderer = entity().Get<Renderer>();
    if (myRenderer) myRenderer->ownMaterial()->setColor(color);
}

void RotateMe2::Show(float t) {
    const Quat from = AngleAxis(initialAngle, axis) * initialRot;
    const Quat to = AngleAxis(finalAngle, axis) * initialRot;
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
    // round. Blending shortens the result, hence the normalizing.
    entity().setLocalRotation(glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, t)));
}

void RotateMe::OnUpdate() {
    currentRotationSpeed = interpolate ? EaseToward(currentRotationSpeed, RotationSpeed, kSpinEaseRate) : RotationSpeed;
    entity().setLocalRotation(glm::normalize(entity().localRotation() * FromEuler(axis * currentRotationSpeed)));
}

void UVTranslate::OnStart() {
    renderer = entity().Get<Renderer>();
    if (renderer) startValue = currentValue = renderer->sharedMaterial()->textureOffset;
}

void UVTranslate::OnUpdate() {
    if (!renderer || speed == Vec2(0)) return;
    currentValue += speed * Time::delta();
    renderer->ownMaterial()->textureOffset = currentValue;
    // On a repeating texture the wrap stays unseen only if loopAt is a whole number.
    for (float* coordinate : {&currentValue.x, &currentValue.y}) {
        if (std::abs(*coordinate) > loopAt) *coordinate -= Sign(*coordinate) * loopAt;
    }
}

}  // namespace marivole
