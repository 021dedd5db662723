/*
 * Builds one chapter's landscape as a chain of part functions that all work on the same
 * `LandscapeBuilder`. A part opens a layer first, since hills, props and particles go into the
 * latest one, and adds a hill before the props that take their height from its crest. Draw order
 * comes from a counter in the builder that only grows, so the list in `BuildDepression` and the
 * calls within a part are both the stacking from back to front.
 */
#include "scenery/ambient/weather_by_progress.h"
#include "templates/landscapes/chapters/landscapes.h"
#include "templates/landscapes/landscape_builder.h"

namespace marivole {
namespace {

constexpr auto kHills = kDepressionPalette.hills;
constexpr Color kHaze = kDepressionPalette.haze();

void AddSky(LandscapeBuilder& land) {
    land.Layer("Sky", LayerDistance::kSky);
    land.Place("glow", {330, 196});
    land.Place("dark_cloud", {420, 156}).Stretched(Sheet::spread().x, 1).Drifting({-16, 0}, 53);
    land.Place("grey_cloud", {90, 176}).Stretched(Sheet::spread().x, 1).Drifting({18, 0}, 67);
    land.Place("pale_cloud", {270, 206}).Drifting({24, 0}, 43);
}

void AddFarHills(LandscapeBuilder& land) {
    const Color ridge = Lerp(kHills[1], kHills[0], 0.4f);
    land.Layer("Far hills", LayerDistance::kFarHills);
    land.Hill({.crest = {{0, 215}, {90, 226}, {220, 205}, {340, 226}, {460, 201}, {540, 212}},
               .foot = 286,
               .top = Lerp(kHills[0], kHills[1], 0.25f),
               .bottom = kHaze,
               .rim = Color::Hex(0xB5BDD5)});
    // Heights on the sheet grow downwards. This crest dips to 283 and the hill behind it ends at
    // 286, just out of sight. The later hills keep the same margin: 348 under 333, 495 under 490,
    // 696 under 690. If a crest is lowered, the foot of the hill behind must follow.
    land.Hill({.crest = {{0, 246}, {90, 251}, {220, 276}, {380, 283}, {540, 266}},
               .foot = 348,
               .top = ridge,
               .bottom = Lerp(ridge, kHaze, 0.75f),
               .rim = kHaze});
    // The first pair fixes the element type of the whole list, so both its numbers must be floats.
    // The sky used orders 0 to 3 and the two hills took 104 and 205, so these seven firs get 105
    // to 111, between the hills.
    for (const auto& [x, scale] :
         {std::pair{6.0f, 0.3f}, {22, 0.2f}, {40, 0.26f}, {150, 0.22f}, {166, 0.31f}, {186, 0.25f}, {204, 0.18f}}) {
        land.BehindHill("fir", x, scale).Tinted(ridge);
    }
    land.OnHill("house", 94, 1, 1);
}

void AddTreeHill(LandscapeBuilder& land) {
    land.Layer("Tree hill", LayerDistance::kTreeHill);
    land.Hill({.crest = {{0, 333}, {140, 329}, {300, 298}, {420, 273}, {540, 294}},
               .foot = 495,
               .top = kHills[2],
               .bottom = kHills[1],
               .rim = kHaze,
               .furrows = 2});
    land.TreeWithSwing(414, 0.82f, -1, 1.5f);
    land.Grass(kHills[2], 0.24f, 320);
}

void AddSlope(LandscapeBuilder& land) {
    land.Layer("Slope", LayerDistance::kSlope);
    land.Hill({.crest = {{0, 432}, {90, 450}, {260, 490}, {420, 480}, {540, 444}},
               .foot = 696,
               .top = kHills[2],
               .bottom = Lerp(kHills[2], kHills[1], 0.25f),
               .rim = kHaze,
               .furrows = 3,
               .shadow = 0.1f});
    for (const auto& [x, scale] : {std::pair{8.0f, 0.74f}, {36, 0.5f}, {532, 0.79f}, {504, 0.47f}}) {
        land.OnHill("fir", x, scale).Tinted(Lerp(kHills[2], kHills[3], 0.2f));
    }
    // The box from 510 to 630 lies below the lowest point of this crest, 490, and above the
    // highest of the near slope, 634.
    land.Strew(
        {"tuft", {0, 510}, {540, 630}, 14, {12, 18}, Gradient::Through({Lerp(kHills[2], kHills[1], 0.6f), kHills[2]})});
}

void AddNearSlope(LandscapeBuilder& land) {
    land.Layer("Near slope", LayerDistance::kNearSlope);
    land.Hill({.crest = {{0, 650}, {120, 660}, {300, 690}, {450, 670}, {540, 634}},
               .foot = 890,
               .top = kHills[3],
               .bottom = Lerp(kHills[3], kHills[4], 0.15f),
               .rim = kHills[0],
               .furrows = 3,
               .shadow = 0.12f});
    land.OnHill("fir", 12).Tinted(kHills[3]);
    land.OnHill("fir", 530, 1.07f).Tinted(kHills[3]);
    land.Strew(
        {"tuft", {0, 710}, {540, 840}, 16, {16, 24}, Gradient::Through({Lerp(kHills[3], kHills[2], 0.7f), kHills[3]})});
    land.Place("puddle", {190, 836}, 0.9f);
    land.Place("puddle", {366, 806}, 0.6f).Mirrored();
}

void AddForeground(LandscapeBuilder& land) {
    land.NearBank();
    // `NearBank` leaves its own layer as the latest, while `land.Foreground()` opens none, so this
    // line must stand between them. The plants come before that last hill to have their feet
    // covered by it: the flower at 940 stands about 22 below the crest there.
    land.Layer("Foreground", LayerDistance::kForeground);
    land.CornerPlants("tall_fern", "short_fern");
    land.Place("bellflower", {112, 940}).Swaying(3, 4.1f);
    land.Place("bellflower", {162, 950}, 0.8f).Swaying(3, 3.4f);
    land.Place("bellflower", {412, 944}, 0.95f).Mirrored().Swaying(3, 4.8f);
    land.Foreground();
}

void AddDrops(LandscapeBuilder& land) {
    const Gradient briefly{{0, kWhite.WithAlpha(0)}, {0.2f, kWhite}, {0.8f, kWhite}, {1, kWhite.WithAlpha(0)}};
    // Drops are born all over the picture, so that the rain is there as soon as it starts.
    ParticleSystem& rain = land.Particles("raindrop", {0, -40}, {640, 820});
    rain.maxParticles = 420;
    // With a mean life of about 0.425 s, some 380 drops are alive at once, just under the cap of
    // 420. Raise the rate or the lifetime and the cap starts to thin the rain.
    rain.rate = 900;
    rain.lifetime = {0.3f, 0.55f};
    rain.velocity = {{-150, -700, 0}, {-120, -540, 0}};
    rain.startSize = 11;
    rain.sizeFactor = {0.55f, 1.25f};
    rain.palette = Gradient::Through({kWhite.WithAlpha(0.2f), kWhite.WithAlpha(0.6f)});
    rain.colorOverLife = briefly;
}

void AddSplashes(LandscapeBuilder& land) {
    ParticleSystem& splashes = land.Particles("ripple", {70, 740}, {470, 905});
    splashes.rate = 16;
    splashes.lifetime = {0.6f, 0.9f};
    splashes.startSize = 8;
    splashes.sizeFactor = {0.6f, 1.2f};
    splashes.endScale = 5;
    splashes.startColor = kHaze;
    splashes.colorOverLife = Gradient::Through({kWhite, kWhite.WithAlpha(0)});
}

void AddRain(LandscapeBuilder& land) {
    // The layer must be open before the particles are added, as they become its children. Coming
    // last puts the rain in front of everything; its distance only sets how far it shifts when the
    // camera tilts.
    land.Layer("Rain", LayerDistance::kWeather).Add<WeatherByProgress>();
    AddDrops(land);
    AddSplashes(land);
}

}  // namespace

void BuildDepression(Entity& root) {
    LandscapeBuilder land(root, "depression", kDepressionPalette, 264);
    land.Build({AddSky, AddFarHills, AddTreeHill, AddSlope, AddNearSlope, AddForeground, AddRain});
}

}  // namespace marivole
