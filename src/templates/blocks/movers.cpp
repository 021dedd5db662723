/*
 * Builds the pieces that move: the box, the raft and the pusher. The latter two share a moving
 * platform with a track lying on the board and differ in art and in whether they can be walked on.
 * Each recipe hands the parts it creates to a look component through pointers, so those parts must
 * stay in the block's hierarchy.
 */
#include "board/blocks/movable_box.h"
#include "board/blocks/moving_platform.h"
#include "board/looks/piece_looks.h"
#include "templates/blocks/block_recipes.h"
#include "templates/ui/motion.h"

namespace marivole {
namespace {

constexpr Color kDust = Color::Hex(0xB08468);
constexpr float kBobSeconds = 2.6f;
constexpr float kBobDegrees = 1.2f;

// `carries` becomes the block's navigable flag: true for the raft, false for the pusher. The look
// is returned so that the recipe can fill in its own moving part.
PlatformLook& AddPlatform(Entity& root, bool carries, Color trackColor) {
    AddPiece<MovingPlatform2>(root, BlockType::Default, carries);
    auto& look = root.Add<PlatformLook>();
    look.track = &AddFlatArt(root, "Track");
    look.trackColor = trackColor;
    return look;
}

}  // namespace

void MakeMovableBox(Entity& root) {
    // This type is what makes AddPiece mark the collider as a body; the platforms pass Default and
    // get a volume that is not one.
    AddPiece<MovableBox>(root, BlockType::MovableBox, false);
    Entity& art = AddStandingArt(root);
    AddPart(art, "Shadow", "effects/box_shadow", BoardOrder::kShadows);
    auto& look = root.Add<BoxLook>();
    look.dust = &AddPart(art, "Dust", "effects/dust", BoardOrder::kBoxes);
    // Dust starts fully transparent and one order below the body, so it is hidden until its alpha
    // is raised.
    look.dust->color = kDust.WithAlpha(0);
    look.body = &AddPart(art, "Body", "box", BoardOrder::kBoxes + 1).entity();
    AddIcon(root, "box", "BLOCK_BOX");
}

void MakeRaft(Entity& root) {
    PlatformLook& look = AddPlatform(root, true, kCream.WithAlpha(0.85f));
    Entity& logs = AddPart(AddFlatArt(root), "Logs", "platform/raft", BoardOrder::kFlatPieces + 10).entity();
    logs.Add<Animator>().SetClip(
        AnimationClip(kBobSeconds).Looping().Turn("", ThereAndBack(-kBobDegrees, kBobDegrees, kBobSeconds)));
    // The arrow hangs below the logs and so rocks with them, between -1.2 and 1.2 degrees.
    look.arrow = &AddPart(logs, "Arrow", "platform/chevrons", BoardOrder::kFlatPieces + 11).entity();
    AddIcon(root, "platform/raft", "BLOCK_RAFT");
}

void MakePusher(Entity& root) {
    PlatformLook& look = AddPlatform(root, false, kDust.WithAlpha(0.55f));
    Entity& art = AddStandingArt(root);
    AddPart(art, "Shadow", "effects/box_shadow", BoardOrder::kShadows, {0, -0.4f});
    look.plough = &AddPart(art, "Plough", "platform/pusher_side", BoardOrder::kBoxes);
    AddIcon(root, "platform/pusher_side", "BLOCK_PUSHER");
}

}  // namespace marivole
