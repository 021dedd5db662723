/*
 * Builds the finish as three nested animations: the art pulses as a whole, the flower below it
 * opens from bud to marigold with the block's state, and the bloom beside the flower shines while
 * its "Lit" flag is up. Because each animator sits on its own entity, their scales multiply
 * instead of overwriting each other. The clips find their targets by child name, so names in clips
 * and recipes must agree.
 */
#include "board/blocks/finishing_point.h"
#include "board/looks/piece_looks.h"
#include "templates/blocks/block_recipes.h"

namespace marivole {
namespace {

constexpr int kOrder = BoardOrder::kFlatPieces;
constexpr float kOpeningSeconds = 0.45f;
constexpr float kLightingSeconds = 0.22f;
constexpr float kTwinkleSeconds = 2.4f;
constexpr Vec2 kSparks[] = {{-4.4f, 4.6f}, {4.6f, 5.4f}, {5.4f, -1.6f}};

AnimationClip Pulse() {
    return AnimationClip(1.1f).Looping().Scale("", {{0, 1}, {0.45f, 1.22f}, {1.1f, 1}});
}

// The bud is gone at 0.225 seconds, but the marigold starts to grow at 0.09, so the two overlap
// and the flower is not empty in between.
AnimationClip Opening() {
    return AnimationClip(kOpeningSeconds)
        .Scale("Bud", {{0, 1}, {kOpeningSeconds * 0.5f, 0, Ease::InBack}})
        .Scale("Marigold", {{kOpeningSeconds * 0.2f, 0}, {kOpeningSeconds, 1, Ease::OutBack}})
        .Turn("Marigold", {{0, 90}, {kOpeningSeconds, 0, Ease::OutCubic}})
        .Fade("Glow", {{0, 0}, {kOpeningSeconds, 0.6f}});
}

AnimationClip Shining() {
    // One loop turns the wheel by a single petal, an eighth of a circle, so the last pose looks
    // like the first and the restart does not show.
    constexpr float kDegreesPerPetal = 45;
    AnimationClip clip(kTwinkleSeconds);
    clip.Looping()
        .Scale("Petals", {{0, 1}, {kTwinkleSeconds / 2, 1.05f}, {kTwinkleSeconds, 1}})
        .Turn("Petals/Wheel", {{0, 0}, {kTwinkleSeconds, -kDegreesPerPetal, Ease::Linear}})
        .Fade("Glow", {{0, 0.9f}, {kTwinkleSeconds / 2, 0.7f}, {kTwinkleSeconds, 0.9f}});
    for (size_t i = 0; i < std::size(kSparks); ++i) {
        // The sparks start at 0, 0.6 and 1.2 seconds and each lasts 1.2, so the third ends at 2.4,
        // exactly with the loop. A further spark would run past the end.
        const float start = 0.6f * static_cast<float>(i);
        clip.Scale(fmt::format("Spark{}", i), {{start, 0}, {start + 0.4f, 0.9f}, {start + 1.2f, 0}});
    }
    return clip;
}

void AddFlower(Entity& root, Entity& flower) {
    AddGlow(flower, kWhite, 6.2f, kOrder);
    AddPart(flower, "Bud", "finish/bud", kOrder + 2);
    AddPart(flower, "Marigold", "finish/marigold", kOrder + 3);
    AnimateByState(root, flower, Opening());
}

Animator& AddBloom(Entity& bloom) {
    // Transparent glow, petals and sparks of scale 0 make the bloom invisible at rest, because the
    // resting state plays an empty clip and leaves this pose as it is.
    AddGlow(bloom, Color::Hex(0xFFC94D, 0), 11.6f, kOrder + 1);
    Entity& petals = bloom.AddChild("Petals");
    petals.setLocalScale(0);
    AddPart(petals, "Wheel", "finish/bloom", kOrder + 4);
    for (size_t i = 0; i < std::size(kSparks); ++i) {
        AddPart(bloom, fmt::format("Spark{}", i), "effects/spark", BoardOrder::kAbove, kSparks[i])
            .entity()
            .setLocalScale(0);
    }
    return AnimateByFlag(bloom, "Lit", Shining(), kLightingSeconds);
}

}  // namespace

void MakeFinish(Entity& root) {
    AddPiece<FinishingPoint>(root, BlockType::Finish, true);
    Entity& art = AddFlatArt(root);
    // The finishing point takes the first animator for its pulse.
    art.Add<Animator>().SetClip(Pulse());
    // Must stay below the pulse's animator, since the flower and the bloom bring animators of
    // their own.
    AddFlower(root, art.AddChild("Flower"));
    root.Add<FinishLook>().bloom = &AddBloom(art.AddChild("Bloom"));
    AddIcon(root, "finish/marigold", "BLOCK_FINISH");
}

}  // namespace marivole
