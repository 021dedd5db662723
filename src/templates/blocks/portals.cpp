/*
 * Builds the portal from a pool on the ground and a floating ring that holds the swirl, the gems
 * and a flash. One animator on the ring loops the hover and the swirl, another on the art wakes
 * the portal with its state, and a third on the flash plays a burst on a trigger. The first two
 * reach into the same ring but drive different entities, so neither overwrites the other.
 */
#include "board/blocks/portal.h"
#include "board/looks/piece_looks.h"
#include "scenery/effect_materials.h"
#include "scenery/faders/shader_faders.h"
#include "templates/blocks/block_recipes.h"

namespace marivole {
namespace {

constexpr int kOrder = BoardOrder::kPieces;
constexpr Vec3 kRingCenter{0, 1.2f, 0};
constexpr float kSwirlSeconds = 3.6f;
constexpr float kWakingSeconds = 0.35f;

// In turns of the colour wheel, from the violet in which a portal is drawn.
constexpr float kViolet = 0;
// As an angle, 0.77 of a turn is about 277 degrees forward, the same as 83 back; the rose below is
// about 79 forward.
constexpr float kTeal = 0.77f;
constexpr float kRose = 0.22f;

// The parts share one hue-shifting material, and each carries its own ShiftHue.
SpriteRenderer& AddHuedPart(Entity& art, std::string name, std::string_view sprite, int order) {
    SpriteRenderer& part = AddPart(art, std::move(name), sprite, order);
    part.setSharedMaterial(EffectMaterials::HueShifting());
    part.entity().Add<ShiftHue>();
    return part;
}

// The empty path is the ring itself. The recipe gives the ring no position, so its height comes
// from this clip: 1.2 up to 1.5 and back.
AnimationClip Swirling() {
    return AnimationClip(kSwirlSeconds)
        .Looping()
        .Turn("Eye/Swirl", {{0, 0}, {kSwirlSeconds, 360, Ease::Linear}})
        .Move("", {{0, kRingCenter}, {kSwirlSeconds / 2, kRingCenter + kUp * 0.3f}, {kSwirlSeconds, kRingCenter}});
}

AnimationClip Waking() {
    // The eye is stretched to an oval while the swirl turns inside it as a child, so the oval
    // stays upright and does not spin along.
    return AnimationClip(kWakingSeconds)
        .Stretch("Ring/Eye", {{0, Vec3(0)}, {kWakingSeconds, {1, 1.3f, 1}, Ease::OutCubic}})
        .Tint("Ring/Frame", {{0, Color::Hex(0x9A9A9A)}, {kWakingSeconds, kWhite}})
        .Fade("Pool", {{0, 0.3f}, {kWakingSeconds, 1}});
}

Animator& AddFlash(Entity& ring) {
    Entity& flash = AddPart(ring, "Flash", "portal/flash", kOrder + 3).entity();
    flash.setLocalScale(0);
    // The burst begins and ends at scale 0, which matches the resting pose, so the flash vanishes
    // without a jump when it returns to rest.
    const AnimationClip burst = AnimationClip(0.6f).Scale("", {{0, 0}, {0.15f, 1.25f, Ease::OutCubic}, {0.6f, 0}});
    auto& animator = flash.Add<Animator>();
    animator.SetMachine(StateMachine().State("Rest", AnimationClip()).Triggered("Flash", burst).AtEnd("Flash", "Rest"));
    return animator;
}

}  // namespace

void MakePortal(Entity& root) {
    AddPiece<Portal>(root, BlockType::Portal, true).hueOptions = {kViolet, kTeal, kRose};
    Entity& art = AddStandingArt(root);
    AddHuedPart(art, "Pool", "portal/pool", BoardOrder::kFlatPieces);

    Entity& ring = art.AddChild("Ring");
    ring.Add<Animator>().SetClip(Swirling());
    AddHuedPart(ring, "Frame", "portal/ring", kOrder);
    AddHuedPart(ring.AddChild("Eye"), "Swirl", "portal/swirl", kOrder + 1);

    auto& look = root.Add<PortalLook>();
    look.gems = &AddHuedPart(ring, "Gems", "portal/gems_1", kOrder + 2);
    look.flash = &AddFlash(ring);
    AnimateByState(root, art, Waking());
    AddIcon(root, "icons/portal", "BLOCK_PORTAL");
}

}  // namespace marivole
