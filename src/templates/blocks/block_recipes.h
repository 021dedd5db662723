#pragma once

#include <string>
#include <string_view>

#include "board/block.h"
#include "board/looks/board_art.h"
#include "board/looks/sorting_orders.h"
#include "host/animation/animator.h"

namespace marivole {

// What the recipes of the blocks share. Art is laid out in world units, of which a cell has ten, with y up.

inline constexpr Color kCream = Color::Hex(0xFFF6E3);
inline constexpr Color kLamplight = Color::Hex(0xFFDF8A);

void AddIcon(Entity& root, std::string_view sprite, std::string nameKey);
/// Gives a piece what every piece has: a volume for contacts and a highlight for tutorials.
void Furnish(Entity& root, bool isBody);

template <class Kind>
Kind& AddPiece(Entity& root, BlockType type, bool navigable) {
    auto& block = root.Add<Kind>();
    block.blockType = type;
    block.navigable = navigable;
    block.sourcePrefab = root.name;
    Furnish(root, type == BlockType::MovableBox);
    return block;
}

/// A child whose x-y plane lies on the board, upright however the block is turned.
Entity& AddFlatArt(Entity& root, std::string name = "Art");
/// The same for art that stands, and so hides what is on the rows behind it.
Entity& AddStandingArt(Entity& root);

SpriteRenderer& AddPart(Entity& art, std::string name, std::string_view sprite, int order, Vec2 at = {});
SpriteRenderer& AddGlow(Entity& art, Color color, float radius, int order, Vec2 at = {});

/// Lets the block's state play a clip on `art`, which runs from the Off pose to the On pose.
void AnimateByState(Entity& root, Entity& art, AnimationClip clip);
/// An animator that blends into `clip` while a flag is up, and back to the pose that the recipe gave.
Animator& AnimateByFlag(Entity& art, const std::string& flag, AnimationClip clip, float blendSeconds);

void MakeGroundBlock(Entity& root);
void MakeWall(Entity& root);
void MakeObstacle(Entity& root);
void MakeMovableBox(Entity& root);
void MakeDoor(Entity& root);
void MakeButton(Entity& root);
void MakePushButton(Entity& root);
void MakeFinish(Entity& root);
void MakePortal(Entity& root);
void MakeTrap(Entity& root);
void MakeTimedTrap(Entity& root);
void MakeStepTrap(Entity& root);
void MakeRaft(Entity& root);
void MakePusher(Entity& root);

}  // namespace marivole
