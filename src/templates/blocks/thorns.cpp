/*
 * Builds the three kinds of thorn trap from one recipe, with a different bed sprite and, for two
 * of them, a component that changes the state. The state raises the vines through an animator on
 * the art, and a "Warning" flag makes the stubs shiver through a second one on the bed. Both touch
 * the stubs, but one fades them and the other turns and stretches them, so they can run together.
 */
#include "board/blocks/plain_blocks.h"
#include "board/looks/piece_looks.h"
#include "board/reactions/state_changers.h"
#include "templates/blocks/block_recipes.h"

namespace marivole {
namespace {

constexpr Vec2 kRoot{0, -2.4f};
constexpr float kRisingSeconds = 0.22f;
constexpr float kShiverSeconds = 0.14f;

struct Vine {
    std::string_view name;
    /// When it sets out, as a share of the rise.
    float start;
    /// How far it is curled aside until then.
    float degrees;
};

// The array's order is also the drawing order, later vines in front. A name serves as child name,
// clip path and sprite suffix, so renaming one needs a sprite to match.
constexpr Vine kVines[] = {{"left", 0.2f, 50}, {"right", 0.3f, -50}, {"tall", 0, 25}, {"short", 0.1f, -30}};

AnimationClip Rising() {
    AnimationClip clip(kRisingSeconds);
    // Mound and stubs swap during the first 0.11 seconds, half of the rise.
    clip.Scale("Mound", {{0, 0}, {kRisingSeconds / 2, 1}}).Fade("Bed/Stubs", {{0, 1}, {kRisingSeconds / 2, 0}});
    for (const Vine& vine : kVines) {
        // The start is a share of 0.22 seconds, so "right" sets out at 0.066 and "tall" at once.
        // Shares must stay below 1, as all vines finish together at the end.
        const float start = vine.start * kRisingSeconds;
        clip.Scale(std::string(vine.name), {{start, 0}, {kRisingSeconds, 1, Ease::OutBack}});
        clip.Turn(std::string(vine.name), {{start, vine.degrees}, {kRisingSeconds, 0, Ease::OutCubic}});
    }
    return clip;
}

// The first and last angles are equal, so the loop closes smoothly. Stretch and glow have a single
// key, which holds them constant while the warning lasts.
AnimationClip Shivering() {
    return AnimationClip(kShiverSeconds)
        .Looping()
        .Turn("Stubs", {{0, -4}, {kShiverSeconds / 2, 4}, {kShiverSeconds, -4}})
        .Stretch("Stubs", {{0, {1.15f, 1.35f, 1}}})
        .Fade("Glow", {{0, 0.85f}});
}

/// The bed tells the three kinds apart.
void MakeThorns(Entity& root, std::string_view bedSprite) {
    AddPiece<Trap>(root, BlockType::Trap, false);
    Entity& art = AddStandingArt(root);
    Entity& bed = AddPart(art, "Bed", bedSprite, BoardOrder::kFlatPieces).entity();
    // The glow's alpha is 0, so it shows only when the warning clip fades it in to 0.85.
    AddGlow(bed, Color::Hex(0xEE6079, 0), 6, BoardOrder::kFlatPieces + 1, {0, -0.8f});
    AddPart(bed, "Stubs", "thorns/stubs", BoardOrder::kFlatPieces + 2, kRoot);
    root.Add<ThornsLook>().warning = &AnimateByFlag(bed, "Warning", Shivering(), 0.1f);

    int order = BoardOrder::kPieces;
    AddPart(art, "Mound", "thorns/mound", order, kRoot);
    for (const Vine& vine : kVines) {
        // The increment comes before use: the mound keeps kPieces and the four vines take +1 to
        // +4, in front of it.
        AddPart(art, std::string(vine.name), fmt::format("thorns/vine_{}", vine.name), ++order, kRoot);
    }
    AnimateByState(root, art, Rising());
    AddIcon(root, "icons/thorns", "BLOCK_THORNS");
}

}  // namespace

// This kind adds no state changer of its own.
void MakeTrap(Entity& root) {
    MakeThorns(root, "thorns/bed");
}

// The changers come first, so that they have set the starting state when the thorns take their first pose.

void MakeTimedTrap(Entity& root) {
    root.Add<AutomaticStateChanger>();
    MakeThorns(root, "thorns/bed_timed");
}

void MakeStepTrap(Entity& root) {
    // Must precede MakeThorns, which adds the animator and the state reaction.
    root.Add<StateChangerOnEnter>();
    MakeThorns(root, "thorns/bed_stepped");
}

}  // namespace marivole
