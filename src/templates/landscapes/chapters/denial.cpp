/*
 * Builds the golden autumn landscape, with leaves falling from the tree and across the whole
 * screen. BuildDenial gives LandscapeBuilder its steps from back to front; each opens a layer,
 * adds a hill where it has one, and then sets plants on that hill. Hill colors run from kHills[0]
 * far away to the darker end close by, and many plants reuse the color of their hill to blend in.
 * The leaves come last, so that they fall in front of the finished scene.
 */
#include "scenery/ambient/falling_leaves.h"
#include "templates/landscapes/chapters/landscapes.h"
#include "templates/landscapes/landscape_builder.h"

namespace marivole {
namespace {

constexpr auto kHills = kDenialPalette.hills;
constexpr Color kHaze = kDenialPalette.haze();
constexpr Color kGold = Color::Hex(0xF8C25C);
constexpr Color kAmber = Color::Hex(0xE8823A);

void AddSky(LandscapeBuilder& land) {
    land.Layer("Sky", LayerDistance::kSky);
    land.Place("glow", {168, 178});
    land.Place("sun", {168, 178}).Pulsing(Vec2(0.015f), 9);
    // Nearly every cloud and bird has its own direction, reach and period, so that the sky keeps
    // changing without a visible loop.
    land.Place("cloud", {95, 138}).Faint(0.5f).Drifting({22, 0}, 61);
    land.Place("cloud", {268, 112}, 0.7f).Faint(0.35f).Mirrored().Drifting({-18, 0}, 47);
    land.Place("cloud", {280, 182}, 0.6f).Faint(0.75f).Drifting({14, 0}, 53);
    land.Place("bird", {62, 112}, 0.7f).Drifting({14, 4}, 17);
    land.Place("bird", {88, 101}, 0.5f).Turned(-10).Drifting({18, -3}, 21);
}

void AddFarHills(LandscapeBuilder& land) {
    land.Layer("Far hills", LayerDistance::kFarHills);
    // The top is mixed 0.62 of the way toward gray and the bottom is pure haze, which makes this
    // range look farthest away. Its foot at 262 just meets the lowest point of the next crest, so
    // there is no room to lower that crest alone.
    land.Hill({.crest = {{0, 210}, {80, 197}, {190, 232}, {300, 210}, {420, 187}, {540, 216}},
               .foot = 262,
               .top = Lerp(kHills[0], Color::Hex(0xB5B4AC), 0.62f),
               .bottom = kHaze,
               .rim = kCream});
    land.Hill({.crest = {{0, 244}, {100, 255}, {220, 244}, {340, 262}, {540, 253}},
               .foot = 300,
               .top = kHills[0],
               .bottom = Lerp(kHills[0], kHills[1], 0.6f),
               .rim = kCream});
    land.BehindHill("far_poplars", 28);
    land.BehindHill("far_poplars", 274, 0.9f).Mirrored();
    land.BehindHill("hedge", 76, 0.45f, 0).Tinted(kHills[0]);
}

void AddTreeHill(LandscapeBuilder& land) {
    // Shared by the hill's top and the grass around the tree, so that the blades merge with the
    // ground. Changing only one of them would show a seam.
    const Color crest = Lerp(kHills[1], kHills[2], 0.3f);
    land.Layer("Tree hill", LayerDistance::kTreeHill);
    land.Hill({.crest = {{0, 290}, {120, 297}, {280, 282}, {410, 264}, {540, 287}},
               .foot = 462,
               .top = crest,
               .bottom = Lerp(crest, kHills[2], 0.9f),
               .rim = kHaze,
               .furrows = 3});
    land.TreeWithSwing(408, 0.88f, -1, 5);
    land.Grass(crest, 0.26f, 300);
    // The three poplars shrink from 0.93 to 0.45 as they move inward, so the row seems to lead
    // away from the viewer.
    land.OnHill("golden_poplar", 58, 0.93f);
    land.OnHill("golden_poplar", 80, 0.67f);
    land.OnHill("golden_poplar", 98, 0.45f);
    // Lies around the foot of the tree at x = 408, from 330 to 500, where leaves shed by
    // AddFallingLeaves would gather.
    land.Strew({"fallen_leaf", {330, 284}, {500, 322}, 30, {4, 7}, Gradient::Through({kGold, kAmber}), 40});
}

void AddSlope(LandscapeBuilder& land) {
    // A quarter of the way to the next hill color. The hill, the hedge and the tufts all start
    // from it, so they change together.
    const Color slope = Lerp(kHills[2], kHills[3], 0.25f);
    land.Layer("Slope", LayerDistance::kSlope);
    land.Hill({.crest = {{0, 398}, {100, 386}, {260, 438}, {420, 456}, {540, 414}},
               .foot = 645,
               .top = slope,
               .bottom = Lerp(slope, kHills[3], 0.6f),
               .rim = kHaze,
               .furrows = 3,
               .shadow = 0.1f});
    land.OnHill("hedge", 84, 0.9f, 5).Tinted(slope);
    land.OnHill("round_tree", 20, 0.9f, 8).Swaying(1, 7);
    land.OnHill("round_tree", 524, 1, 8).Swaying(1, 8);
    land.OnHill("round_tree", 492, 0.67f, 8).Swaying(1.4f, 6);
    land.Strew({"tuft", {0, 470}, {540, 580}, 16, {12, 18}, Gradient::Through({kHills[2], slope})});
}

void AddNearSlope(LandscapeBuilder& land) {
    land.Layer("Near slope", LayerDistance::kNearSlope);
    // The foot at 890 reaches well below the strewn tufts and leaves, which end at 840 and 860, so
    // these lie on the hill and not past its edge.
    land.Hill({.crest = {{0, 626}, {120, 602}, {300, 640}, {450, 612}, {540, 578}},
               .foot = 890,
               .top = kHills[3],
               .bottom = Lerp(kHills[3], kHills[4], 0.38f),
               .rim = kHills[1],
               .furrows = 4,
               .shadow = 0.12f});
    land.OnHill("rust_poplar", 12);
    land.OnHill("rust_poplar", 40, 0.67f);
    land.OnHill("rust_poplar", 530, 0.92f);
    land.OnHill("rust_poplar", 504, 0.58f);
    land.Strew(
        {"tuft", {0, 680}, {540, 840}, 18, {16, 24}, Gradient::Through({kHills[3], Lerp(kHills[3], kHills[2], 0.3f)})});
    land.Strew({"fallen_leaf",
                {0, 720},
                {540, 860},
                26,
                {9, 14},
                Gradient::Through({kHills[2], Lerp(kHills[2], kAmber, 0.6f)}),
                40});
}

void AddForeground(LandscapeBuilder& land) {
    land.NearBank();
    land.Layer("Foreground", LayerDistance::kForeground);
    land.CornerPlants("tall_fern", "short_fern");
    land.Place("seed_head", {116, 945}).Swaying(3, 4.3f);
    land.Place("seed_head", {164, 958}, 0.8f).Turned(-8).Swaying(3, 3.7f);
    land.Place("seed_head", {420, 948}, 0.92f).Mirrored().Swaying(3, 4.9f);
    land.Foreground();
}

// Sets up what both falls of leaves have in common and returns the component, so that the caller
// can add size, speed and lifetime. Each call takes its own sorting order, so the later fall lies
// in front of the earlier one.
FallingLeaves& AddLeaves(LandscapeBuilder& land, Vec2 from, float range, float rate) {
    auto& leaves = land.Add("Leaves", from).Add<FallingLeaves>();
    leaves.sprites = {land.Picture("leaf")};
    leaves.colors = Gradient::Through({kWhite, Color::Hex(0xFFD9A0)});
    leaves.spawnRange = range;
    leaves.spawnRate = rate;
    leaves.sortingOrder = land.NextOrder();
    return leaves;
}

void AddFallingLeaves(LandscapeBuilder& land) {
    // The layer shifts with the slope when the camera tilts, but because it is added last its
    // leaves are still drawn over the foreground.
    land.Layer("Leaves", LayerDistance::kSlope);
    FallingLeaves& fromTheTree = AddLeaves(land, {404, 140}, 70, 0.8f);
    fromTheTree.scaling = 0.55f;
    fromTheTree.leafFallSpeed = 38;
    // Speed and lifetime together set how far a leaf gets: 38 for 10 seconds is about 380 units,
    // from the crown at 140 to about 520. At 0.8 leaves a second, some 8 are in the air.
    fromTheTree.leafLifeTime = 10;

    // Starts 20 units above the sheet, so leaves enter from out of sight, and reaches half the
    // view to either side of the middle.
    FallingLeaves& onTheWind = AddLeaves(land, {270, -20}, Sheet::viewSize().x / 2, 1.2f);
    onTheWind.scaling = 0.9f;
    // The speed grows with the height of the view, so that a leaf still gets down a taller screen
    // within its 12 seconds. Without the factor, 72 for 12 seconds covers 864 units.
    onTheWind.leafFallSpeed = 72 * Sheet::spread().y;
    onTheWind.leafLifeTime = 12;
}

}  // namespace

void BuildDenial(Entity& root) {
    LandscapeBuilder land(root, "denial", kDenialPalette, 250);
    land.Build({AddSky, AddFarHills, AddTreeHill, AddSlope, AddNearSlope, AddForeground, AddFallingLeaves});
}

}  // namespace marivole
