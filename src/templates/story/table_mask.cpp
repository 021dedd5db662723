/*
 * Builds a sheet of darkness with two soft openings, on a layer drawn by a camera of its own. The
 * openings are spotlight pictures with an erasing blend, so they take darkness away instead of
 * adding light. The TableMask component gets pointers to the overlay and to both openings, and one
 * opening also throbs.
 */
#include "story/overlays/table_mask.h"

#include "board/looks/row_order.h"
#include "scenery/landscape/gradient_plane.h"
#include "templates/blocks/block_recipes.h"
#include "templates/story/story_templates.h"
#include "templates/ui/motion.h"

namespace marivole {
namespace {

constexpr Color kDarkness = Color::Hex(0x160F2A);
// The hole around what a tutorial points at throbs.
constexpr float kThrobSeconds = 1.2f;
constexpr float kThrobScale = 1.15f;

/// A soft opening in the darkness. It is sized and placed on the board in world units.
Entity& AddOpening(Entity& root, std::string name, float radius, Vec2 centre) {
    // The picture's radius at scale 1: an opening of 15 is scaled by 1.5, one of 9 by 0.9.
    constexpr float kSpriteRadius = 10;
    Entity& opening = root.AddChild(std::move(name));
    Entity& art = opening.AddChild("Art");
    art.setLocalRotation(FacingTheCamera());
    SpriteRenderer& light = AddPart(art, "Light", "effects/spotlight", 1, centre);
    // The size goes on this child, which leaves the scale of "Art" free for the throb to animate.
    light.entity().setLocalScale(radius / kSpriteRadius);
    light.ownMaterial()->blend = Blend::Erase;
    return opening;
}

Entity& AddDarkness(Entity& root) {
    Entity& darkness = root.AddChild("GradientOverlay");
    auto& plane = darkness.AddChild("Plane").Add<GradientPlane>();
    plane.numSplits = 1;
    plane.gradient =
        Gradient::Through({kDarkness.WithAlpha(0.8f), kDarkness.WithAlpha(0.7f), kDarkness.WithAlpha(0.35f)});
    return darkness;
}

}  // namespace

void MakeTableMask(Entity& root) {
    root.layer = Layers::Named(TableMask::kLayer);
    root.Add<LockLayer>();

    auto& camera = root.AddChild("Camera").Add<Camera>();
    // Reads the root's layer, so that has to be set first.
    camera.layers = Layers::Mask(root.layer);
    camera.backgroundColor = kClear;

    auto& mask = root.Add<TableMask>();
    mask.gradientOverlay = &AddDarkness(root);
    mask.playerSpotlight = &AddOpening(root, "PlayerSpotlight", 15, {0, 2});
    mask.highlightMask = &AddOpening(root, "HighlightMask", 9, {0, 0});
    // Takes the radius from 9 to 9 * 1.15 = 10.35 and back once in 1.2 seconds.
    mask.highlightMask->Add<Animator>().SetClip(
        AnimationClip(kThrobSeconds).Looping().Scale("Art", ThereAndBack(1.0f, kThrobScale, kThrobSeconds)));
}

}  // namespace marivole
