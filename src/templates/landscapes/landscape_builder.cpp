/*
 * Assembles a landscape under one root: the constructor adds the composer, transition, camera and
 * backdrops, and the other methods then fill the scene layer by layer. Three pieces of state link
 * the calls: the latest layer receives what is added, the latest hill gives props their height,
 * and a running order decides what covers what. That order also seeds the random parts, so adding
 * or moving a prop changes the scatter, grass and particles that come after it.
 */
#include "templates/landscapes/landscape_builder.h"

#include "host/animation/animator.h"
#include "scenery/effect_materials.h"
#include "scenery/landscape/landscape_composer_transition.h"
#include "scenery/landscape/parallax_camera.h"
#include "scenery/landscape/random_sprite_quads.h"

namespace marivole {
namespace {

// Before the game camera and the screen's, which show its picture.
constexpr float kCameraDepth = -50;
constexpr float kCameraReach = 1000;
constexpr float kLargestTilt = 3;
constexpr float kBackdropOverlap = 1.01f;
constexpr float kVignetteShare = 0.12f;
// Orders kept free behind each hill. A hill with more than 100 props behind it would have the
// surplus drawn level with it or in front.
constexpr int kOrdersBehindHill = 100;
constexpr float kGrassSpacing = 36;

Camera& AddCamera(Entity& root) {
    Entity& holder = root.AddChild("Cameras").AddChild(std::string(LandscapeComposer::kCameraName));
    auto& camera = holder.Add<Camera>();
    camera.orthographicSize = Sheet::viewSize().y / 2;
    // The near plane is negative so that layers on the viewer's side of the pivot, down to -220,
    // are drawn as well as the sky at 400.
    camera.nearPlane = -kCameraReach;
    camera.farPlane = kCameraReach;
    camera.depth = kCameraDepth;
    // Reads the root's layer, which the constructor must therefore set before it calls this.
    camera.layers = Layers::Mask(root.layer);
    auto& parallax = holder.Add<ParallaxCamera>();
    parallax.focusDistance = 1;
    parallax.speedFactor = Vec3(0.03f);
    parallax.limits = Vec3(kLargestTilt);
    return camera;
}

void AddBackdrops(Entity& root, const ChapterPalette& palette, float horizon) {
    // Below the horizon the backdrop shows only between the layers of a swap.
    const float land = 1 - horizon / Sheet::kSize.y;
    // Stops run from the bottom, 0, to the top, 1. With the horizon 30% down the sheet, `land` is
    // 0.7 and the stops are 0, 0.35, 0.63, 0.7, 0.826 and 1. The horizon must lie within the
    // sheet, or they would no longer rise in order.
    const Gradient sky{{0, palette.hills[3]},  {0.5f * land, palette.hills[1]},           {0.9f * land, palette.haze()},
                       {land, palette.haze()}, {Lerp(1.0f, land, 0.58f), palette.sky[1]}, {1, palette.sky[0]}};
    Entity& back = root.AddChild("GradientBack");
    back.setLocalScale(kBackdropOverlap);
    MaterialPtr opaque = Material::Create();
    opaque->blend = Blend::Opaque;
    // Order -1 is behind the first prop, which gets 0.
    MakeGradientPlane(back, sky, opaque, -1).fitToScreen = true;

    Entity& front = root.AddChild("GradientFront");
    // Lines up the lower edges of the two planes. The strip's centre goes (1.01 - 0.12) / 2 =
    // 0.445 of the view height down, and half its own height, 0.06, brings its edge to 0.505,
    // which is half of the backdrop's 1.01.
    front.setLocalPosition(kDown * (Sheet::viewSize().y * (kBackdropOverlap - kVignetteShare) / 2));
    front.setLocalScale({kBackdropOverlap, kVignetteShare, 1});
    const Color dusk = palette.hills.back();
    auto& vignette = MakeGradientPlane(front, Gradient::Through({dusk.WithAlpha(0.35f), dusk.WithAlpha(0)}), nullptr,
                                       kInFrontOfScenery);
    vignette.fitToScreen = true;
    vignette.numSplits = 0;
}

void AddTransition(Entity& root) {
    auto& transition = root.Add<LandscapeComposerTransition>();
    transition.transitionDuration = 1;
    // No layer starts late: a hill ends just behind the next one, and the sky would show between them.
    transition.transitionMaxDelay = 0;
    transition.alphaFadeDelay = 0;
    transition.transitionInterpolationIn = Ease::InOutCubic;
    transition.transitionInterpolationOut = Ease::InOutCubic;
}

}  // namespace

GradientPlane& MakeGradientPlane(Entity& entity, Gradient gradient, MaterialPtr material, int sortingOrder) {
    auto& plane = entity.Add<GradientPlane>();
    plane.gradient = std::move(gradient);
    // The renderer used below exists only after this call.
    plane.AddMeshComponents();
    plane.meshRenderer->sortingOrder = sortingOrder;
    plane.meshRenderer->setSharedMaterial(std::move(material));
    return plane;
}

// Keeps a reference to the palette, which must outlive the builder; the atlas name is its own
// copy.
LandscapeBuilder::LandscapeBuilder(Entity& root, std::string atlas, const ChapterPalette& palette, float horizon)
    : _atlas(std::move(atlas)), _palette(palette) {
    root.layer = Layers::Named(LandscapeComposer::kLayerName);
    auto& composer = root.Add<LandscapeComposer>();
    AddTransition(root);
    _camera = &AddCamera(root);
    AddBackdrops(root, palette, horizon);
    _scene = &root.AddChild("Scene");
    composer.scene = _scene;
    composer.backgroundColor = _camera->backgroundColor = palette.sky.front();
}

const Sprite* LandscapeBuilder::Picture(std::string_view name) const {
    return Sprite::Load("Sprites/" + _atlas + "/" + std::string(name));
}

// Must come before anything is added, since there is no layer at first. It resets neither the
// order nor the latest hill: `OnHill` in a new layer without a hill would still measure the
// previous layer's crest.
Entity& LandscapeBuilder::Layer(std::string name, float distance) {
    _layer = &_scene->AddChild(std::move(name));
    _layer->setLocalPosition(kForward * distance);
    _layer->Add<LandscapeComposerLayer>();
    return *_layer;
}

Entity& LandscapeBuilder::Add(std::string name, Vec2 place) {
    Entity& entity = _layer->AddChild(std::move(name));
    entity.setLocalPosition(Sheet::ToWorld(place));
    return entity;
}

Prop LandscapeBuilder::PlaceAt(Entity& parent, std::string_view picture, Vec3 position, float scale, int order) {
    Entity& entity = parent.AddChild(std::string(picture));
    entity.setLocalPosition(position);
    entity.setLocalScale(scale);
    auto& renderer = entity.Add<SpriteRenderer>();
    renderer.sprite = Picture(picture);
    renderer.sortingOrder = order;
    return Prop(renderer);
}

Prop LandscapeBuilder::Place(std::string_view picture, Vec2 place, float scale) {
    return PlaceAt(*_layer, picture, Sheet::ToWorld(place), scale, NextOrder());
}

// The order comes from the common counter, not from the parent, so a piece attached to something
// behind a hill is itself drawn in front of that hill.
Prop LandscapeBuilder::Attach(Prop parent, std::string_view picture, Vec2 offset, float scale) {
    return PlaceAt(parent.entity(), picture, Vec3(offset, 0), scale, NextOrder());
}

void LandscapeBuilder::Strew(const Scatter& scatter) {
    Entity& entity = Add(std::string(scatter.picture) + " scatter", (scatter.from + scatter.to) / 2.0f);
    auto& renderer = entity.Add<MeshRenderer>();
    renderer.setSharedMaterial(EffectMaterials::Fading());
    renderer.sortingOrder = NextOrder();
    auto& quads = entity.Add<RandomSpriteQuads>();
    quads.sprites = {Picture(scatter.picture)};
    quads.color = scatter.colors;
    quads.numQuads = scatter.count;
    quads.sizeMin = scatter.width.min;
    quads.sizeMax = scatter.width.max;
    quads.rotationMin = -scatter.turn;
    quads.rotationMax = scatter.turn;
    quads.area = {(scatter.to - scatter.from) * Sheet::spread(), 1};
    // Half of an even share of the width: 14 pictures over 540 keep about 19 apart, before the
    // spread. The count must not be zero.
    quads.minDistance.x = quads.area.x / static_cast<float>(2 * scatter.count);
    quads.randomSeed = renderer.sortingOrder;
}

ParticleSystem& LandscapeBuilder::Particles(std::string_view picture, Vec2 from, Vec2 to) {
    auto& particles = Add(std::string(picture) + " particles", (from + to) / 2.0f).Add<ParticleSystem>();
    particles.sprites = {Picture(picture)};
    particles.area = {(to - from) * Sheet::spread(), 0};
    particles.prewarm = true;
    particles.seed = particles.sortingOrder = NextOrder();
    return particles;
}

HillGenerator& LandscapeBuilder::Hill(const HillShape& shape) {
    // Sets aside the orders for `BehindHill`. If the next order is 4, props behind take 4 and up,
    // the hill takes 104 and what follows starts at 105.
    _orderBehindHill = std::exchange(_order, _order + kOrdersBehindHill);
    HillGenerator& hill = MakeHill(_layer->AddChild("Hill"), shape, NextOrder());
    _hill = &hill;
    return hill;
}

// Takes the height of the nearest spline sample, without interpolating, and keeps the x it was
// given; beyond the ends that is the height of the last sample. The headroom that `MakeHill` added
// is taken off again. Needs a hill in place.
Vec3 LandscapeBuilder::CrestAt(float worldX) const {
    const std::vector<Vec3>& top = _hill->spline.samples();
    const Vec3 nearest = std::ranges::min(top, {}, [worldX](Vec3 sample) { return std::abs(sample.x - worldX); });
    return {worldX, _hill->entity().localPosition().y + nearest.y - kHillHeadroom, 0};
}

Prop LandscapeBuilder::OnHill(std::string_view picture, float x, float scale, float below) {
    return PlaceAt(*_layer, picture, CrestAt(Sheet::ToWorld({x, 0}).x) + kDown * below, scale, NextOrder());
}

Prop LandscapeBuilder::BehindHill(std::string_view picture, float x, float scale, float below) {
    return PlaceAt(*_layer, picture, CrestAt(Sheet::ToWorld({x, 0}).x) + kDown * below, scale, _orderBehindHill++);
}

void LandscapeBuilder::Grass(Color color, float scale, float fromX, float toX) {
    RandomGenerator random(_order);
    const float step = kGrassSpacing * scale;
    // Starts a step before the range and may run up to a step past it, so that the grass leaves no
    // gap at the edges. The scale must be above zero, or x would never advance.
    for (float x = Sheet::ToWorld({fromX, 0}).x - step; x < Sheet::ToWorld({toX, 0}).x + step; x += step) {
        // Measured over 72 units whatever the scale, so blades follow the lie of the hill and not
        // its small bumps.
        const Vec3 slope = CrestAt(x + kGrassSpacing) - CrestAt(x - kGrassSpacing);
        PlaceAt(*_layer, "grass", CrestAt(x) + kDown * (1 + 2 * scale), scale, NextOrder())
            .Tinted(color)
            .Stretched(random.Int(0, 3) == 0 ? -1 : 1, random.Float(0.65f, 1.15f))
            .Turned(glm::degrees(std::atan2(slope.y, slope.x)));
    }
}

Prop LandscapeBuilder::TreeWithSwing(float x, float scale, float swingSide, float swingDegrees) {
    constexpr Vec2 kSwingBranch{62, 92};
    // The negative depth lifts the tree 1 above the crest. The hill is still drawn over it, but
    // the swing, being attached, is drawn over the hill.
    const Prop tree = BehindHill("tree", x, scale, -1);
    Attach(tree, "swing", kSwingBranch * Vec2(swingSide, 1)).Swaying(swingDegrees, 3.4f);
    return tree;
}

void LandscapeBuilder::CornerPlants(std::string_view tall, std::string_view low) {
    Place(tall, {-2, 935}).Swaying(1.5f, 6.1f);
    Place(low, {30, 935}).Swaying(2, 4.7f);
    Place(tall, {544, 935}, 1.05f).Mirrored().Swaying(-1.5f, 6.9f);
    Place(low, {507, 935}, 0.96f).Mirrored().Swaying(-2, 5.3f);
}

void LandscapeBuilder::NearBank() {
    const Color bank = Lerp(_palette.hills[3], _palette.hills[4], 0.55f);
    Layer("Near bank", LayerDistance::kNearBank);
    Hill({.crest = {{0, 838}, {120, 868}, {300, 884}, {440, 862}, {540, 832}},
          .foot = 945,
          .top = bank,
          .bottom = Lerp(bank, _palette.hills[4], 0.6f),
          .rim = bank});
    Grass(bank, 0.6f);
    OnHill("stones", 350, 1, 22);
}

void LandscapeBuilder::Foreground() {
    // One colour for top, bottom and rim makes a flat silhouette. It goes into the layer that the
    // caller has opened.
    const Color dark = _palette.hills.back();
    Hill({.crest = {{0, 882}, {130, 918}, {300, 936}, {430, 916}, {540, 878}},
          .foot = Sheet::kSize.y + Sheet::kBleed,
          .top = dark,
          .bottom = dark,
          .rim = dark,
          .hem = 160});
    Grass(dark, 1);
}

}  // namespace marivole
