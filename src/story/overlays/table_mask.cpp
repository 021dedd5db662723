/*
 * Fades a mask in and out over the board and keeps its copies of lights, highlights and gradient
 * in step with the game. Showing and hiding mostly set a target alpha; the update then moves
 * `maskAlpha` towards it, and clears the copies and switches the entity off at the end of a
 * fade-out. All copies hang under one root, which the queries search, while a separate list ties
 * each player to a light. A player's own light spot is tinted along with the mask, so clearing
 * must restore it before that list is emptied.
 */
#include "story/overlays/table_mask.h"

#include <algorithm>

#include "board/block.h"
#include "board/grid.h"
#include "host/animation/animator.h"
#include "host/animation/tween.h"
#include "host/core/time.h"
#include "host/input/screen.h"
#include "rules/player.h"
#include "scenery/landscape/gradient_plane.h"

namespace marivole {
namespace {

constexpr float kFadeRate = 7;
/// Alphas closer than this count as equal.
constexpr float kSettled = 0.01f;
constexpr float kKindlingSeconds = 0.2f;
// A squared distance, so places up to about 0.22 units apart count as the same.
constexpr float kSamePlaceSquared = 0.05f;
constexpr Vec3 kGradientPosition{0, 0, -10};
constexpr float kGradientDistance = 3;

// Null when the player, the spot or its sprite is missing; a non-null result means that
// `player->lightSpot` may be dereferenced.
SpriteRenderer* LightSpotOf(const Player* player) {
    return player && player->lightSpot ? player->lightSpot->FindBelow<SpriteRenderer>() : nullptr;
}

}  // namespace

void TableMask::OnCreate() {
    layerToUse = Layers::Named(kLayer);
    cam = entity().FindBelow<Camera>();
    for (Entity* original : {highlightMask, playerSpotlight, gradientOverlay}) {
        if (original) original->setActive(false);
    }
    highlightsRoot = &entity().AddChild("Highlights");
    highlightsRoot->layer = highlightMask->layer;
    CreateTexture();
}

void TableMask::OnDestroy() {
    if (cam) cam->target = nullptr;
}

void TableMask::CreateTexture() {
    const glm::ivec2 pixels(Screen::size());
    cam->target = Texture::CreateTarget(pixels.x, pixels.y);
}

// Hiding only sets the target, even when instant: the copies stay until the next update runs Fade.
// Showing must reactivate the entity, because Fade switches it off after hiding.
void TableMask::Show(bool show, bool instant) {
    if (show) {
        if (!cam->target) CreateTexture();
        entity().setActive(true);
        if (!gradientToUse) AddGradient();
    }
    targetAlpha = show ? 1 : 0;
    if (instant) maskAlpha = targetAlpha;
}

Entity& TableMask::AddCopy(const Entity& original, Vec3 position) {
    // The originals are inactive, so the copy has to be switched on. The layer is then set for
    // everything below the root, so that the copy's own children get it too.
    Entity& copy = Entity::Instantiate(original, highlightsRoot);
    copy.setActive(true);
    copy.setPosition(position);
    highlightsRoot->SetLayerBelow(layerToUse);
    return copy;
}

void TableMask::AddGradient() {
    if (!gradientOverlay) return;
    gradientToUse = &AddCopy(*gradientOverlay, kGradientPosition);
    FitGradient();
}

void TableMask::FitGradient() {
    GradientPlane* plane = gradientToUse ? gradientToUse->FindBelow<GradientPlane>() : nullptr;
    if (!plane) return;
    const Entity& eye = cam->entity();
    // An orthographic size is half the view's height: with 5 on a 1920 by 1080 screen the plane
    // becomes 10 high and about 17.8 wide, just filling the view.
    const float height = 2 * cam->orthographicSize;
    plane->size = {Screen::size().x / Screen::size().y * height, height, 0};
    plane->entity().setRotation(eye.rotation());
    plane->entity().setPosition(eye.position() + eye.forward() * kGradientDistance);
}

void TableMask::ClearObjects() {
    // A light spot that the mask has forgotten would never be put out.
    for (const Spotlight& spotlight : playersHighlights) {
        if (SpriteRenderer* spot = LightSpotOf(spotlight.player)) {
            // The kindling tint may still be running and would light the spot again after it is
            // cleared.
            Tween::Cancel(*spotlight.player->lightSpot);
            spot->color = playersSpotColor.WithAlpha(0);
        }
    }
    highlightsRoot->DestroyChildren();
    gradientToUse = nullptr;
    playersHighlights.clear();
}

void TableMask::HighlightPlayer(Player& p) {
    const auto isTheirs = [&p](const Spotlight& spotlight) { return spotlight.player == &p; };
    if (std::ranges::any_of(playersHighlights, isTheirs)) ClearObjects();
    // Comes after the possible clearing, which removes the gradient too, so that Show can add it
    // again.
    Show(true, false);
    playersHighlights.push_back({&p, &AddCopy(*playerSpotlight, p.position())});

    SpriteRenderer* spot = LightSpotOf(&p);
    if (!spot) return;
    p.lightSpot->setActive(true);
    // Zero alpha means that no colour has been remembered yet. It is taken once, from the first
    // spot lit, and serves all players; later the spots themselves may be dimmed or clear.
    if (playersSpotColor.a == 0) playersSpotColor = spot->color;
    spot->color = kClear;
    Tween::Tint(*p.lightSpot, playersSpotColor, kKindlingSeconds);
}

void TableMask::HighlightBlocks(std::span<Block* const> list) {
    std::vector<Vec3> positions;
    for (const Block* block : list) positions.push_back(block->position());
    HighlightBlocks(positions, false);
}

// Only positions are kept, so these highlights stay put if a block moves, unlike the players'
// lights.
void TableMask::HighlightBlocks(std::span<const Vec3> positions, bool animateThem) {
    if (positions.empty()) return HideAll();
    Show(true, false);
    // Clearing after Show also drops the gradient that Show may have added.
    ClearObjects();
    for (const Vec3 position : positions) {
        if (auto* animator = AddCopy(*highlightMask, position).FindBelow<Animator>()) animator->setEnabled(animateThem);
    }
    // Keeps the copies out of the main camera's own picture.
    if (Camera* main = Camera::main()) main->layers &= ~Layers::Mask(layerToUse);
}

bool TableMask::Contains(Vec3 pos) const {
    return IsEmpty() || std::ranges::any_of(highlightsRoot->children(), [pos](const Entity* held) {
               return SquaredLength(Planar(held->position() - pos)) <= kSamePlaceSquared;
           });
}

// Unlike Contains, this returns false when nothing is held, and it leaves `ret` untouched unless a
// highlight lies within half a cell.
bool TableMask::GetHighlightAtPos(Vec3 pos, Vec3& ret) const {
    for (const Entity* held : highlightsRoot->children()) {
        if (!WithinHalfCell(held->position(), pos)) continue;
        ret = held->position();
        return true;
    }
    return false;
}

// The camera moves first because the gradient is fitted to it. Fade precedes the loop and may
// empty the list, so no destroyed light is moved.
void TableMask::OnUpdate() {
    FollowGameCamera();
    FitGradient();
    Fade();
    for (const auto& [player, light] : playersHighlights) {
        if (player) light->setPosition(player->position());
    }
}

void TableMask::FollowGameCamera() {
    cam->setEnabled(maskAlpha > 0);
    if (!gameCamera) return;
    cam->orthographicSize = gameCamera->orthographicSize;
    cam->entity().setPosition(gameCamera->entity().position());
    cam->entity().setRotation(gameCamera->entity().rotation());
}

void TableMask::Fade() {
    if (std::abs(targetAlpha - maskAlpha) > kSettled) {
        maskAlpha = EaseToward(maskAlpha, targetAlpha, kFadeRate);
        // Only a fade-out dims the spots; on the way in their own tint brings them up.
        if (targetAlpha < maskAlpha) DimLightSpots(Clamp01(std::pow(maskAlpha, 4.0f)));
    }
    if (targetAlpha > 0 || maskAlpha > kSettled) return;
    ClearObjects();
    entity().setActive(false);
}

// The share multiplies what is left from the previous update, so the spots go out well before the
// mask. With the mask at 0.9 and then 0.8, the shares are about 0.66 and 0.41, leaving 0.27 of the
// alpha.
void TableMask::DimLightSpots(float share) {
    for (const Spotlight& spotlight : playersHighlights) {
        if (SpriteRenderer* spot = LightSpotOf(spotlight.player)) {
            spot->color = Lerp(playersSpotColor, spot->color, share).WithAlpha(spot->color.a * share);
        }
    }
}

}  // namespace marivole
