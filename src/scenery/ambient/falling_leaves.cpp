/*
 * Runs a pool of leaves that are switched on, fall, land and return to the pool. FallingLeaves
 * builds the pool inactive at its start, then draws a random moment within a period at which to
 * send one off with fresh looks and speeds. Motion components carry the leaf while FallingLeaf
 * counts down its life, then lands it: ripple, settle, wither, switch off. The active flag is the
 * link between the two: an inactive leaf is a free one.
 */
#include "scenery/ambient/falling_leaves.h"

#include "host/core/random.h"
#include "host/core/time.h"
#include "host/graphics/particle_system.h"
#include "host/scene/templates.h"
#include "scenery/ambient/ambient.h"
#include "scenery/ambient/random_speed.h"
#include "scenery/faders/color_faders.h"
#include "scenery/landscape/landscape_composer.h"

namespace marivole {
namespace {

constexpr float kLandingTime = 2;
// Above this share of the view's height there is only sky to land on.
constexpr float kHighestLanding = 0.55f;
constexpr float kRippleTime = 0.8f;
constexpr float kSettleTime = 0.9f;
constexpr float kWitherTime = 0.8f;
constexpr float kFastestSpin = 120;
constexpr float kSwayShare = 0.4f;
// Seconds. Set after a spawn, so that the countdown stays above zero until the next period draws a
// new moment.
constexpr float kNotInThisPeriod = 10000000;
// Each leaf's fall, sway and spin wander within these ranges, and change their pace every so many seconds.
constexpr float kSlowestFall = 0.7f;
constexpr float kFastestFall = 1.3f;
constexpr float kFallChangeTime = 0.8f;
constexpr float kNarrowestSway = 0.6f;
constexpr float kSwayChangeTime = 1.8f;
constexpr float kSpinChangeTime = 1.5f;
// A leaf that is still above the ground when it should land keeps falling this much longer.
constexpr Between<float> kLandingDelay{0.5f, 1.5f};
// How each new leaf differs from the tree's settings.
constexpr Between<float> kLifeVariety{0.8f, 1.2f};
constexpr Between<float> kSpeedVariety{0.7f, 1.3f};
constexpr Between<float> kSizeVariety{0.8f, 1.15f};
constexpr float kWitheredScale = 0.01f;
// A landed leaf lies tipped back and turned aside by these many degrees, keeping its heading.
constexpr float kLyingTilt = -60;
constexpr float kLyingTurn = 40;

float Vary(float value, Between<float> variety) {
    return Random::Float(variety.min, variety.max) * value;
}

template <class Motion>
Motion& AddMotion(Entity& leaf, Vec3 minSpeed, Vec3 maxSpeed, float changeTime) {
    auto& motion = leaf.Add<Motion>();
    motion.minSpeed = minSpeed;
    motion.maxSpeed = maxSpeed;
    motion.changeSpeedTime = changeTime;
    return motion;
}

}  // namespace

void FallingLeaf::OnStart() {
    totalLifetime = lifeTime;
    const Vec3 fall = kDown * fallSpeed;
    const Vec3 sway = kRight * leftRightSpeed;
    AddMotion<RandomTranslateSpeed>(entity(), fall * kSlowestFall, fall * kFastestFall, kFallChangeTime);
    // The sway is a second motion beside the fall, and each adds its own step to the position.
    // With pingPong the sign flips at each change: a sway speed of 0.4 gives 0.24 to 0.4 one way,
    // then the same range the other way.
    AddMotion<RandomTranslateSpeed>(entity(), sway * kNarrowestSway, sway, kSwayChangeTime).pingPong = true;
    AddMotion<RandomRotationSpeed>(entity(), kBack * kFastestSpin, kForward * kFastestSpin, kSpinChangeTime);
}

// Undoes what landing did to the flag, the motions and the rotation. SpawnNewOne sets position,
// scale and colour itself.
void FallingLeaf::Reset() {
    endStage = false;
    EnableMotion(true);
    entity().setLocalRotation(kNoRotation);
}

void FallingLeaf::EnableMotion(bool enable) {
    RandomTranslateSpeed::EnableAll(entity(), enable);
    RandomRotationSpeed::EnableAll(entity(), enable);
}

void FallingLeaf::OnUpdate() {
    lifeTime -= Time::delta();
    // endStage keeps the landing from starting again on later frames, while lifeTime runs on below
    // the limit.
    if (lifeTime >= kLandingTime || endStage) return;
    if (camera && camera->WorldToViewport(entity().position()).y > kHighestLanding) {
        // Lifts lifeTime back over the limit, so the height is checked again after this delay.
        // Without a camera the leaf lands wherever it is.
        lifeTime += Random::Float(kLandingDelay.min, kLandingDelay.max);
    } else {
        endStage = true;
        Run(DoEndStage());
    }
}

Routine FallingLeaf::DoEndStage() {
    if (auto* ripple = entity().FindBelow<ParticleSystem>()) ripple->Play();
    co_await Seconds(kRippleTime);
    // Stopped before the tween, because the spin would go on writing the rotation too and the fall
    // would carry the leaf on.
    EnableMotion(false);
    const Quat lying = FromEuler({kLyingTilt, ToEuler(entity().rotation()).y, kLyingTurn});
    Tween::Rotate(entity(), lying, kSettleTime).With(Ease::OutCirc).Then(this, [this] { Wither(); });
}

void FallingLeaf::Wither() {
    Tween::Scale(entity(), Vec3(kWitheredScale), kWitherTime);
    // Takes as long as the shrinking. Switching the entity off is what returns the leaf to the
    // pool.
    FadeSprite(entity().GetOrAdd<SpriteRenderer>(), 0, kWitherTime).Then(this, [this] { entity().setActive(false); });
}

// The test for a positive rate also keeps period() from dividing by zero.
bool FallingLeaves::sheds() const {
    return AmbientLifeRuns(entity()) && spawnRate > 0 && !sprites.empty();
}

void FallingLeaves::OnStart() {
    if (!sheds()) return;
    rippleFXSrc = Templates::Find("FX/LeavesRipple");
    GenerateSprites();
    spawnTimer = Random::Float(0, period());
    spawnMoment = Random::Float(0, period());
}

void FallingLeaves::GenerateSprites() {
    // This removes whatever is below the entity, so the references to the old leaves must go too.
    entity().DestroyChildren();
    renderers.clear();
    const auto* landscape = entity().FindAbove<LandscapeComposer>();
    for (int number = 1; number <= maxSpriteRenderers; ++number) {
        Entity& leaf = entity().AddChild("Leaf #" + std::to_string(number));
        leaf.setActive(false);
        renderers.emplace_back(&leaf.Add<SpriteRenderer>())->sortingOrder = sortingOrder;
        leaf.Add<FallingLeaf>().camera = landscape ? landscape->entity().FindBelow<Camera>() : nullptr;
        if (rippleFXSrc) Entity::Instantiate(*rippleFXSrc, &leaf).SetLayerBelow(leaf.layer);
    }
}

void FallingLeaves::OnUpdate() {
    if (!sheds()) return;
    spawnTimer += Time::delta();
    spawnMoment -= Time::delta();
    if (spawnTimer > period()) {
        spawnMoment = Random::Float(0, period());
        spawnTimer = 0;
    }
    if (spawnMoment < 0) {
        SpawnNewOne();
        spawnMoment = kNotInThisPeriod;
    }
}

void FallingLeaves::SpawnNewOne() {
    const auto free =
        std::ranges::find_if(renderers, [](const auto& leaf) { return leaf && !leaf->entity().active(); });
    // With the whole pool in use, this spawn is dropped and not put off.
    if (free == renderers.end()) return;
    SpriteRenderer& renderer = **free;
    renderer.sprite = randomSprite();
    renderer.color = randomColor();
    Entity& body = renderer.entity();
    body.setActive(true);
    body.setLocalPosition(kRight * Random::Float(-spawnRange, spawnRange));
    body.setLocalScale(randomScale());

    auto& leaf = body.GetOrAdd<FallingLeaf>();
    // The default of 5 seconds gives 4 to 6, so landing can begin after 2 to 4 seconds of falling.
    leaf.lifeTime = Vary(leafLifeTime, kLifeVariety);
    leaf.fallSpeed = Vary(leafFallSpeed, kSpeedVariety);
    // A draw of its own, so a slow leaf may still sway widely: 0.28 to 0.52 at the default speed.
    leaf.leftRightSpeed = Vary(leafFallSpeed, kSpeedVariety) * kSwayShare;
    leaf.Reset();
}

const Sprite* FallingLeaves::randomSprite() const {
    return sprites.empty() ? nullptr : sprites[Random::Int(0, static_cast<int>(sprites.size()))];
}

Color FallingLeaves::randomColor() const {
    return colors.Evaluate(Random::Float());
}

float FallingLeaves::randomScale() const {
    return Vary(scaling, kSizeVariety);
}

}  // namespace marivole
