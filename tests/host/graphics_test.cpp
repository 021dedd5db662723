/*
 * Steps small scenes and checks what cameras, renderers, textures, gradients and particle systems
 * report about themselves, with expected values that follow from the numbers set in each test.
 * Screen::width, Texture::decodeAhead and Random::generator are static, so touching them reaches
 * beyond the object under test.
 */
#include "host/engine.h"
#include "host/files/resources.h"
#include "host/graphics/camera.h"
#include "host/graphics/particle_system.h"
#include "host/graphics/render_backend.h"
#include "host/graphics/texture.h"
#include "host/input/screen.h"
#include "support/host_test.h"

namespace marivole {
namespace {

// Notes both kinds of notice in one list, so their order is checked as well.
struct Witness : Component, CameraListener, DrawListener {
    std::vector<std::string> notices;

    void OnBeforeRender(Camera& camera) override { notices.push_back("render " + camera.entity().name); }
    void OnBeforeDrawn(Camera& camera) override { notices.push_back("drawn by " + camera.entity().name); }
};

using Graphics = HostTest;

TEST_F(Graphics, NoticesAreGivenWithOrWithoutPixels) {
    // Draws no layers and carries no Witness, so its name must not turn up in the notices.
    Entity::Create("Blind").Add<Camera>().layers = 0;
    Entity& eye = Entity::Create("Eye");
    eye.Add<Camera>();
    // Has no mesh, yet counts as drawn while it is enabled.
    MeshRenderer& empty = eye.Add<MeshRenderer>();
    Witness& witness = eye.Add<Witness>();

    for (const Engine::Picture picture : {Engine::Picture::Draw, Engine::Picture::Skip}) {
        Engine::Step(picture);
        EXPECT_EQ(std::exchange(witness.notices, {}), (std::vector<std::string>{"render Eye", "drawn by Eye"}));
    }
    empty.setEnabled(false);
    RunFrames();
    EXPECT_EQ(witness.notices, std::vector<std::string>{"render Eye"});
}

TEST_F(Graphics, TintedSpritesOfOneAtlasShareADrawCall) {
    Entity::Create("Camera").Add<Camera>();
    for (int i = 0; i < 20; ++i) {
        SpriteRenderer& renderer = Entity::Create("Sprite").Add<SpriteRenderer>();
        // Two sprites alternate and each has a tint of its own; neither may split the batch.
        renderer.sprite = Sprite::Load(i % 2 ? "Sprites/ui/star" : "Sprites/ui/icons/gear");
        renderer.ownMaterial()->setColor(Color::Hex(i));
    }
    Engine::Step();
    EXPECT_EQ(RenderBackend::current().drawCalls(), 1);
}

TEST_F(Graphics, SpritesKeepTheirSizeButGrowFinerOnAWideScreen) {
    const Sprite& coarse = *Sprite::Load("Sprites/ui/star");
    Screen::width = 1080;
    const Sprite& fine = *Sprite::Load("Sprites/ui/star");
    // Twice the screen width gives twice the pixels within the same bounds.
    EXPECT_EQ(fine.bounds, coarse.bounds);
    EXPECT_NEAR(fine.ReadPixels().width, 2 * coarse.ReadPixels().width, 1);

    for (const char* name : {"", "Sprites/", "Sprites/ui", "Sprites/ui/none", "Sprites/../Sprites/ui/star"}) {
        EXPECT_EQ(Sprite::Find(name), nullptr) << name;
    }
}

TEST_F(Graphics, ViewportPointsMapToTheWorldAndBack) {
    Camera& camera = Entity::Create("Camera").Add<Camera>();
    camera.entity().setPosition({0, 100, 0});
    // Looks straight down, with z running up the screen. Half the height is 16 and the aspect 9 to
    // 16, so half the width is 9 and the upper right corner lies at (9, 0, 16).
    camera.entity().setRotation(FromEuler({90, 0, 0}));
    camera.orthographicSize = 16;
    camera.fieldOfView = 90;
    EXPECT_TRUE(Near(camera.ViewportToWorld({1, 1, 100}), {9, 0, 16}));
    EXPECT_TRUE(Near(camera.WorldToViewport({-9, 20, 0}), {0, 0.5f, 80}));

    // At 90 degrees half the height equals the distance: 32 below the camera it is 32, half the
    // width is 18, and y is 100 - 32 = 68.
    camera.orthographic = false;
    EXPECT_TRUE(Near(camera.ViewportToWorld({1, 0, 32}), {18, 68, -32}));
    EXPECT_TRUE(Near(camera.WorldToViewport({18, 68, -32}), {1, 0, 32}));
}

TEST_F(Graphics, ACopyOfARendererDoesNotTintItsOriginal) {
    MeshRenderer& original = Entity::Create("Original").Add<MeshRenderer>();
    original.setTint(kBlack);
    Entity::Instantiate(original.entity()).Get<MeshRenderer>()->setTint(kClear);
    EXPECT_EQ(original.tint(), kBlack);
    EXPECT_EQ(Material::Default()->color(), kWhite);
}

TEST_F(Graphics, AMaterialReadsBackAColourByItsPropertysName) {
    const MaterialPtr material = Material::Create();
    const ShaderProperty glow("_GlowColor");
    material->SetColor(glow, {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(material->GetColor("_GlowColor"), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(material->GetColor("_Missing"), kClear);
    EXPECT_EQ(glow.name(), "_GlowColor");
    EXPECT_EQ(ShaderProperty(glow.name()), glow);
}

TEST_F(Graphics, AMeshIsBoundedWhereItsEntityPutsItAndAnyOtherRendererAtItsPoint) {
    Entity& block = Entity::Create("Block");
    block.setPosition({10, 0, 0});
    block.setLocalScale(Vec3(2));
    auto& mesh = block.Add<MeshRenderer>();
    mesh.mesh.vertices = {{-1, 0, 0}, {1, 1, 0}};
    // Scaled by 2, the vertices span -2 to 2 in x and 0 to 2 in y; moved by 10, x runs from 8 to
    // 12.
    const Bounds box = mesh.bounds();
    EXPECT_EQ(box.min(), Vec3(8, 0, 0));
    EXPECT_EQ(box.max(), Vec3(12, 2, 0));
    const Bounds point = block.AddChild("Dust").Add<ParticleSystem>().bounds();
    EXPECT_EQ(point.center, Vec3(10, 0, 0));
    EXPECT_EQ(point.size(), Vec3(0));
}

TEST_F(Graphics, ATemporaryTextureIsReusedOnlyOnceItIsFree) {
    TexturePtr first = Texture::Temporary(8, 8);
    // Just the address is kept, since a second TexturePtr would keep the texture from being free.
    const Texture* address = first.get();
    const TexturePtr second = Texture::Temporary(8, 8);
    EXPECT_NE(second, first);
    first.reset();
    EXPECT_EQ(Texture::Temporary(8, 8).get(), address);
}

TEST_F(Graphics, APictureDecodedAheadIsTheSameAndOnlyItsFirstLoadIsSpared) {
    constexpr std::string_view kPage = "Sprites/title/540/0";
    const Pixels expected = Pixels::DecodePng(Resources::LoadBytes(kPage, ".png").value()).value();
    const auto page = [&expected, kPage](bool ahead) {
        // Set for this one texture and put back at once, so that others are decoded on demand.
        Texture::decodeAhead = ahead;
        TexturePtr texture = Texture::FromResource(std::string(kPage), expected.width, expected.height);
        Texture::decodeAhead = false;
        return texture;
    };
    const TexturePtr ahead = page(true);
    const TexturePtr onDemand = page(false);

    // Once the file is gone, only the pixels already on their way are left.
    ResourceOverlay resources;
    resources.Hide(std::string(kPage));
    EXPECT_EQ(ahead->LoadPixels().bytes, expected.bytes);
    // The pixels decoded ahead are handed out once. A second call needs the file, which is hidden
    // by now, and logs an error; the texture loaded on demand does the same, hence two errors.
    EXPECT_NE(ahead->LoadPixels().bytes, expected.bytes);
    EXPECT_NE(onDemand->LoadPixels().bytes, expected.bytes);
    EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(Graphics, GradientsBlendBetweenKeysAndHoldBeyondThem) {
    // Two keys at 0.75 make a sudden step, and the later one holds from there on. At 0.5, halfway
    // from 0.25 to 0.75, clear and white mix evenly.
    const Gradient gradient = {{0.25f, kClear}, {0.75f, kWhite}, {0.75f, kBlack}};
    EXPECT_EQ(gradient.Evaluate(-1), kClear);
    EXPECT_EQ(gradient.Evaluate(0.5f), kWhite * 0.5f);
    EXPECT_EQ(gradient.Evaluate(0.75f), kBlack);
    EXPECT_EQ(Gradient::Through({kBlack, kClear, kWhite}).Evaluate(0.75f), kWhite * 0.5f);
}

TEST_F(Graphics, ParticlesComeAtTheirRateUpToTheLimitAndOutliveAStop) {
    ParticleSystem& system = Entity::Create("Particles").Add<ParticleSystem>();
    system.lifetime = {2, 2};
    system.maxParticles = 15;
    // Drawn from a copy, so the shared generator does not move on. The particles must leave it
    // alone too, for the same number to come next after they have run.
    const float nextRandom = RandomGenerator(Random::generator).Float();
    RunSeconds(1.05f);
    EXPECT_EQ(system.particleCount(), 10);
    // At ten a second, 1.95 seconds would bring 19 particles, but the limit holds them at 15.
    RunSeconds(0.9f);
    EXPECT_EQ(system.particleCount(), 15);
    EXPECT_EQ(Random::Float(), nextRandom);

    system.Stop();
    RunSeconds(1);
    EXPECT_GT(system.particleCount(), 0);
    // Two seconds after the stop, even the youngest particle has reached the end of its lifetime.
    RunSeconds(1);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(Graphics, APrewarmedSystemStartsFullUnlessItWasStoppedFirst) {
    ParticleSystem& system = Entity::Create("Particles").Add<ParticleSystem>();
    system.prewarm = true;
    // Copied before the first frame, so the copy has not been filled yet when it is stopped.
    ParticleSystem& stopped = *Entity::Instantiate(system.entity()).Get<ParticleSystem>();
    stopped.Stop();
    RunFrames();
    EXPECT_NEAR(system.particleCount(), 10, 1);
    EXPECT_EQ(stopped.particleCount(), 0);
}

}  // namespace
}  // namespace marivole
