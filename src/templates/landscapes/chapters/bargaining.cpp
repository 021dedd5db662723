/*
 * Builds the moonlit lake, where everything above the water line is seen again below it. The shore
 * is painted first, then the water over its lower edge, then faint upside-down copies on top of
 * the water. A second camera feeds a live mirror that lies over those copies and under the island.
 * Glints, lily pads, lanterns and reeds follow in front. The water line, the moon's place and
 * WaterAt are shared by several steps, so that lake, mirror and light agree.
 */
#include "scenery/ambient/water.h"
#include "scenery/effect_materials.h"
#include "scenery/landscape/landscape_composer.h"
#include "templates/landscapes/chapters/landscapes.h"
#include "templates/landscapes/landscape_builder.h"

namespace marivole {
namespace {

constexpr auto kHills = kBargainingPalette.hills;
constexpr Color kHaze = kBargainingPalette.haze();
constexpr float kWaterLine = 258;
// The part of the screen height that lies under water, counted from the bottom. The camera and the
// mirror work with this share, while the painting uses kWaterLine, counted from the top.
constexpr float kWaterShare = 1 - kWaterLine / Sheet::kSize.y;
constexpr Vec2 kMoon{352, 142};
// Nearer than the daytime skies, so that the stars shift a little less when the camera tilts.
constexpr float kNightSky = 300;
constexpr Color kGlint = Color::Hex(0xBFE0DC);

/// From the bottom of the screen (0) to the water line (1).
Color WaterAt(float height) {
    // Both the lake and the mirror take their colors from here, so they match where the mirror
    // fades out. AddWater also asks for a height below 0, so the gradient has to accept values
    // outside its keys.
    const Gradient water{{0.08f, Color::Hex(0x0F3249)},
                         {0.4f, kHills[3]},
                         {0.73f, kHills[2]},
                         {0.92f, Color::Hex(0x6A9EA8)},
                         {1, Color::Hex(0xC9C5B8)}};
    return water.Evaluate(height);
}

/// An upside-down copy below the water line, in front of all that there is so far.
void Reflect(LandscapeBuilder& land, const Entity& original, float alpha) {
    Entity& image = Entity::Instantiate(original, original.parent());
    const Vec3 position = image.localPosition();
    // Reflects the height around the water line: with the line at 100 and the original at 130, the
    // copy goes to 70. The copy keeps its parent, so both are measured in the same space.
    image.setLocalPosition({position.x, 2 * Sheet::ToWorld({0, kWaterLine}).y - position.y, position.z});
    image.setLocalScale(image.localScale() * Vec3(1, -1, 1));
    for (Renderer* part : image.FindAllBelow<Renderer>()) {
        // A copy starts with the orders of its original, which may be behind the water. Fresh ones
        // lift it above everything added before.
        part->sortingOrder = land.NextOrder();
        part->setTint(part->tint().WithAlpha(alpha));
    }
}

void AddSky(LandscapeBuilder& land) {
    land.Layer("Sky", kNightSky);
    // The stars thin out toward the horizon: 48 in the upper band of 110 units, then 22 smaller
    // and fainter ones in the next 80. Both bands reach 20 units past the sides, so that a shift
    // of the layer does not bare an edge.
    land.Strew({"star", {-20, -20}, {560, 90}, 48, {3, 6}, Gradient::Through({kWhite.WithAlpha(0.4f), kWhite})});
    land.Strew({"star",
                {-20, 90},
                {560, 170},
                22,
                {3, 5},
                Gradient::Through({kWhite.WithAlpha(0.15f), kWhite.WithAlpha(0.5f)})});
    for (const auto& [place, seconds] :
         {std::pair{Vec2(140, 36), 3.1f}, {{250, 112}, 4.3f}, {{410, 52}, 3.7f}, {{486, 122}, 5}}) {
        land.Place("bright_star", place, 0.75f).Pulsing(Vec2(0.35f), seconds);
    }
    land.Place("glow", kMoon);
    land.Place("moon", kMoon);
    land.Place("cloud", {424, 174}).Faint(0.5f).Drifting({20, 0}, 59);
    land.Place("cloud", {276, 194}, 0.8f).Faint(0.45f).Mirrored().Drifting({-16, 0}, 47);
}

// Returns the parts to be mirrored, which cannot happen here because the water has to be painted
// in between. Both hills end exactly at the water line, where their reflections start. The far
// hill comes first in the list, so its reflection also lies behind that of the near one.
std::vector<const Entity*> AddShore(LandscapeBuilder& land) {
    const auto& far = land.Hill({.crest = {{0, 205}, {90, 189}, {220, 228}, {340, 238}, {450, 196}, {540, 208}},
                                 .foot = kWaterLine,
                                 .top = kHills[0],
                                 .bottom = Lerp(kHills[0], kHaze, 0.45f),
                                 .rim = kCream,
                                 .hem = 0});
    const auto& near = land.Hill({.crest = {{0, 237}, {150, 246}, {300, 256}, {400, 253}, {480, 235}, {540, 225}},
                                  .foot = kWaterLine,
                                  .top = kHills[1],
                                  .bottom = Lerp(kHills[1], kHills[0], 0.2f),
                                  .rim = kCream,
                                  .hem = 0});
    return {&far.entity(), &near.entity(), &land.BehindHill("far_firs", 486, 1, 1).entity()};
}

void AddWater(LandscapeBuilder& land) {
    // It goes on below the screen, and fades out there, for the swap of landscapes.
    constexpr float kBelowScreen = 0.25f;
    const auto key = [](float height) {
        // Squeezes heights from -0.25 to 1 into the gradient's range from 0 to 1. The bottom of
        // the screen, height 0, lands at 0.2 and the water line stays at 1. Alpha is full from
        // height -0.05 upward, so the whole fade happens off screen.
        return Gradient::Key{(height + kBelowScreen) / (1 + kBelowScreen), WaterAt(height)};
    };
    const Gradient water{
        {0, WaterAt(0).WithAlpha(0)}, key(-0.05f), key(0.08f), key(0.4f), key(0.73f), key(0.92f), key(1)};
    const float depth = (Sheet::kSize.y - kWaterLine) * (1 + kBelowScreen);
    // Placed by its middle, so half the depth is added to keep the top edge on the water line.
    Entity& lake = land.Add("Water", {Sheet::kSize.x / 2, kWaterLine + depth / 2});
    MakeGradientPlane(lake, water, EffectMaterials::Fading(), land.NextOrder()).size = {
        Vec2(Sheet::kSize.x + 2 * Sheet::kBleed, depth) * Sheet::spread(), 0};
}

/// Films the landscape from the water line, for `mirror` to show upside down.
void AddReflectionCamera(LandscapeBuilder& land, const Entity& mirror) {
    Entity& lookout = land.camera().entity().parent()->AddChild("Above the water");
    // Raising the view by the height of the water line brings its bottom edge up to that line, so
    // what it films is the part that the mirror needs.
    lookout.setLocalPosition(kUp * (kWaterShare * Sheet::viewSize().y));
    Entity& holder = lookout.AddChild("ReflectionCamera");
    auto& camera = holder.Add<Camera>();
    camera.nearPlane = land.camera().nearPlane;
    // A lower depth renders first, so the picture is ready when the main camera draws the mirror
    // in the same frame.
    camera.depth = land.camera().depth - 1;
    camera.layers = land.camera().layers;
    camera.backgroundColor = land.camera().backgroundColor;
    auto& reflections = holder.Add<WaterReflections>();
    reflections.mainCamera = &land.camera();
    reflections.reflectionsQuad = mirror.Get<Renderer>();
    reflections.waterLine = kWaterShare;
    reflections.bufferScale = 0.5f;
}

/// On tall screens a live, rippling mirror covers the painted reflections during play.
void AddLiveMirror(LandscapeBuilder& land, int sortingOrder) {
    const auto key = [](float height, float alpha) { return Gradient::Key{height, WaterAt(height).WithAlpha(alpha)}; };
    Entity& quad = land.scene().AddChild("Mirror");
    // Clear up to 0.45 of the height and solid from 0.68, so the mirror melts into the lake toward
    // the viewer instead of ending at an edge.
    MakeGradientPlane(quad, {key(0.45f, 0), key(0.68f, 1), key(0.73f, 1), key(0.92f, 1), key(1, 1)},
                      Material::Create("reflection"), sortingOrder);
    // The mirror does not slide with the lake. This barely counts as opaque, so it is off for the whole of a swap.
    Entity& signal = quad.AddChild("Opacity");
    signal.Add<LandscapeComposerLayer>().extraAlphaFadeDelay = 0.4f;
    signal.Add<SpriteRenderer>().color.a = 0.851f;
    AddReflectionCamera(land, quad);
}

// The order matters throughout: lanterns are hung before the tree is reflected, so that the copy
// has them too; the mirror takes its sorting order after that reflection, to cover it; the island
// comes last and hides the place where the tree meets its image.
void AddIsland(LandscapeBuilder& land) {
    const Prop tree = land.Place("tree", {124, kWaterLine - 9}, 0.8f);
    for (const auto& [hook, seconds] : {std::pair{Vec2(62, 90), 3.9f}, {{-44, 100}, 4.6f}, {{96, 106}, 3.3f}}) {
        land.Attach(tree, "hanging_lantern", hook).Swaying(4, seconds);
    }
    Reflect(land, tree.entity(), 0.3f);
    AddLiveMirror(land, land.NextOrder());
    land.Place("island", {124, kWaterLine - 11}).Stretched(Sheet::spread().x, 1);
}

void AddGlint(LandscapeBuilder& land, Vec2 place, float scale, Color color, float dimmest, float range, float seconds) {
    const Prop glint = land.Place("glint", place).Stretched(scale, 1.1f).Tinted(color);
    auto& drift = glint.entity().Add<WaterBigHighlights>();
    drift.range = range;
    drift.duration = seconds;
    drift.delay = 0.1f;
    // The low point is a share of the glint's own alpha. The first row of the moon's path dims
    // from 1 to 0.55 and the last from 0.22 to about 0.12, while a dimmest of 0 lets a glint
    // vanish completely.
    drift.transparentAlpha = color.a * dimmest;
}

void AddGlints(LandscapeBuilder& land) {
    land.Strew({"glint",
                {0, kWaterLine + 8},
                {540, 460},
                56,
                {20, 64},
                Gradient::Through({kGlint.WithAlpha(0.08f), kGlint.WithAlpha(0.28f)})});
    land.Strew({"glint",
                {0, 460},
                {540, 900},
                54,
                {30, 76},
                Gradient::Through({kGlint.WithAlpha(0.05f), kGlint.WithAlpha(0.2f)})});
    // A fixed seed, so that the lake gets the same sequence of numbers at every build.
    RandomGenerator random(3);
    // Fourteen rows of glints below the moon, from y = 263 to about 336, each strewn up to 9 units
    // sideways and fainter than the one before.
    for (float row = 0; row < 14; ++row) {
        const Vec2 place{kMoon.x - 4 + random.Float(-9, 9), kWaterLine + 5 + row * 5.6f};
        AddGlint(land, place, random.Float(0.35f, 1.1f), kCream.WithAlpha(1 - row * 0.06f), 0.55f, 8, 2.5f);
    }
    for (float y = 320; y < 900; y += 48) {
        AddGlint(land, {random.Float(-10, 520), y}, random.Float(1, 1.8f), kGlint.WithAlpha(0.35f), 0, 40, 8);
    }
}

void AddFloatingThings(LandscapeBuilder& land) {
    struct Afloat {
        Vec2 place;
        float scale;
    };
    constexpr Afloat kPads[] = {{{128, 858}, 1},    {{162, 884}, 0.65f}, {{402, 852}, 0.92f},
                                {{275, 900}, 0.7f}, {{512, 660}, 0.77f}, {{494, 680}, 0.46f}};
    constexpr Afloat kLanterns[] = {{{262, 277}, 0.35f}, {{440, 283}, 0.42f}, {{508, 305}, 0.54f}, {{519, 450}, 0.65f},
                                    {{24, 400}, 0.65f},  {{22, 600}, 0.8f},   {{205, 868}, 1},     {{338, 880}, 0.8f}};
    for (const auto& [place, scale] : kPads) land.Place("lily_pad", place, scale);
    land.Place("lily", {400, 850});
    float seconds = 7;
    for (const auto& [place, scale] : kLanterns) {
        // Drift grows with size, so distant lanterns move less: 2.45 units at scale 0.35 and 7 at
        // scale 1. Periods climb by 0.9 from 7.9 seconds, so no two bob together.
        land.Place("lantern", place, scale).Drifting(Vec2(7, 1.5f) * scale, seconds += 0.9f);
    }
}

void AddForeground(LandscapeBuilder& land) {
    land.Layer("Foreground", LayerDistance::kForeground);
    land.Place("reeds", {22, 945}).Swaying(1.2f, 5.7f);
    land.Place("reeds", {520, 948}, 1.05f).Mirrored().Swaying(-1.2f, 6.6f);
    land.Foreground();
}

}  // namespace

// Calls its steps one by one instead of through Build, because the shore has to be handed on from
// AddShore to Reflect, with the water painted in between.
void BuildBargaining(Entity& root) {
    LandscapeBuilder land(root, "bargaining", kBargainingPalette, kWaterLine - 10);
    AddSky(land);
    // At the distance that tilting leaves in place, so that the water line stays where the mirror expects it.
    land.Layer("Lake", LayerDistance::kPivot);
    const std::vector<const Entity*> shore = AddShore(land);
    AddWater(land);
    for (const Entity* part : shore) Reflect(land, *part, 0.4f);
    AddIsland(land);
    AddGlints(land);
    AddFloatingThings(land);
    AddForeground(land);
}

}  // namespace marivole
