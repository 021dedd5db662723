/*
 * Draws small scenes of coloured boxes and sprites, reads the pixels back and checks them against
 * colours worked out by hand. A test adds cameras and boxes, calls Shoot for a frame, then changes
 * the scene through the references it kept and shoots again. The later tests take a frame drawn
 * with a shortcut, have the same scene drawn in full and compare the two byte for byte. Where
 * partial repainting is measured, a first Shoot has to come before the change, as the frame to
 * compare with.
 */
#include "support/drawing_test.h"

#include "host/files/resources.h"
#include "host/graphics/render_backend.h"
#include "host/graphics/renderer.h"
#include "host/input/screen.h"
#include "host/scene/scene.h"
#include "support/scoped_variable.h"

namespace marivole {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Takes x, y, width and height, and puts the entity at the middle. A later setPosition therefore
// moves the box's centre: {0, 0, 40, 40} moved to (100, 100) covers 80 to 120 both ways.
MeshRenderer& AddBox(Rect rect, Color color) {
    Entity& entity = Entity::Create("Box");
    entity.setPosition(Vec3(rect.center(), 0));
    MeshRenderer& renderer = entity.Add<MeshRenderer>();
    renderer.mesh = Mesh::Quad(rect.size());
    renderer.setTint(color);
    return renderer;
}

// The two clips overlap at x 40 to 60 and y 0 to 60, and just that part of the mesh may be
// painted.
struct ClippedBox : MeshRenderer {
    void Draw(DrawList& list) const override {
        list.PushClip({0, 0, 60, 60});
        list.PushClip({40, 0, 60, 100});
        MeshRenderer::Draw(list);
        // One pop for each push, or the clips would still cut off what is drawn after this box.
        list.PopClip();
        list.PopClip();
    }
};

using Drawing = DrawingTest;

// The pixel at (10, 10) lies under both boxes throughout, so its colour tells which was drawn
// last. With order and distance equal, the box created later wins.
TEST_F(Drawing, GoesBySortingOrderThenDistanceThenCreation) {
    AddPixelCamera();
    MeshRenderer& first = AddBox({0, 0, 20, 20}, kRed);
    MeshRenderer& second = AddBox({0, 0, 20, 20}, kGreen);
    EXPECT_EQ(Shoot().ColorAt(10, 10), kGreen);

    first.entity().setPosition({10, 10, -1});
    // A negative x scale turns the quad's back to the camera, so red would vanish here if back
    // faces were culled.
    first.entity().setLocalScale({-1, 1, 1});
    EXPECT_EQ(Shoot().ColorAt(10, 10), kRed) << "nearer, and showing its back";

    second.sortingOrder = 1;
    EXPECT_EQ(Shoot().ColorAt(10, 10), kGreen);

    second.entity().Destroy();
    EXPECT_EQ(Shoot().ColorAt(10, 10), kRed);
}

TEST_F(Drawing, CamerasDrawByDepthWithTheirOwnLayersViewportsAndClearing) {
    // Created first, but drawn after the blue camera for its greater depth. Its own red must not
    // show, since it clears nothing.
    Camera& overlay = AddPixelCamera(kRed);
    overlay.depth = 1;
    overlay.clear = Camera::Clear::Nothing;
    overlay.layers = Layers::Mask("Overlay");
    AddPixelCamera(kBlue).layers = ~overlay.layers;
    Camera& inset = AddPixelCamera(kWhite);
    inset.depth = 2;
    inset.layers = 0;
    inset.viewport = {0.5f, 0.5f, 0.5f, 0.5f};

    AddBox({0, 0, 20, 20}, kGreen).entity().layer = Layers::Named("Overlay");
    // Order 9 would put red over green within one camera, but green belongs to a camera that draws
    // later and stays on top.
    AddBox({0, 0, 40, 20}, kRed).sortingOrder = 9;

    const Pixels shot = Shoot();
    EXPECT_EQ(shot.ColorAt(10, 10), kGreen);
    EXPECT_EQ(shot.ColorAt(30, 10), kRed);
    // The inset starts at half of the 540 pixel width, so column 269 is still blue and 270 is the
    // first white one.
    EXPECT_EQ(shot.ColorAt(269, 480), kBlue);
    EXPECT_EQ(shot.ColorAt(270, 480), kWhite);
}

TEST_F(Drawing, ATranslucentPictureLooksTheSameThroughARenderTexture) {
    Camera& offscreen = AddPixelCamera(kGreen.WithAlpha(0));
    offscreen.target = Texture::CreateTarget(Screen::width, Screen::height);
    offscreen.layers = Layers::Mask("Game");
    AddBox({0, 0, 20, 20}, kRed.WithAlpha(0.5f)).entity().layer = Layers::Named("Game");

    AddPixelCamera(kBlue).layers = ~offscreen.layers;
    AddBox(Rect::Between(Vec2(0), Screen::size()), kWhite).ownMaterial()->setMainTexture(offscreen.target);

    const Pixels shot = Shoot();
    // Half red over blue gives 0.5 of each. Were the alpha applied again when the texture is
    // shown, red would drop to 0.25; a trace of green would come from the transparent clear
    // colour.
    EXPECT_TRUE(Near(shot.ColorAt(10, 10), {0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(shot.ColorAt(10, 30), kBlue);
}

TEST_F(Drawing, BlendModes) {
    AddPixelCamera({0.5f, 0.5f, 0.5f, 1});
    const MaterialPtr material = AddBox({0, 0, 20, 20}, kRed.WithAlpha(0.5f)).ownMaterial();
    // On 0.5 grey, half-transparent red gives 0.5 * 1 + 0.5 * 0.5 = 0.75 in red for Alpha, and 0.5
    // + 0.5 = 1 for Additive. Multiply fades red halfway to white, (1, 0.5, 0.5), and scales the
    // grey by that.
    for (const auto& [blend, expected] : {std::pair{Blend::Alpha, Color{0.75f, 0.25f, 0.25f}},
                                          {Blend::Additive, {1, 0.5f, 0.5f}},
                                          {Blend::Multiply, {0.5f, 0.25f, 0.25f}}}) {
        material->blend = blend;
        EXPECT_TRUE(Near(Shoot().ColorAt(10, 10), expected));
    }
}

TEST_F(Drawing, TexturesFollowTheirUpdatesAndPlacement) {
    AddPixelCamera();
    // One texel wide and two high, lower row first: opaque red, then green at alpha 128. On a box
    // 20 high each row takes 10 pixels, so y 5 shows red and y 15 green at half strength over
    // black.
    const TexturePtr texture = Texture::Create(1, 2, std::to_array<std::uint8_t>({255, 0, 0, 255, 0, 255, 0, 128}));
    // Linear filtering would mix a little of the other row into these pixels and spoil the exact
    // comparisons.
    texture->filter = TextureFilter::Point;
    const MaterialPtr material = AddBox({0, 0, 20, 20}, kWhite).ownMaterial();
    material->setMainTexture(texture);
    EXPECT_EQ(Shoot().ColorAt(10, 5), kRed);
    EXPECT_TRUE(Near(Shoot().ColorAt(10, 15), {0, 0.5f, 0}));

    // Turns the upper row blue. The offset then moves the picture by one row: y 5 reads the upper
    // row, while y 15 runs past the top and wraps round to the red one.
    texture->Update(0, 1, 1, 1, std::to_array<std::uint8_t>({0, 0, 255, 255}));
    texture->wrap = TextureWrap::Repeat;
    material->textureOffset = {0, 0.5f};
    EXPECT_EQ(Shoot().ColorAt(10, 5), kBlue);
    EXPECT_EQ(Shoot().ColorAt(10, 15), kRed);

    texture->Update(0, 2, 1, 1, std::to_array<std::uint8_t>({0, 0, 0, 0}));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Drawing, SlantedEdgesAreSmoothAndInnerOnesInvisible) {
    AddPixelCamera();
    // Turned about its centre at (100, 100). The area scanned below takes in the lower edge and
    // much of the inside, but none of the other three sides.
    AddBox({50, 50, 100, 100}, kWhite.WithAlpha(0.5f)).entity().setRotation(AngleAxis(10, kForward));

    const Pixels shot = Shoot();
    int partlyCovered = 0;
    for (int x = 70; x < 130; ++x) {
        for (int y = 30; y < 130; ++y) {
            const float shade = shot.ColorAt(x, y).r;
            partlyCovered += shade > 0.05f && shade < 0.45f;
            // The inside has a shade of 0.5. Pixels painted twice along an inner edge would reach
            // 0.5 + 0.5 * 0.5 = 0.75.
            ASSERT_LT(shade, 0.51f);
        }
    }
    // Each of the 60 columns crosses the lower edge once, and a smoothed edge leaves about one
    // partly covered pixel in each.
    EXPECT_GT(partlyCovered, 40);
}

TEST_F(Drawing, NestedClipsIntersect) {
    AddPixelCamera();
    Entity::Create("Clipped").Add<ClippedBox>().mesh = Mesh::Quad(Vec2(400));
    AddBox({100, 100, 20, 20}, kRed);

    const Pixels shot = Shoot();
    // The corner of the overlap, in its first column and last row. The three points that follow
    // lie just outside its left, right and upper side.
    EXPECT_EQ(shot.ColorAt(40, 59), kWhite);
    for (const auto& [x, y] : {std::pair{39, 30}, {60, 30}, {50, 60}}) EXPECT_EQ(shot.ColorAt(x, y), kBlack);
    EXPECT_EQ(shot.ColorAt(110, 110), kRed);
}

TEST_F(Drawing, EachMaterialFeedsItsOwnValuesToASharedShader) {
    ResourceOverlay resources;
    // An overlay serves one text as both the vertex and the fragment file.
    resources.Add("Shaders/probe",
                  "uniform float _Red; uniform sampler2D _Other; vec3 Displace(vec3 world) { return world; }"
                  "vec4 Shade() { return vec4(_Red, texture(_Other, vUv).g, 0.0, 1.0); }");
    AddPixelCamera();
    const MaterialPtr full = Material::Create("probe");
    full->SetFloat("_Red", 1);
    full->SetTexture("_Other", Texture::Create(1, 1));
    AddBox({0, 0, 20, 20}, kWhite).setSharedMaterial(full);
    // Sets neither value, so it must come out without the red of the material before it, and its
    // unset sampler has to read as full green.
    AddBox({20, 0, 20, 20}, kWhite).setSharedMaterial(Material::Create("probe"));
    AddBox({40, 0, 20, 20}, kWhite).setSharedMaterial(Material::Create("missing"));

    // Two frames are drawn, yet the missing shader may be reported just once.
    Shoot();
    const Pixels shot = Shoot();
    EXPECT_EQ(shot.ColorAt(10, 10), kRed);
    EXPECT_EQ(shot.ColorAt(30, 10), kGreen);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"There is no shader missing"});
}

TEST_F(Drawing, EveryShaderCompiles) {
    const TexturePtr texture = Texture::Create(1, 1);
    for (const auto& file : std::filesystem::directory_iterator(Resources::Root() / "Shaders")) {
        if (file.path().extension() != ".frag") continue;
        Blit(texture, nullptr, Material(file.path().stem().string()));
    }
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

TEST_F(Drawing, TheBlurSpreadsAcrossInOnePassAndUpwardsInTheOther) {
    const TexturePtr picture = Texture::CreateTarget(32, 32);
    // A single white texel in an otherwise empty picture, so the alpha read back later shows the
    // blur's own weights.
    picture->Update(16, 16, 1, 1, std::to_array<std::uint8_t>({255, 255, 255, 255}));
    const TexturePtr scratch = Texture::Temporary(32, 32);
    // Works on a copy, so the texel size is not left behind in the material that Find gives out.
    const MaterialPtr blur = Material::Find("Materials/GaussianBlur")->Copy();
    blur->SetVector("_TexelSize", {1 / 32.0f, 1 / 32.0f, 0, 0});

    Blit(picture, scratch, *blur, 0);
    const Pixels across = RenderBackend::current().ReadPixels(scratch.get());
    float total = 0;
    for (int x = 0; x < 32; ++x) total += across.ColorAt(x, 16).a;
    // Weights that did not add up to 1 would brighten or darken a picture. The tolerance covers
    // the rounding of the texels to bytes.
    EXPECT_NEAR(total, 1, 0.03);
    EXPECT_GT(across.ColorAt(19, 16).a, 0);
    EXPECT_EQ(across.ColorAt(16, 17).a, 0);

    // Writes over the first pass's source. Its centre was 1 and must fall below 0.05, so the blit
    // has to replace the old content and not blend over it.
    Blit(scratch, picture, *blur, 1);
    const Pixels both = RenderBackend::current().ReadPixels(picture.get());
    EXPECT_GT(both.ColorAt(16, 19).a, 0);
    EXPECT_LT(both.ColorAt(16, 16).a, 0.05);
}

// A large, lopsided drawing: trimming, the outline, the pivot and the way up all have to be right.
TEST_F(Drawing, ASpriteShowsItsWholePictureAroundItsPivot) {
    const Sprite& sprite = *Sprite::Load("Sprites/denial/tree");
    const Pixels picture = sprite.ReadPixels();
    // Picture pixels per unit of the sprite, so that one picture pixel falls on one target pixel.
    const Vec2 scale = Vec2(picture.width, picture.height) / sprite.bounds.size();
    Camera& camera = AddPixelCamera(kClear);
    camera.target = Texture::CreateTarget(Screen::width, Screen::height);
    Entity& entity = Entity::Create("Tree");
    entity.Add<SpriteRenderer>().sprite = &sprite;
    entity.setLocalScale(Vec3(scale, 1));
    // Puts the lower left corner of the bounds at (0, 0). With that corner at -1 from the pivot
    // and a scale of 100, the entity goes to 100.
    entity.setPosition(Vec3(-sprite.bounds.min() * scale, 0));

    camera.Render();
    const Pixels shot = RenderBackend::current().ReadPixels(camera.target.get());
    float covered = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < std::min(picture.width, shot.width); ++x) {
            ASSERT_NEAR(shot.ColorAt(x, y).a, picture.ColorAt(x, y).a, 0.03) << x << ", " << y;
            covered += shot.ColorAt(x, y).a;
        }
    }
    // Two blank pictures would agree as well, so a fair amount of the tree has to be there.
    EXPECT_GT(covered, 1000);
}

}  // namespace
}  // namespace marivole

