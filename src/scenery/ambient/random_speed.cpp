/*
 * Keeps a current speed that chases a random target, and hands each frame's step to Apply, where
 * the derived classes move or turn the entity. A countdown decides when the target is drawn anew.
 */
#include "scenery/ambient/random_speed.h"

#include "host/core/random.h"
#include "host/core/time.h"

namespace marivole {
namespace {

constexpr float kEaseRate = 5;
// The time between two changes of speed is the set one, give or take this share of it.
constexpr float kChangeTimeSpread = 0.3f;

}  // namespace

float RandomSpeed::randomChangeSpeedTime() const {
    return changeSpeedTime * Random::Float(1 - kChangeTimeSpread, 1 + kChangeTimeSpread);
}

Vec3 RandomSpeed::randomSpeed() const {
    Vec3 speed;
    for (int axis = 0; axis < 3; ++axis) speed[axis] = Random::Float(minSpeed[axis], maxSpeed[axis]);
    // With limits of 2 and 3, pingPong gives 2 to 3 at one draw and -2 to -3 at the next.
    return pingPong && pingPongState ? -speed : speed;
}

void RandomSpeed::OnStart() {
    // A random first sign, so that movers started together don't swing in step.
    pingPongState = Random::Int(0, 100) % 2 == 0;
    changeSpeedTimer = randomChangeSpeedTime();
    targetSpeed = currentSpeed = randomSpeed();
}

void RandomSpeed::OnUpdate() {
    changeSpeedTimer -= Time::delta();
    if (changeSpeedTimer < 0) {
        changeSpeedTimer = randomChangeSpeedTime();
        pingPongState = !pingPongState;
        targetSpeed = randomSpeed();
    }
    currentSpeed = EaseToward(currentSpeed, targetSpeed, kEaseRate);
    Apply(currentSpeed * Time::delta());
}

}  // namespace marivole
