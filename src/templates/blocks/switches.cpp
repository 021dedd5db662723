/*
 * Builds doors and the two kinds of button that work as triggers. For both, a short clip spans the
 * block's Off and On poses: a door goes from open and lit to closed and dark, a button from
 * pressed and lit to raised and dark. The recipes create the parts under the names that the clips
 * use, and a trigger also gets the materials and the end cap for its connection lines.
 */
#include "board/blocks/door.h"
#include "board/blocks/trigger_block.h"
#include "board/looks/piece_looks.h"
#include "templates/blocks/block_recipes.h"

namespace marivole {
namespace {

constexpr float kDoorSeconds = 0.32f;
constexpr Vec2 kHinge{-2.5f, 0};
constexpr Vec2 kKeystone{0, 6.1f};
constexpr float kButtonSeconds = 0.12f;

AnimationClip DoorClosing() {
    const Keyframes<Vec3> swing{{0, {0.34f, 1, 1}}, {kDoorSeconds, Vec3(1)}};
    const Keyframes<float> dim{{0, 1}, {kDoorSeconds * 0.8f, 0}};
    return AnimationClip(kDoorSeconds)
        .Stretch("Left/Leaf", swing)
        .Stretch("Right/Leaf", swing)
        .Scale("Emblem", {{kDoorSeconds * 0.7f, 0}, {kDoorSeconds, 1.1f}})
        .Fade("Light", dim)
        .Fade("Lamp", dim)
        .Fade("Glow", dim);
}

// The mirroring sits on a parent because the clip writes the leaf's own scale and would overwrite
// it there. With -1, the hinge at x -2.5 lands at 2.5, so both leaves fold towards their own side.
SpriteRenderer& AddLeaf(Entity& art, std::string name, float mirror) {
    Entity& side = art.AddChild(std::move(name));
    side.setLocalScale({mirror, 1, 1});
    return AddPart(side, "Leaf", "door/leaf", BoardOrder::kPieces + 1, kHinge);
}

// The cap sinks to -0.15 when Off and stands at 0.8 when On. Its lit face is a child of the cap
// and moves with it.
AnimationClip ButtonRising() {
    const Keyframes<float> dim{{0, 1}, {kButtonSeconds, 0}};
    return AnimationClip(kButtonSeconds)
        .Move("Cap", {{0, {0, -0.15f, 0}}, {kButtonSeconds, {0, 0.8f, 0}}})
        .Fade("Cap/Lit", dim)
        .Fade("Glow", dim);
}

// Returns a new material at each call, so the lines of one button can be recoloured without
// touching another's.
MaterialPtr Stripe(Color color, float softness) {
    MaterialPtr material = Material::Create("ribbon");
    material->setColor(color);
    material->SetFloat("_Softness", softness);
    return material;
}

MaterialPtr Dots(Color color) {
    MaterialPtr material = Material::Create("board_dots");
    material->setColor(color);
    material->SetFloat("_Radius", 0.35f);
    material->SetFloat("_Spacing", 1.25f);
    return material;
}

MaterialPtr RunningLight(Color color) {
    // The button scrolls this line ten textures a second; ten textures to a light make that a walking pace.
    constexpr float kTexturesPerLight = 10;
    MaterialPtr material = Stripe(color, 1);
    material->textureScale = {1, kTexturesPerLight / 2};
    // A tenth of a light per texture: at the ten textures a second named above, one light passes
    // each second.
    material->SetFloat("_DotsPerV", 1 / kTexturesPerLight);
    material->SetFloat("_DotSpacing", 12);
    return material;
}

Entity& AddLineCap(Entity& root, Color color) {
    Entity& cap = root.AddChild("LineCap");
    // The rotation towards the camera is on the art child, so the cap itself keeps a plain
    // rotation. The dot's order lies above the line orders by the number of lines in a group.
    AddPart(AddFlatArt(cap), "Dot", "effects/line_cap", BoardOrder::kLines + int{TriggerBlock::numLinesInGroup}).color =
        color;
    return cap;
}

// `shape` completes the sprite names: "round" gives "button/round_base", "button/round_cap" and
// "button/round_cap_lit", so a new shape needs all three.
void MakeTrigger(Entity& root, BlockType type, const std::string& shape, Color color) {
    auto& button = AddPiece<TriggerBlock>(root, type, true);
    button.lineWidth = 1;
    button.connectionMaterial = Stripe(kWhite, 0.25f);
    button.connectionGlowMaterial = Stripe(Lerp(color, kWhite, 0.35f), 0.8f);
    button.connectionDottedMaterial = Dots(color);
    button.connectionDotGlowMaterial = RunningLight(kWhite.WithAlpha(0.7f));
    root.Add<ButtonLook>();

    // The copies that the lines make of the cap are not below this switched-off holder.
    Entity& spares = root.AddChild("Spares");
    spares.setActive(false);
    // The button points at this cap inside the inactive holder, so the original is not drawn and
    // the holder must not be removed.
    button.lineCap = &AddLineCap(spares, color);

    constexpr int kOrder = BoardOrder::kFlatPieces;
    Entity& art = AddFlatArt(root);
    // Base, cap and lit face are stacked one order apart above this glow, so the lit face covers
    // the cap until it fades.
    AddGlow(art, Lerp(color, kLamplight, 0.4f), 6.2f, kOrder);
    AddPart(art, "Base", "button/" + shape + "_base", kOrder + 1);
    Entity& cap = AddPart(art, "Cap", "button/" + shape + "_cap", kOrder + 2).entity();
    AddPart(cap, "Lit", "button/" + shape + "_cap_lit", kOrder + 3);
    AnimateByState(root, art, ButtonRising());
}

}  // namespace

void MakeDoor(Entity& root) {
    AddPiece<Door>(root, BlockType::Door, false);
    constexpr int kOrder = BoardOrder::kPieces;
    Entity& art = AddStandingArt(root);
    AddPart(art, "Shadow", "effects/foot_shadow", BoardOrder::kShadows);
    // The orders build the door from back to front: light, leaves at +1, emblem at +2, frame at
    // +3, glow at +4, keystone at +5 and lamp at +6. The leaves and the emblem thus pass behind
    // the frame.
    AddPart(art, "Light", "door/light", kOrder);
    AddPart(art, "Frame", "door/frame", kOrder + 3);
    AddGlow(art, kLamplight, 2.6f, kOrder + 4, kKeystone);

    auto& look = root.Add<DoorLook>();
    look.leftLeaf = &AddLeaf(art, "Left", 1);
    look.rightLeaf = &AddLeaf(art, "Right", -1);
    look.emblem = &AddPart(art, "Emblem", "door/emblem_round", kOrder + 2, {0, -0.4f});
    look.emblem->color = kCream;
    look.keystone = &AddPart(art, "Keystone", "door/emblem_round", kOrder + 5, kKeystone);
    // The lamp has the keystone's sprite and place, one order higher, so fading it out uncovers
    // the keystone.
    look.lamp = &AddPart(art, "Lamp", "door/emblem_round", kOrder + 6, kKeystone);
    look.lamp->color = kLamplight;

    AnimateByState(root, art, DoorClosing());
    AddIcon(root, "icons/door", "BLOCK_DOOR");
}

void MakeButton(Entity& root) {
    MakeTrigger(root, BlockType::Button, "round", kButtonColor);
    AddIcon(root, "icons/button", "BLOCK_BUTTON");
}

void MakePushButton(Entity& root) {
    MakeTrigger(root, BlockType::PushButton, "square", kPushButtonColor);
    AddIcon(root, "icons/push_button", "BLOCK_PUSH_BUTTON");
}

}  // namespace marivole
