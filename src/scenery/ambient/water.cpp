/*
 * Animates glints on water and draws its reflections. WaterBigHighlights chains tweens: each one
 * sets animFinished when it ends, and the next update turns the direction round and starts
 * another. WaterReflections sets up a camera, a texture and a quad once, storing where camera and
 * quad stand relative to the main camera, and then puts both back there every update.
 */
#include "scenery/ambient/water.h"

#include "host/animation/tween.h"
#include "host/core/random.h"
#include "host/input/screen.h"
#include "scenery/ambient/ambient.h"

namespace marivole {
namespace {

constexpr float kLatestFirstStart = 0.8f;
constexpr int kLeastHeightForReflections = 1333;
constexpr float kNearlyOpaque = 0.85f;
constexpr float kMeasuringDepth = 0.5f;

}  // namespace

// The colour is taken here because a swap of landscapes has hidden the sprite by the time it starts.
void WaterBigHighlights::OnCreate() {
    sr = entity().Get<SpriteRenderer>();
    if (sr) initialColor = sr->color;
}

void WaterBigHighlights::OnStart() {
    if (!AmbientLifeRuns(entity())) return;
    initialPos = entity().localPosition();
    fadedColor = initialColor.WithAlpha(transparentAlpha);
    DoAnim();
}

void WaterBigHighlights::OnUpdate() {
    if (!AmbientLifeRuns(entity()) || !animFinished) return;
    animFinished = false;
    goBack = !goBack;
    DoAnim();
}

void WaterBigHighlights::DoAnim() {
    // With a variance of 0.3, a mean of 12 seconds becomes 8.4 to 15.6.
    const auto varied = [this](float mean) { return mean * Random::Float(1 - variance, 1 + variance); };
    const float seconds = varied(duration);
    const float distance = varied(range);
    const float pause = varied(delay);
    // The first drift begins partway along, so that glints don't all set out together. Its time is
    // cut to match: a start of 0.5 leaves half the seconds.
    const float start = std::exchange(firstFrame, false) ? Random::Float(0, kLatestFirstStart) : 0;
    // The way out had a random length, so the way back begins from where the glint is now.
    const Vec3 from = goBack ? entity().localPosition() : initialPos;
    const Vec3 to = goBack ? initialPos : initialPos + kRight * distance;
    const auto show = [self = Ref<WaterBigHighlights>(this), from, to](float share) {
        if (self) self->Show(from, to, share);
    };
    Tween::Value(entity(), start, 1.0f, seconds * (1 - start), show)
        .With(goBack ? interpolationFwd : interpolationBkw)
        .After(pause)
        .Then(this, [this] { animFinished = true; });
    // Or it would jump to its place partway along when the pause ends.
    Show(from, to, start);
}

void WaterBigHighlights::Show(Vec3 from, Vec3 to, float share) {
    entity().setLocalPosition(Lerp(from, to, Clamp01(share)));
    // Runs from 0 at the ends to 1 in the middle. Squaring keeps the glint faint for longer: a
    // share of 0.25 gives 0.5, and so a brightness of 0.25.
    const float nearMiddle = 1 - std::abs(2 * share - 1);
    if (sr) sr->color = Lerp(fadedColor, initialColor, std::min(nearMiddle * nearMiddle, 1.0f));
}

void WaterReflections::OnStart() {
    camera = entity().Get<Camera>();
    // A screen of 1080 by 2000 with a water line of 0.66 gives 1080 by 1320. A size that comes out
    // as zero turns the reflections off below.
    const glm::ivec2 pixels(Screen::size() * Vec2(1, waterLine) * bufferScale);
    if (reflectionsQuad) reflectionsQuad->setEnabled(false);
    const bool possible = mainCamera && camera && reflectionsQuad && pixels.x > 0 && pixels.y > 0;
    if (!possible || !AmbientLifeRuns(entity()) || Screen::height < kLeastHeightForReflections) {
        if (reflectionsQuad) reflectionsQuad->entity().setActive(false);
        entity().setActive(false);
        return;
    }
    texture = Texture::CreateTarget(pixels.x, pixels.y);
    // Scaled by the same share as the texture's height, so the picture keeps its proportions.
    camera->orthographicSize = mainCamera->orthographicSize * waterLine;
    camera->target = texture;
    reflectionsQuad->ownMaterial()->setMainTexture(texture);
    dummySpriteRenderer = reflectionsQuad->entity().FindBelow<SpriteRenderer>();
    CoverTheWater();
}

// Fits the quad to the view from its bottom edge up to the water line. In a view 6 wide and 10
// high, with a water line of 0.66, the corners are (-3, -5) and (3, 1.6), so the quad measures 6
// by 6.6 around (0, -1.7).
void WaterReflections::CoverTheWater() {
    Entity& quad = reflectionsQuad->entity();
    const Entity& viewer = mainCamera->entity();
    // Measured as if the camera were not tilted, which it may be already.
    const Quat untilt = glm::inverse(viewer.rotation());
    const Vec3 low = untilt * (mainCamera->ViewportToWorld({0, 0, kMeasuringDepth}) - viewer.position());
    const Vec3 high = untilt * (mainCamera->ViewportToWorld({1, waterLine, kMeasuringDepth}) - viewer.position());
    const Vec2 middle = (low + high) / 2.0f;
    quad.setLocalScale({high.x - low.x, high.y - low.y, 1});
    // An offset from the main camera, in the form Follow expects, and not a place in the world.
    initialPosition = {middle, quad.position().z - viewer.position().z};

    // This camera's parent decides how far above the quad it looks.
    entity().setLocalPosition(kUp * middle.y);
    camRelativePosition = entity().position() - viewer.position();
}

void WaterReflections::OnUpdate() {
    if (!mainCamera || !reflectionsQuad) return;
    reflectionsQuad->setEnabled(dummySpriteRenderer && dummySpriteRenderer->color.a > kNearlyOpaque);
    Follow(reflectionsQuad->entity(), initialPosition);
    Follow(entity(), camRelativePosition);
}

// The offset turns with the main camera, so the follower keeps its place in the view when that
// camera tilts.
void WaterReflections::Follow(Entity& follower, Vec3 offset) const {
    const Entity& viewer = mainCamera->entity();
    follower.setRotation(viewer.rotation());
    follower.setPosition(viewer.position() + viewer.rotation() * offset);
}

}  // namespace marivole