namespace marivole {
namespace {

TEST_F(Drawing, RepaintsOnlyWhatChangedAndStillGivesTheWholePicture) {
    const ScopedVariable partly("MARIVOLE_FULL_REDRAW", nullptr);
    Camera& camera = AddPixelCamera(kBlue);
    MeshRenderer& red = AddBox({0, 0, 40, 40}, kRed.WithAlpha(0.5f));
    MeshRenderer& green = AddBox({0, 0, 40, 40}, kGreen);
    red.entity().setPosition({100, 100, 0});
    // Spans 100 to 140 where red spans 80 to 120, so a change to one box also touches pixels of
    // the other.
    green.entity().setPosition({120, 120, 0});
    const TexturePtr picture = Texture::CreateTarget(8, 8);
    Blit(nullptr, picture, Material("sprite"));
    MeshRenderer& pictured = AddBox({0, 0, 40, 40}, kWhite);
    pictured.entity().setPosition({300, 300, 0});
    pictured.ownMaterial()->setMainTexture(picture);

    // The cases run in order on one scene and build on each other. Red is destroyed in the last
    // but one, so a case that uses it has to come earlier.
    const struct {
        const char* change;
        std::function<void()> make;
        // Upper bound for the repainted share of the screen, where 0 means that nothing may be
        // repainted. A 40 by 40 box is 1600 of 540 * 960 pixels, about 0.003, so 0.02 leaves room
        // for whole tiles and for an old and a new place.
        float most;
    } cases[] = {
        {"nothing", [] {}, 0},
        {"a move",
         [&] {
             red.entity().setPosition({110, 100, 0});
         },
         0.02f},
        {"a tint", [&] { green.setTint(kWhite); }, 0.02f},
        {"a sorting order", [&] { red.sortingOrder = 1; }, 0.02f},
        {"a render texture", [&] { Blit(nullptr, picture, Material("saturation")); }, 0.02f},
        {"an object switched off", [&] { green.entity().setActive(false); }, 0.02f},
        {"an object destroyed", [&] { red.entity().Destroy(); }, 0.02f},
        {"a camera's move", [&] { camera.entity().setPosition(camera.entity().position() + kUp); }, 1},
    };
    Shoot();
    for (const auto& [change, make, most] : cases) {
        make();
        const Pixels repainted = Shoot();
        const float share = RenderBackend::current().repaintedShare();
        EXPECT_LE(share, most) << change;
        // Catches a repaint without cause as well as a change that went unnoticed.
        EXPECT_EQ(share > 0, most > 0) << change;
        ASSERT_TRUE(RenderBackend::current().RedrawLastFrameWhole());
        EXPECT_EQ(RenderBackend::current().ReadPixels(nullptr).bytes, repainted.bytes) << change;
    }
}

// Scattered like the grass and leaves of a level, small changes far apart cost no more than their own tiles.
TEST_F(Drawing, RepaintsManySmallChangesFarApartByTheirTilesAlone) {
    const ScopedVariable partly("MARIVOLE_FULL_REDRAW", nullptr);
    AddPixelCamera(kBlue);
    constexpr float kSide = 12;
    std::vector<MeshRenderer*> boxes;
    for (const Vec2 place : {Vec2(0.1f, 0.1f), Vec2(0.9f, 0.1f), Vec2(0.5f, 0.3f), Vec2(0.1f, 0.5f), Vec2(0.9f, 0.5f),
                             Vec2(0.5f, 0.7f), Vec2(0.1f, 0.9f), Vec2(0.9f, 0.9f)}) {
        boxes.push_back(&AddBox(Rect::Between(Vec2(0), Vec2(kSide)), kRed));
        boxes.back()->entity().setPosition(Vec3(place * Screen::size(), 0));
    }
    Shoot();
    // The changes all fall in one frame. A single rectangle around them would reach from 0.1 to
    // 0.9 both ways, about 0.64 of the screen.
    for (MeshRenderer* box : boxes) box->setTint(kGreen);
    const Pixels repainted = Shoot();

    // Each box and its smoothed edge lie within two tiles square.
    const float tiles = static_cast<float>(boxes.size() * 4 * Damage::kTile * Damage::kTile);
    EXPECT_GT(RenderBackend::current().repaintedShare(), 0);
    EXPECT_LE(RenderBackend::current().repaintedShare(), tiles / (Screen::size().x * Screen::size().y));
    ASSERT_TRUE(RenderBackend::current().RedrawLastFrameWhole());
    EXPECT_EQ(RenderBackend::current().ReadPixels(nullptr).bytes, repainted.bytes);
}

// The play screen shows the world's picture texel for pixel, so a change in it is repainted on the screen in the same
// tiles and no more.
TEST_F(Drawing, APictureShownTexelForPixelRepaintsTheScreenOnlyWhereItChanged) {
    const ScopedVariable partly("MARIVOLE_FULL_REDRAW", nullptr);
    Camera& offscreen = AddPixelCamera(kGreen);
    // As large as the screen and point filtered, so a texel is shown by one pixel and a changed
    // tile keeps its place on the screen.
    offscreen.target = Texture::CreateTarget(Screen::width, Screen::height, TextureFilter::Point);
    offscreen.layers = Layers::Mask("Game");
    MeshRenderer& box = AddBox({0, 0, 12, 12}, kRed);
    box.entity().layer = Layers::Named("Game");
    box.entity().setPosition({40, 40, 0});
    AddPixelCamera(kBlue).layers = ~offscreen.layers;
    AddBox(Rect::Between(Vec2(0), Screen::size()), kWhite).ownMaterial()->setMainTexture(offscreen.target);
    Shoot();
    box.setTint(kWhite);
    const Pixels repainted = Shoot();

    const float tiles = 4.0f * Damage::kTile * Damage::kTile;
    EXPECT_GT(RenderBackend::current().repaintedShare(), 0);
    EXPECT_LE(RenderBackend::current().repaintedShare(), tiles / (Screen::size().x * Screen::size().y));
    ASSERT_TRUE(RenderBackend::current().RedrawLastFrameWhole());
    EXPECT_EQ(RenderBackend::current().ReadPixels(nullptr).bytes, repainted.bytes);
}

// A pass that a later one wholly covers with colour of its own is left out, and the picture stays what drawing it
// gives.
TEST_F(Drawing, LeavesOutWhatALaterPassWhollyCovers) {
    // With frames drawn in full, a pass is left out for being covered and not for being unchanged.
    const ScopedVariable whole("MARIVOLE_FULL_REDRAW", "1");
    const Rect screen = Rect::Between(Vec2(0), Screen::size());
    // Erases a hole in the picture and shows that picture on the cover. What lies below is seen
    // through the hole, although the target was cleared opaque.
    const auto showWithAHole = [](MeshRenderer& cover, Camera& pictured) {
        cover.ownMaterial()->setMainTexture(pictured.target);
        MeshRenderer& eraser = AddBox({0, 0, 20, 20}, kWhite);
        eraser.entity().layer = Layers::Named("Game");
        eraser.entity().setPosition({50, 50, 0});
        eraser.ownMaterial()->blend = Blend::Erase;
    };
    const struct {
        const char* cover;
        std::function<void(MeshRenderer& cover, Camera& pictured)> make;
        bool hides;
    } cases[] = {
        {"plain and opaque", [](MeshRenderer&, Camera&) {}, true},
        {"drawn without blending",
         [](MeshRenderer& cover, Camera&) {
             cover.setTint(kWhite.WithAlpha(0.5f));
             // Opaque blending writes over what is there whatever the alpha, so a half-transparent
             // cover still hides it.
             cover.ownMaterial()->blend = Blend::Opaque;
         },
         true},
        {"a little translucent", [](MeshRenderer& cover, Camera&) { cover.setTint(kWhite.WithAlpha(0.99f)); }, false},
        {"short of the edge",
         [](MeshRenderer& cover, Camera&) { cover.entity().setPosition(cover.entity().position() + Vec3(2, 0, 0)); },
         false},
        {"turned a little",
         [](MeshRenderer& cover, Camera&) { cover.entity().setRotation(glm::angleAxis(0.01f, Vec3(0, 0, 1))); }, false},
        {"a picture cleared opaque",
         [](MeshRenderer& cover, Camera& pictured) { cover.ownMaterial()->setMainTexture(pictured.target); }, true},
        {"a picture with a hole erased in it", showWithAHole, false},
        {"a picture with a hole, cleared opaque only once shown",
         [&](MeshRenderer& cover, Camera& pictured) {
             showWithAHole(cover, pictured);
             // Clears the shown target opaque again, but at depth 2, after the cover was drawn at
             // depth 1. What counts is the state of the picture when it is shown, not at the end
             // of the frame.
             Camera& later = AddPixelCamera(kBlack);
             later.target = pictured.target;
             later.layers = 0;
             later.depth = 2;
         },
         false},
    };
    for (const auto& [name, make, hides] : cases) {
        SCOPED_TRACE(name);
        Camera& pictured = AddPixelCamera(kBlack);
        pictured.target = Texture::CreateTarget(Screen::width, Screen::height);
        pictured.layers = Layers::Mask("Game");
        // Goes before the cameras that draw to the screen, so the picture is finished when the
        // cover shows it.
        pictured.depth = -1;
        MeshRenderer& inPicture = AddBox({0, 0, 30, 30}, kGreen);
        inPicture.entity().layer = Layers::Named("Game");
        inPicture.entity().setPosition({60, 60, 0});
        Camera& below = AddPixelCamera(kBlue);
        below.layers = Layers::Mask("Default");
        AddBox({0, 0, 40, 40}, kRed).entity().setPosition({100, 100, 0});
        Camera& above = AddPixelCamera();
        above.depth = 1;
        above.clear = Camera::Clear::Nothing;
        above.layers = Layers::Mask("Overlay");
        MeshRenderer& cover = AddBox(screen, kWhite);
        cover.entity().layer = Layers::Named("Overlay");
        cover.entity().setPosition(Vec3(screen.center(), 0));
        make(cover, pictured);

        // Draws the scene with its hidden passes first and without them next. hiddenPasses has to
        // be read after the second shot, and the flag ends up true again for whatever runs later.
        RenderBackend::leavesOutHidden = false;
        const Pixels drawn = Shoot();
        RenderBackend::leavesOutHidden = true;
        EXPECT_EQ(Shoot().bytes, drawn.bytes);
        EXPECT_EQ(RenderBackend::current().hiddenPasses() > 0, hides);
        // The next case builds its own cameras and boxes, and leftovers would be drawn along with
        // them.
        for (Entity* root : Scene::roots()) root->Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace marivole
