/*
 * Supplies the building steps that the block recipes share: icon, contact volume, tutorial
 * highlight, art holders, sprites and animators. A recipe usually furnishes the root first, then
 * adds an art child, hangs parts below it and finally attaches an animator whose clip addresses
 * those parts by name.
 */
#include "templates/blocks/block_recipes.h"

#include "board/looks/appearance_effects.h"
#include "board/looks/row_order.h"
#include "board/reactions/state_reactions.h"
#include "board/thumbnails/icon_representation.h"
#include "host/physics/collider.h"

namespace marivole {
namespace {

/// Large enough to keep a contact through a glide's overshoot, and small enough to stay off the next cell.
constexpr Vec3 kContactSize{4};
/// It must show around a wall, which fills its cell.
constexpr float kHighlightScale = 1.15f;
// The glow sprite's radius at scale 1, so a requested radius of 5 scales it by 0.5.
constexpr float kGlowSpriteRadius = 10;

}  // namespace

void AddIcon(Entity& root, std::string_view sprite, std::string nameKey) {
    auto& icon = root.Add<IconRepresentation>();
    icon.icon = BoardSprite(sprite);
    icon.desc = std::move(nameKey);
}

void Furnish(Entity& root, bool isBody) {
    auto& volume = root.Add<BoxCollider>();
    volume.size = kContactSize;
    volume.isBody = isBody;

    Entity& highlight = AddFlatArt(root, "Highlight");
    AddPart(highlight, "Frame", "effects/highlight", BoardOrder::kHighlights).entity().setLocalScale(kHighlightScale);
    highlight.Add<Highlight>();
    // The highlight is built complete but starts switched off, so a fresh piece shows no frame.
    highlight.setActive(false);
}

Entity& AddFlatArt(Entity& root, std::string name) {
    Entity& art = root.AddChild(std::move(name));
    art.setLocalRotation(FacingTheCamera());
    art.Add<Upright>();
    return art;
}

// RowOrder goes on the root, not on the art child that is returned.
Entity& AddStandingArt(Entity& root) {
    root.Add<RowOrder>();
    return AddFlatArt(root);
}

SpriteRenderer& AddPart(Entity& art, std::string name, std::string_view sprite, int order, Vec2 at) {
    return AddSprite(art, std::move(name), BoardSprite(sprite), order, at);
}

SpriteRenderer& AddGlow(Entity& art, Color color, float radius, int order, Vec2 at) {
    SpriteRenderer& glow = AddPart(art, "Glow", "effects/glow", order, at);
    glow.color = color;
    glow.entity().setLocalScale(radius / kGlowSpriteRadius);
    return glow;
}

// The clip's paths start at `art`, while the reaction to the state sits on the root and keeps a
// pointer to the animator, so `art` has to live as long as the root.
void AnimateByState(Entity& root, Entity& art, AnimationClip clip) {
    auto& animator = art.Add<Animator>();
    animator.SetClip(std::move(clip), "SpeedMultiplier");
    root.Add<AnimationSetOnState>().animator = &animator;
}

// The flag's name is also the name of the state it leads to, so it must differ from "Rest". That
// state has an empty clip, which is why the recipe's own pose is the resting one.
Animator& AnimateByFlag(Entity& art, const std::string& flag, AnimationClip clip, float blendSeconds) {
    auto& animator = art.Add<Animator>();
    animator.SetMachine(StateMachine()
                            .State("Rest", AnimationClip())
                            .State(flag, std::move(clip))
                            .OnFlag(flag, true, "Rest", flag)
                            .OnFlag(flag, false, flag, "Rest")
                            .Blending(blendSeconds));
    return animator;
}

}  // namespace marivole
