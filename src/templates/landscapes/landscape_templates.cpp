/*
 * Registers, by name, the functions that build the chapters' landscapes, the table of chapter
 * themes, two particle effects and a plain background. One table of chapters drives the landscapes
 * and the themes, and its order is the order of the story: it decides which landscape follows
 * which and what number a card and banner get. Landscapes refer to each other by template name, so
 * the names in the table serve both for registering and for finding.
 */
#include "templates/landscapes/landscape_templates.h"

#include <fmt/format.h>

#include "host/scene/templates.h"
#include "scenery/landscape/gameplay_background.h"
#include "scenery/landscape/landscape_composer_transition.h"
#include "session/chapter_themes.h"
#include "templates/landscapes/chapter_pictures.h"
#include "templates/landscapes/chapters/landscapes.h"
#include "templates/landscapes/landscape_builder.h"

namespace marivole {
namespace {

struct ChapterLook {
    std::string_view landscape;
    void (*build)(Entity& root);
    // A reference, so the table shares the palettes rather than copying them.
    const ChapterPalette& palette;
    std::string_view tree;
};

// Position matters: the index picks the next landscape, and the index plus one is the chapter's
// number. Reordering the rows renumbers the cards and banners.
constexpr std::array<ChapterLook, 5> kChapters{
    {{"Landscapes/Denial", BuildDenial, kDenialPalette, "Sprites/denial/tree"},
     {"Landscapes/Anger", BuildAnger, kAngerPalette, "Sprites/anger/tree"},
     {"Landscapes/Bargaining", BuildBargaining, kBargainingPalette, "Sprites/bargaining/tree"},
     {"Landscapes/Depression", BuildDepression, kDepressionPalette, "Sprites/depression/tree"},
     {"Landscapes/Acceptance", BuildAcceptance, kAcceptancePalette, "Sprites/acceptance/tree"}}};

void BuildLandscape(Entity& root, size_t chapter) {
    kChapters[chapter].build(root);
    // The builder must have run first, as it is what gives the root its transition. The remainder
    // closes the circle: after index 4 comes (4 + 1) % 5 = 0, the first chapter again.
    root.Get<LandscapeComposerTransition>()->nextLandscapeComposerSource =
        Templates::Find<LandscapeComposer>(kChapters[(chapter + 1) % kChapters.size()].landscape);
}

void BuildChapterThemes(Entity& root) {
    auto& table = root.Add<ChapterThemes>();
    for (const ChapterLook& look : kChapters) {
        ChapterThemes::ChapterTheme& theme = table.themes.emplace_back();
        // Read after the theme is added, so the numbers run from 1 to 5 and the first banner is
        // `banner_1`.
        const size_t number = table.themes.size();
        theme.chapterIntro = &root.AddChild("Card");
        BuildChapterCard(*theme.chapterIntro, number);
        theme.chapterBackground = &root.AddChild("Background");
        BuildChapterBackground(*theme.chapterBackground, look.palette, look.tree);
        theme.banner = Sprite::Load(fmt::format("Sprites/cards/banner_{}", number));
        theme.ingameBackground = Templates::Find(look.landscape);
        // An image that takes this colour and shows the landscape needs `EffectMaterials::Backed`.
        theme.backgroundColor = look.palette.hills[3];
        theme.groundTint1 = look.palette.ground[0];
        theme.groundTint2 = look.palette.ground[1];
        theme.groundShadow = look.palette.hills[4];
    }
}

/// Particles that wait to be played, and then appear all at once and fade.
ParticleSystem& AddBurst(Entity& root, std::string_view picture, int count) {
    auto& particles = root.Add<ParticleSystem>();
    particles.sprites = {Sprite::Load(picture)};
    particles.playOnStart = false;
    // With no steady rate, the burst is the only source of particles.
    particles.rate = 0;
    particles.burst = count;
    particles.sortingOrder = kInFrontOfScenery;
    particles.colorOverLife = {{0, kWhite}, {0.5f, kWhite}, {1, kWhite.WithAlpha(0)}};
    return particles;
}

void BuildLeavesRipple(Entity& root) {
    ParticleSystem& ripple = AddBurst(root, "Sprites/denial/ripple", 1);
    // Equal ends leave no spread: the ripple lasts exactly 1.6 s.
    ripple.lifetime = {1.6f, 1.6f};
    ripple.startSize = 12;
    ripple.endScale = 4.5f;
    ripple.startColor = kDenialPalette.haze().WithAlpha(0.22f);
}

void BuildFlowerPetals(Entity& root) {
    ParticleSystem& petals = AddBurst(root, "Sprites/acceptance/petal", 9);
    petals.lifetime = {2, 3.2f};
    petals.area = {24, 16, 0};
    petals.velocity = {{4, 18, 0}, {26, 44, 0}};
    petals.radialSpeed = {4, 16};
    // Pulls against the upward velocity of 18 to 44, so, leaving the radial speed aside, a petal
    // rises for 1 to 2.4 s and then begins to sink.
    petals.acceleration = {4, -18, 0};
    petals.rotation = {0, 360};
    petals.spin = {-160, 160};
    // A flower sets the start size to about ten times its own diagonal.
    petals.sizeFactor = {0.016f, 0.024f};
    petals.palette = Gradient::Through({Color::Hex(0xF2922B), Color::Hex(0xFFE08A)});
}

// The plain background, in world units.
constexpr float kFallbackWidth = 5.6f;
constexpr float kFallbackTop = 4.9f;
constexpr float kFallbackBottom = -8;
constexpr int kFallbackHills = 3;
// A hill's crest lies a step lower for each row, and rises and falls by the swell.
constexpr float kFallbackCrest = 3.8f;
constexpr float kFallbackCrestStep = 2;
constexpr float kFallbackSwell = 0.7f;
constexpr int kFallbackCurves = 2;

void AddFallbackSky(Entity& scene, const ChapterPalette& palette) {
    Entity& sky = scene.AddChild("Sky");
    // Half its height up, so the sky spans 0 to 4.9. Its lower edge is hidden by the first hill,
    // whose crest never falls below 1.8.
    sky.setLocalPosition(kUp * (kFallbackTop / 2));
    MakeGradientPlane(sky, Gradient::Through({palette.haze(), palette.haze(), palette.sky[1], palette.sky[0]}), nullptr,
                      0)
        .size = {kFallbackWidth, kFallbackTop, 0};
}

/// The `row`th hill from the back, counted from 1.
void AddFallbackHill(Entity& scene, const ChapterPalette& palette, int row) {
    Entity& entity = scene.AddChild("Hill");
    entity.setLocalPosition(kUp * kFallbackBottom);
    entity.Add<MeshRenderer>().sortingOrder = row;
    auto& hill = entity.Add<HillGenerator>();
    hill.width = kFallbackWidth;
    hill.numCurves = kFallbackCurves;
    // Heights count from the hill's own origin at -8. Row 1 gets 3.8 - 2 + 8 = 9.8, a crest at 1.8
    // in the scene; rows 2 and 3 come to -0.2 and -2.2.
    hill.heightMin = kFallbackCrest - kFallbackCrestStep * static_cast<float>(row) - kFallbackBottom;
    hill.heightMax = hill.heightMin + kFallbackSwell;
    hill.randomSeed = row;
    // The row is also the index into the palette, so more rows need as many hill colours.
    hill.topColor = palette.hills[row];
    hill.baseColor = palette.hills.back();
}

/// For a chapter without a theme: a plain sky over three rolling hills.
void BuildFallbackBackground(Entity& root) {
    // With no theme to take colours from, it borrows the first chapter's palette.
    const ChapterPalette& palette = kDenialPalette;
    Entity& scene = root.AddChild("Scene");
    root.Add<GameplayBackground>().scene = &scene;
    AddFallbackSky(scene, palette);
    for (int row = 1; row <= kFallbackHills; ++row) AddFallbackHill(scene, palette, row);
}

}  // namespace

void RegisterLandscapeTemplates() {
    for (size_t chapter = 0; chapter < kChapters.size(); ++chapter) {
        // The index is captured by value, because the loop variable is gone once this function
        // returns.
        Templates::Register(kChapters[chapter].landscape, [chapter](Entity& root) { BuildLandscape(root, chapter); });
    }
    Templates::Register("ChapterThemes", BuildChapterThemes);
    Templates::Register("FX/LeavesRipple", BuildLeavesRipple);
    Templates::Register("FX/FlowerPetals", BuildFlowerPetals);
    Templates::Register("Blocks/GameBackground", BuildFallbackBackground);
}

}  // namespace marivole
