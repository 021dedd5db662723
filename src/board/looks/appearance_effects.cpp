/*
 * Animates how board pieces arrive, get highlighted and roll. Delayed callbacks start the
 * arrivals, tweens carry out movement, growth and fading, and per-frame updates serve the effects
 * that must follow a timer or a position. Each effect reads the resting position, scale or alpha
 * before it overwrites it, since that value is the target of its tween.
 */
#include "board/looks/appearance_effects.h"

#include "host/animation/tween.h"
#include "host/core/random.h"
#include "host/core/time.h"
#include "host/physics/collider.h"
#include "rules/the_game.h"

namespace marivole {
namespace {

constexpr float kFewestCellsFlown = 3;
constexpr float kMostCellsFlown = 6;
constexpr float kGrowingShareOfFlight = 0.85f;

constexpr float kShortestGrowth = 0.1f;
constexpr float kLongestGrowth = 0.3f;

constexpr float kHighlightInSeconds = 0.75f;
constexpr float kHighlightOutSeconds = 0.5f;

constexpr float kLeastRoll = 0.01f;
constexpr float kNearlyVertical = 0.99f;

/// The wind handed to a growing piece's material: strongest along x, with a little to either side along z.
constexpr float kStrongestWind = 8;
constexpr float kWeakestWindShare = 0.7f;
constexpr float kStrongestSideWind = 2.5f;

// With these constants x lies between 5.6 and 8, and z between -2.5 and 2.5.
Vec4 RandomWind() {
    return {kStrongestWind * Random::Float(kWeakestWindShare, 1), 0, kStrongestSideWind * Random::Float(-1, 1), 0};
}

}  // namespace

void BoxCreateEffect::OnStart() {
    finalStage->setActive(false);
    creationStage->setActive(false);
}

void BoxCreateEffect::BeginAfter(float delay, bool backwards) {
    // The state is set inside the callback, so the timer does not run during the delay.
    RunAfter(delay, [this, backwards] {
        _isStarted = true;
        _effectTimer = 0;
        _isBackwards = backwards;
        // Backwards swaps the two stages: the resting look shows first and the arriving one when
        // the time is up.
        backwards ? ShowFinalStage() : ShowCreationStage();
    });
}

void BoxCreateEffect::ShowCreationStage() {
    finalStage->setActive(false);
    creationStage->setActive(true);
    if (animateRenderer) animateRenderer->ownMaterial()->SetVector("_Wind", RandomWind());
}

void BoxCreateEffect::ShowFinalStage() {
    finalStage->setActive(true);
    creationStage->setActive(false);
}

void BoxCreateEffect::OnUpdate() {
    if (!_isStarted) return;
    // Runs before the timer advances, so the first frame passes a factor of exactly 0, which is
    // what makes DoAnimation start the flight.
    DoAnimation(_effectTimer / duration);
    _effectTimer += Time::delta();
    if (_effectTimer <= duration) return;
    _isStarted = false;
    _isBackwards ? ShowCreationStage() : ShowFinalStage();
}

void BoxCreateEffect::DoAnimation(float factor) {
    if (animateRenderer) animateRenderer->ownMaterial()->SetFloat(animationUniformName, 0);
    if (factor == 0) FlyIn();
}

void BoxCreateEffect::FlyIn() {
    // Place and scale are read before the stage is moved out and shrunk, because both tweens lead
    // back to them.
    const Vec3 place = creationStage->position();
    const Vec3 scale = creationStage->localScale();
    const Vec3 center = TheGame::Instance ? TheGame::Instance->blocks.GetGroundCenter(Blocks::kAllStages) : place;
    const Vec3 outward = Normalized(Planar(place - center));
    creationStage->setPosition(Stepped(place, outward, Random::Float(kFewestCellsFlown, kMostCellsFlown)));
    creationStage->setLocalScale(scale * kShrunk);
    Tween::Move(*creationStage, place, duration).With(animationType);
    // Growth takes 85% of the flight, 0.85 s for a duration of 1, so the cell has its full size
    // before it lands.
    Tween::Scale(*creationStage, scale, duration * kGrowingShareOfFlight).With(animationType);
}

void BlockCreateEffect::OnStart() {
    // Must come before DoAnimation, which overwrites the scale with zeroScaling.
    _initialScaling = entity().localScale();
    // The defaults give a delay between 0.5 and 0.8 s, so blocks made together do not pop up in
    // unison.
    DoAnimation(delay + Random::Float(0, randomness));
}

void BlockCreateEffect::DoAnimation(float seconds) {
    entity().setLocalScale(zeroScaling);
    RunAfter(seconds, [this] {
        Tween::Scale(entity(), _initialScaling, Random::Float(kShortestGrowth, kLongestGrowth)).With(Ease::OutBack);
    });
}

void Highlight::OnStart() {
    auto* sprite = entity().FindBelow<SpriteRenderer>();
    if (!sprite) return;
    // The exchange makes the sprite transparent and hands its former alpha to the tween as the
    // target: a sprite set to 0.6 starts at 0 and fades in to 0.6.
    Tween::Alpha(sprite->entity(), std::exchange(sprite->color.a, 0.0f), kHighlightInSeconds).With(Ease::InBack);
}

void Highlight::Destroy() {
    const auto* sprite = entity().FindBelow<SpriteRenderer>();
    // With no sprite to fade, the entity is destroyed at once.
    if (!sprite) return entity().Destroy();
    Tween::Alpha(sprite->entity(), 0, kHighlightOutSeconds).With(Ease::OutBack).Then(this, [this] {
        entity().Destroy();
    });
}

void RotatingBall::OnStart() {
    _prevPos = entity().position();
    entity().setLocalRotation(FromEuler({Random::Float(0, 360), 0, Random::Float(0, 360)}));
}

void RotatingBall::OnUpdate() {
    if (enableRotation) RotateBall();
}

void RotatingBall::EnableRotation(bool enable) {
    enableRotation = enable;
    // Takes the present position as the start, so a distance covered while rotation was off is not
    // rolled afterwards.
    if (enable) _prevPos = entity().position();
}

void RotatingBall::RotateBall() {
    const Vec3 moved = entity().position() - _prevPos;
    const auto* sphere = entity().Get<SphereCollider>();
    const float radius = sphere ? sphere->radius * entity().localScale().x / 2 : 0;
    // Returns without updating _prevPos, so tiny movements add up until they reach the threshold
    // instead of being lost.
    if (glm::length(moved) < kLeastRoll || radius == 0) return;
    const Vec3 dir = Normalized(moved);
    // The axis lies across the direction of travel. For nearly vertical movement kUp would be
    // almost parallel to it and define no stable rotation, so kForward takes its place.
    const Vec3 axis = LookRotation(dir, std::abs(dir.y) > kNearlyVertical ? kForward : kUp) * kRight;
    // Arc length over radius is the angle in radians: a move of 0.5 at a radius of 0.5 turns the
    // ball by 1 radian, about 57.3 degrees. The new turn is multiplied on the left so that its
    // axis stays fixed while the ball's own axes rotate.
    entity().setLocalRotation(AngleAxis(glm::degrees(glm::length(moved) / radius), axis) * entity().localRotation());
    _prevPos = entity().position();
}

}  // namespace marivole
