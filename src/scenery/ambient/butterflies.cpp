/*
 * Keeps a small number of butterflies flying by copying a hidden source and varying the side,
 * heading, size, speed and colour of each copy. An update retires at most one butterfly and starts
 * at most one `Spawn`, which waits a random time before the copy appears. `butterflies` and
 * `animations` run in parallel: entries at the same index belong together, so they must be added
 * and erased in pairs.
 */
#include "scenery/ambient/butterflies.h"

#include "host/animation/tween.h"
#include "host/core/random.h"
#include "host/graphics/renderer.h"
#include "scenery/ambient/ambient.h"

namespace marivole {
namespace {

constexpr int kMostButterflies = 3;
constexpr float kLongestWait = 2;
constexpr float kFlightEnd = 0.999f;
constexpr float kFadeTime = 0.4f;
constexpr float kPlaybackSpeed = 0.5f;
// How each butterfly differs from the one it is copied from.
constexpr float kSlowestFlight = 0.8f;
constexpr float kFastestFlight = 1.3f;
constexpr float kSmallestSize = 0.8f;
constexpr float kLargestSize = 1.3f;
// Headings in degrees: those setting off from the left rise to the right, the others rise to the left.
constexpr float kLeftStartLowest = -45;
constexpr float kLeftStartHighest = -10;
constexpr float kRightStartLowest = 100;
constexpr float kRightStartHighest = 144;
// How far above or below its home a butterfly may set off.
constexpr float kStartSpread = 0.5f;

void FadeAway(Entity& butterfly) {
    std::vector<std::pair<MaterialPtr, Color>> looks;
    for (Renderer* part : butterfly.FindAllBelow<Renderer>()) {
        looks.emplace_back(part->ownMaterial(), part->sharedMaterial()->color());
    }
    // Each step scales the alpha remembered at the start, not the one last set, which would
    // compound. An alpha of 0.8 is 0.4 halfway through the values.
    const auto show = [looks](float share) {
        for (const auto& [material, color] : looks) material->setColor(color.WithAlpha(color.a * share));
    };
    Tween::Value(butterfly, 1.0f, 0.0f, kFadeTime, show).Then(&butterfly, [&butterfly] { butterfly.Destroy(); });
}

}  // namespace

void Butterflies::OnStart() {
    if (source) source->setActive(false);
}

void Butterflies::OnUpdate() {
    if (!AmbientLifeRuns(entity()) || !source) return;
    RetireOne();
    if (numButterflies >= kMostButterflies) return;
    Run(Spawn(Random::Float(0, kLongestWait)));
    // Counted at once and not when the copy appears, or each update during the wait would start
    // another.
    ++numButterflies;
}

void Butterflies::RetireOne() {
    // A copy without an animator counts as landed too, since nothing would ever report the end of
    // its flight.
    const auto landed = std::ranges::find_if(
        animations, [](const auto& flight) { return !flight || flight->normalizedTime() >= kFlightEnd; });
    if (landed == animations.end()) return;
    const auto butterfly = butterflies.begin() + (landed - animations.begin());
    if (*butterfly) FadeAway(**butterfly);
    butterflies.erase(butterfly);
    animations.erase(landed);
    --numButterflies;
}

Routine Butterflies::Spawn(float delay) {
    co_await Seconds(delay);
    if (!source) co_return;
    Entity& butterfly = Entity::Instantiate(*source, &entity());
    butterfly.name = "NewButterfly";
    // The source was switched off at the start, so the copy is switched on explicitly.
    butterfly.setActive(true);
    SetOff(butterfly);
    auto* flight = butterfly.FindBelow<Animator>();
    // The resulting speed lies between 0.4 and 0.65.
    if (flight) flight->speed = Random::Float(kSlowestFlight, kFastestFlight) * kPlaybackSpeed;
    const Color color = colors.Evaluate(Random::Float());
    for (Renderer* part : butterfly.FindAllBelow<Renderer>()) part->ownMaterial()->setColor(color);
    butterflies.emplace_back(&butterfly);
    animations.emplace_back(flight);
}

void Butterflies::SetOff(Entity& butterfly) const {
    // A side of 1 keeps the source's own x, and -1 mirrors it; the heading is drawn from the range
    // that goes with that side.
    const float side = Random::Float(-1, 1) >= 0 ? 1 : -1;
    float heading = Random::Float(kLeftStartLowest, kLeftStartHighest);
    if (side < 0) heading = Random::Float(kRightStartLowest, kRightStartHighest);
    const Vec3 home = source->localPosition();
    butterfly.setLocalRotation(AngleAxis(heading, kForward));
    butterfly.setLocalPosition({side * home.x, Random::Float(-kStartSpread, kStartSpread), home.z});
    butterfly.setLocalScale(source->localScale() * Random::Float(kSmallestSize, kLargestSize));
}

}  // namespace marivole
