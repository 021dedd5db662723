/*
 * Builds the burning landscape: smoke over a low sun, bare hills rimmed with fire, and embers
 * rising in front of it all. BuildAnger passes the steps to LandscapeBuilder from back to front,
 * and each one opens its own layer before adding to it. The palette's haze color doubles as the
 * firelight that rims the hills and tints the dying embers. Glows have to be added before the hill
 * that hides their lower half, which is why AddBlaze comes first in several layers.
 */
#include "templates/landscapes/chapters/landscapes.h"
#include "templates/landscapes/landscape_builder.h"

namespace marivole {
namespace {

constexpr auto kHills = kAngerPalette.hills;
constexpr Color kFire = kAngerPalette.haze();

void AddSky(LandscapeBuilder& land) {
    constexpr float kWindSlant = 6;
    land.Layer("Sky", LayerDistance::kSky);
    land.Place("glow", {372, 190}, 1.5f).Faint(0.75f);
    land.Place("sun", {372, 190}, 0.96f).Pulsing(Vec2(0.015f), 5);
    // All smoke shares the slant, the opacity and the drift, so that it seems driven by a single
    // wind. Callers vary only place, size, color and period; the periods are different primes, so
    // the clouds do not fall into step.
    const auto smoke = [&land](Vec2 place, float scale, std::uint32_t color, float seconds) {
        land.Place("smoke", place, scale)
            .Tinted(Color::Hex(color, 0.85f))
            .Turned(kWindSlant)
            .Drifting({20, 2}, seconds);
    };
    smoke({110, 116}, 1.1f, 0x42152E, 37);
    smoke({480, 104}, 0.85f, 0x561A32, 29);
    smoke({196, 166}, 0.85f, 0x8C2638, 43);
    smoke({506, 200}, 0.62f, 0xC8433A, 31);
    smoke({24, 182}, 0.66f, 0x9A2A37, 41);
}

void AddFarHills(LandscapeBuilder& land) {
    // A blend of the two farthest hill colors, used for the crest and then run toward the fire
    // color at the foot, where the glow would be strongest.
    const Color peaks = Lerp(kHills[0], kHills[1], 0.45f);
    land.Layer("Far hills", LayerDistance::kFarHills);
    // The foot at 286 is just below the lowest point of the next crest, 283, so the nearer hill
    // covers it. The hills after it keep the same rule: 304 against 300, 465 against 458 and 676
    // against 670.
    land.Hill({.crest = {{0, 208},
                         {36, 190},
                         {72, 172},
                         {108, 194},
                         {148, 213},
                         {188, 202},
                         {256, 243},
                         {380, 268},
                         {480, 240},
                         {540, 208}},
               .foot = 286,
               .top = peaks,
               .bottom = Lerp(peaks, kFire, 0.85f),
               .rim = Color::Hex(0xFFB65C)});
    land.Hill({.crest = {{0, 228}, {56, 240}, {124, 233}, {220, 263}, {380, 283}, {480, 260}, {540, 242}},
               .foot = 304,
               .top = kHills[1],
               .bottom = Lerp(kHills[0], kFire, 0.3f),
               .rim = kFire});
}

void AddTreeHill(LandscapeBuilder& land) {
    land.Layer("Tree hill", LayerDistance::kTreeHill);
    land.Hill({.crest = {{0, 267}, {80, 283}, {190, 299}, {300, 276}, {390, 259}, {470, 276}, {540, 300}},
               .foot = 465,
               .top = kHills[2],
               .bottom = Lerp(kHills[1], kHills[0], 0.15f),
               .rim = kFire,
               .furrows = 2});
    land.TreeWithSwing(386, 0.84f, -1, 22);
    land.Grass(kHills[2], 0.3f, 280, 520);
    // The first element spells out its type, so that the bare braces after it are read as pairs of
    // floats too. The trees shrink from 0.43 to 0.22 as they move in from the left edge, and take
    // the color of the hill's top, so they read as silhouettes on it.
    for (const auto& [x, scale] : {std::pair{26.0f, 0.43f}, {58, 0.3f}, {96, 0.22f}, {512, 0.32f}}) {
        land.BehindHill("snag", x, scale).Tinted(kHills[2]);
    }
}

/// The light of a fire behind the next hill.
void AddBlaze(LandscapeBuilder& land, Vec2 place, float width, float seconds) {
    // Squashed to 0.45 of its height, the round glow becomes a wide band. It pulses more in height
    // (0.14) than in width (0.04), like flames leaping up.
    land.Place("glow", place, width).Stretched(1, 0.45f).Faint(0.55f).Pulsing({0.04f, 0.14f}, seconds);
}

void AddSlope(LandscapeBuilder& land) {
    land.Layer("Slope", LayerDistance::kSlope);
    // Both centers lie a little below the crest that is added next. At x = 60 the crest is near
    // 403 and the glow is at 418, so only its upper part shows over the hill.
    AddBlaze(land, {60, 418}, 0.9f, 2.9f);
    AddBlaze(land, {520, 410}, 0.75f, 3.7f);
    land.Hill({.crest = {{0, 384}, {70, 406}, {220, 458}, {420, 448}, {540, 396}},
               .foot = 676,
               .top = kHills[2],
               .bottom = Lerp(kHills[2], kHills[1], 0.35f),
               .rim = kFire,
               .furrows = 3,
               .shadow = 0.1f});
    // Trees on a hill take the next darker hill color, so that they stand out against the slope
    // they grow on.
    land.OnHill("snag", 14, 0.8f).Tinted(kHills[3]);
    land.OnHill("snag", 505, 0.67f).Tinted(kHills[3]);
    land.Strew(
        {"tuft", {0, 480}, {540, 590}, 14, {12, 18}, Gradient::Through({Lerp(kHills[2], kHills[3], 0.5f), kHills[2]})});
}

void AddNearSlope(LandscapeBuilder& land) {
    land.Layer("Near slope", LayerDistance::kNearSlope);
    // Each glow in the landscape has a different period, here 3.3 and 2.6 seconds, so the fires
    // flicker independently.
    AddBlaze(land, {10, 624}, 0.85f, 3.3f);
    AddBlaze(land, {540, 606}, 0.85f, 2.6f);
    land.Hill({.crest = {{0, 604}, {110, 640}, {300, 670}, {450, 640}, {540, 590}},
               .foot = 890,
               .top = kHills[3],
               .bottom = Lerp(kHills[3], kHills[2], 0.12f),
               .rim = kFire,
               .furrows = 3,
               .shadow = 0.12f});
    land.OnHill("snag", 8).Tinted(kHills[4]);
    land.OnHill("snag", 514, 0.92f).Tinted(kHills[4]);
    land.Strew(
        {"tuft", {0, 700}, {540, 840}, 16, {16, 24}, Gradient::Through({Lerp(kHills[3], kHills[4], 0.5f), kHills[3]})});
    // The gradient varies only the alpha of white, so cinders keep the colors of their picture and
    // differ in strength.
    land.Strew({"cinder",
                {0, 700},
                {540, 860},
                20,
                {10, 22},
                Gradient::Through({kWhite.WithAlpha(0.3f), kWhite.WithAlpha(0.8f)})});
}

void AddForeground(LandscapeBuilder& land) {
    land.NearBank();
    land.Layer("Foreground", LayerDistance::kForeground);
    // Added ahead of the plants and the foreground, so that these stand dark against the light.
    AddBlaze(land, {270, 936}, 1.2f, 3.1f);
    land.CornerPlants("tall_bramble", "short_bramble");
    land.Foreground();
}

// The play screen lets fewer of them fly early in the chapter, by lowering `maxParticles`.
void AddEmbers(LandscapeBuilder& land) {
    land.Layer("Embers", LayerDistance::kWeather);
    // The area starts 60 units left of the sheet because the embers drift to the right; otherwise
    // the left edge would thin out.
    ParticleSystem& embers = land.Particles("ember", {-60, 240}, {540, 1000});
    embers.maxParticles = 100;
    // Rate and limit belong together: 22 a second over a mean life of 4.5 seconds gives 99 embers,
    // just under the 100 allowed. Raising the rate or the lifetime alone would run into the limit.
    embers.rate = 22;
    embers.lifetime = {3, 6};
    embers.velocity = {{6, 30, 0}, {30, 80, 0}};
    embers.sway = 10;
    embers.swayRate = 0.35f;
    embers.rotation = {-15, 25};
    embers.startSize = 30;
    embers.sizeFactor = {0.45f, 1.15f};
    embers.endScale = 0.5f;
    // The last key is the fire color with no alpha, so an ember reddens as it fades, while
    // endScale shrinks it to half.
    embers.colorOverLife = {{0, kWhite.WithAlpha(0)}, {0.15f, kWhite}, {0.7f, kWhite}, {1, kFire.WithAlpha(0)}};
}

}  // namespace

void BuildAnger(Entity& root) {
    LandscapeBuilder land(root, "anger", kAngerPalette, 264);
    land.Build({AddSky, AddFarHills, AddTreeHill, AddSlope, AddNearSlope, AddForeground, AddEmbers});
}

}  // namespace marivole
