/*
 * Builds the spring meadow landscape by handing LandscapeBuilder a list of steps that run from the
 * sky to the foreground, with moving butterflies and petals last. Each step opens a layer and
 * fills it, and the order of the calls decides what lies in front of what. The steps share no
 * state except the builder and the palette constants. Positions are in sheet units with y counted
 * downward, so a nearer hill has larger y values.
 */
#include "scenery/ambient/butterflies.h"
#include "scenery/ambient/flower_loosing_petals.h"
#include "templates/landscapes/chapters/landscapes.h"
#include "templates/landscapes/landscape_builder.h"

namespace marivole {
namespace {

// Indexed from far to near: 0 colors the far hills, 3 the near slope, and 4 serves only as the
// shade toward which that slope darkens.
constexpr auto kHills = kAcceptancePalette.hills;
constexpr Color kHaze = kAcceptancePalette.haze();
constexpr Color kBlossom = Color::Hex(0xF9B4BF);
constexpr Color kButtercup = Color::Hex(0xFFD166);
constexpr Color kMarigold = Color::Hex(0xF6A72B);

Gradient MeadowColors() {
    // Each color is given twice so that the gradient rests on it instead of just passing through.
    // With six evenly spread stops, three fifths of the range are pure cream, yellow or pink and
    // two fifths are blends, so most daisies get a clear color.
    return Gradient::Through({kCream, kCream, kButtercup, kButtercup, kBlossom, kBlossom});
}

void AddSky(LandscapeBuilder& land) {
    // Rays, glow and disc share this point, so the rays turn around the middle of the sun.
    constexpr Vec2 kSun{385, 210};
    land.Layer("Sky", LayerDistance::kSky);
    land.Place("rays", kSun).Swaying(5, 40);
    land.Place("glow", kSun);
    land.Place("sun", kSun).Pulsing(Vec2(0.015f), 8);
    // The two clouds drift in opposite directions with unequal periods. 57 and 49 seconds come
    // back into step only after 2793 seconds, about 46 minutes, so the sky does not seem to
    // repeat.
    land.Place("cloud", {462, 142}).Faint(0.85f).Drifting({-20, 0}, 57);
    land.Place("cloud", {304, 114}, 0.66f).Faint(0.6f).Mirrored().Drifting({18, 0}, 49);
}

void AddFarHills(LandscapeBuilder& land) {
    land.Layer("Far hills", LayerDistance::kFarHills);
    // The foot lies just below the lowest point of the next crest, here 264 against 259, so that
    // the nearer hill covers it. The same holds down the chain: 302 against 298, 455 against 450
    // and 656 against 650. Whoever lowers a crest has to move the foot of the hill behind it as
    // well.
    land.Hill({.crest = {{0, 203}, {120, 197}, {260, 216}, {385, 233}, {480, 209}, {540, 201}},
               .foot = 264,
               .top = Lerp(kHills[0], Color::Hex(0xA9BAD8), 0.65f),
               .bottom = kHaze,
               .rim = kCream});
    land.Hill({.crest = {{0, 254}, {200, 259}, {330, 248}, {450, 259}, {540, 243}},
               .foot = 302,
               .top = kHills[0],
               .bottom = Lerp(kHills[0], kHaze, 0.5f),
               .rim = kCream});
    // Plants on hills are given an x but no y, so they have to come after the hill whose crest
    // they stand on.
    land.BehindHill("far_poplars", 312);
    land.BehindHill("far_poplars", 506, 1.1f).Mirrored();
}

void AddTreeHill(LandscapeBuilder& land) {
    land.Layer("Tree hill", LayerDistance::kTreeHill);
    land.Hill({.crest = {{0, 279}, {124, 263}, {260, 286}, {420, 298}, {540, 282}},
               .foot = 455,
               .top = kHills[1],
               .bottom = Lerp(kHills[1], kHills[2], 0.9f),
               .rim = kCream,
               .furrows = 3});
    land.TreeWithSwing(132, 0.88f, 1, 8);
    // The grass takes the color of the hill's top, so that it blends into the crest. Its span from
    // 0 to 250 takes in the tree at 132.
    land.Grass(kHills[1], 0.26f, 0, 250);
    land.Strew({"daisy", {0, 304}, {540, 380}, 110, {2.5f, 4.5f}, MeadowColors()});
}

void AddSlope(LandscapeBuilder& land) {
    land.Layer("Slope", LayerDistance::kSlope);
    land.Hill({.crest = {{0, 422}, {100, 440}, {280, 450}, {440, 400}, {540, 385}},
               .foot = 656,
               .top = kHills[2],
               .bottom = Lerp(kHills[2], kHills[3], 0.3f),
               .rim = kCream,
               .furrows = 3,
               .shadow = 0.1f});
    land.Strew({"daisy", {0, 460}, {540, 590}, 70, {4, 6}, MeadowColors()});
    land.OnHill("round_tree", 18, 0.92f, 8).Swaying(1, 7);
    land.OnHill("round_tree", 524, 1, 8).Swaying(1, 8);
    land.OnHill("round_tree", 492, 0.64f, 8).Swaying(1.4f, 6);
}

void AddNearSlope(LandscapeBuilder& land) {
    land.Layer("Near slope", LayerDistance::kNearSlope);
    land.Hill({.crest = {{0, 592}, {120, 610}, {300, 650}, {450, 640}, {540, 605}},
               .foot = 890,
               .top = kHills[3],
               .bottom = Lerp(kHills[3], kHills[4], 0.32f),
               .rim = kHills[0],
               .furrows = 4,
               .shadow = 0.12f});
    land.OnHill("poplar", 12);
    land.OnHill("poplar", 530, 0.92f);
    land.Strew({"tuft",
                {0, 680},
                {540, 840},
                20,
                {16, 24},
                Gradient::Through({kHills[3], Lerp(kHills[3], kHills[2], 0.45f)})});
    land.Strew({"daisy", {0, 666}, {540, 850}, 46, {5, 9}, MeadowColors()});
}

// Each flower is a swaying stem with a head attached to it, so the head goes along with whatever
// its stem does. This runs after the rest of the foreground, which puts the flowers in front of
// it.
void AddFlowers(LandscapeBuilder& land) {
    struct Flower {
        std::string_view head;
        Vec2 place;
        float scale;
        float lean;
    };
    constexpr Flower kFlowers[] = {{"marigold", {24, 826}, 0.95f, 0},      {"marigold", {518, 822}, 0.95f, 8},
                                   {"marigold", {124, 882}, 1, -4},        {"marigold", {164, 922}, 0.8f, -10},
                                   {"pink_flower", {200, 898}, 0.58f, -4}, {"pink_flower", {228, 932}, 0.5f, 0},
                                   {"pink_flower", {324, 912}, 0.58f, 6},  {"marigold", {380, 886}, 0.94f, 8},
                                   {"marigold", {418, 918}, 0.8f, 0},      {"marigold", {354, 936}, 0.7f, 10}};
    float seconds = 3.5f;
    // Taken by reference, because the address gives the index below; a copy would not point into
    // the array.
    for (const Flower& flower : kFlowers) {
        const Prop stem = land.Place("stem", flower.place, flower.scale).Mirrored(flower.place.x > Sheet::kSize.x / 2);
        // Every stem gets a period of its own, from 3.8 seconds for the first to 6.5 for the
        // tenth, so that the flowers do not sway in unison.
        stem.Turned(flower.lean).Drifting({2, 0}, seconds += 0.3f);
        const Prop head = land.Attach(stem, flower.head, {0, 0}).Turned(-14);
        // Flowers that start together also shed together the first time, so most of them are left in bloom.
        if ((&flower - kFlowers) % 3 == 0) head.entity().Add<FlowerLoosingPetals>();
    }
}

void AddForeground(LandscapeBuilder& land) {
    land.NearBank();
    land.Layer("Foreground", LayerDistance::kForeground);
    land.CornerPlants("tall_fern", "short_fern");
    land.Foreground();
    AddFlowers(land);
}

/// A wavering flight along +y with beating wings. It is played at about half its speed.
AnimationClip Flight(float distance) {
    constexpr float kSeconds = 7;
    constexpr int kBends = 12;
    constexpr int kBeats = 56;
    Keyframes<Vec3> course;
    Keyframes<float> heading;
    // The thirteen keys lie 7/12 of a second apart. Position moves evenly while the heading swings
    // between -16 and 16 degrees, and with an even number of bends the last heading equals the
    // first.
    for (int bend = 0; bend <= kBends; ++bend) {
        const float t = static_cast<float>(bend) / kBends;
        course.push_back({t * kSeconds, kUp * (t * distance), Ease::Linear});
        heading.push_back({t * kSeconds, bend % 2 == 0 ? -16.0f : 16.0f});
    }
    Keyframes<Vec3> wings;
    // Two strokes make a beat, so there are 113 keys at 1/16 of a second, switching the width
    // between 1 and 0.3. The last stroke is even, so the clip ends with the wings open, as it
    // began.
    for (int stroke = 0; stroke <= 2 * kBeats; ++stroke) {
        wings.push_back({kSeconds * static_cast<float>(stroke) / (2 * kBeats), {stroke % 2 == 0 ? 1 : 0.3f, 1, 1}});
    }
    // These paths are relative to the entity with the Animator and have to match the names of the
    // children in AddButterflySource.
    return AnimationClip(kSeconds).Move("Flier", course).Turn("Flier", heading).Stretch("Flier/Wings", wings);
}

// Butterflies set off up to half a unit above or below the swarm's origin, and on this course cross the screen.
constexpr float kSwarmUnit = 160;
constexpr float kCourse = 126;
// The picture sits this far in front of the point that it turns around. A heading of 16 degrees
// therefore carries the body about 19 units sideways, which makes the flight weave.
constexpr float kBodyAheadOfPivot = 70;

/// The one that the swarm copies: off screen to the right, and flying once it is copied.
Entity& AddButterflySource(LandscapeBuilder& land, Entity& swarm) {
    Entity& source = swarm.AddChild("Butterfly");
    source.setActive(false);
    // The swarm is scaled by kSwarmUnit, so offsets and sizes below it are divided by the same
    // number. The scale of 0.9 / 160 thus comes out as 0.9 in the end.
    source.setLocalPosition(kRight * ((Sheet::viewSize().x / 2 + 1.5f * kBodyAheadOfPivot) / kSwarmUnit));
    source.setLocalScale(0.9f / kSwarmUnit);

    Entity& course = source.AddChild("Course");
    // Flight runs straight along +y, and this turn points it to the left and downward, away from
    // the start at the right.
    course.setLocalRotation(AngleAxis(kCourse, kForward));
    course.Add<Animator>().SetClip(Flight(1.25f * Sheet::viewSize().x));
    Entity& wings = course.AddChild("Flier").AddChild("Wings");
    wings.setLocalPosition(kUp * kBodyAheadOfPivot);
    auto& picture = wings.Add<SpriteRenderer>();
    picture.sprite = land.Picture("butterfly");
    picture.sortingOrder = land.NextOrder();
    return source;
}

void AddButterflies(LandscapeBuilder& land, float height) {
    Entity& swarm = land.Add("Butterflies", {Sheet::kSize.x / 2, height});
    swarm.setLocalScale(kSwarmUnit);
    Entity& source = AddButterflySource(land, swarm);
    auto& butterflies = swarm.Add<Butterflies>();
    // The source is a child of the swarm, so the pointer stays good for as long as the swarm keeps
    // that child.
    butterflies.source = &source;
    butterflies.colors = Gradient::Through({kMarigold, kButtercup, kCream});
}

void AddLife(LandscapeBuilder& land) {
    land.Layer("Life", LayerDistance::kForeground);
    // Only the width pulses, which looks like wings opening and closing on a butterfly at rest.
    land.Place("butterfly", {44, 752}, 0.85f).Tinted(kButtercup).Turned(-25).Pulsing({0.3f, 0}, 1.9f);
    land.Place("butterfly", {384, 856}, 0.9f).Tinted(kCream).Turned(15).Pulsing({0.3f, 0}, 2.3f);
    AddButterflies(land, 130);
    AddButterflies(land, 780);

    ParticleSystem& petals = land.Particles("petal", {70, 110}, {220, 170});
    // At 2.5 a second and 5 to 8 seconds each, about 16 petals are in the air at once.
    petals.rate = 2.5f;
    petals.lifetime = {5, 8};
    petals.velocity = {{14, -30, 0}, {42, -12, 0}};
    petals.sway = 8;
    petals.rotation = {0, 360};
    petals.spin = {-110, 110};
    petals.startSize = 9;
    petals.sizeFactor = {0.7f, 1.1f};
    petals.startColor = kBlossom;
    // Alpha is zero at both ends, so petals fade in and out instead of popping.
    petals.colorOverLife = {{0, kWhite.WithAlpha(0)}, {0.1f, kWhite}, {0.8f, kWhite}, {1, kWhite.WithAlpha(0)}};
}

}  // namespace

void BuildAcceptance(Entity& root) {
    LandscapeBuilder land(root, "acceptance", kAcceptancePalette, 245);
    land.Build({AddSky, AddFarHills, AddTreeHill, AddSlope, AddNearSlope, AddForeground, AddLife});
}

}  // namespace marivole
