/*
 * Checks the small scenery components that spin, scale, recolour, vary, delay, film or tween an
 * entity. The tests share one pattern: add components, set their fields before time runs, advance
 * the host with RunSeconds or RunFrames, then compare transforms, tints, materials or flags with
 * values worked out by hand. GoogleTest builds a new fixture for each test, so the entity starts
 * out bare. Many checks straddle a moment in time, so changing one duration shifts the
 * expectations after it.
 */
#include <set>

#include "host/graphics/particle_system.h"
#include "scenery/decoration/cycles.h"
#include "scenery/decoration/delays.h"
#include "scenery/decoration/render_object_to_texture.h"
#include "scenery/decoration/variations.h"
#include "scenery/tweens/tween_animation.h"
#include "scenery/tweens/tween_animation_base.h"
#include "scenery/tweens/tween_color.h"
#include "support/host_test.h"

namespace marivole {
namespace {

class DecorationTest : public HostTest {
protected:
    Entity& entity = Entity::Create("Decorated");

    // Degrees about z, read back from the quaternion. Whole turns are lost: three turns of 90 read
    // as 270, but four would read as 0.
    float angle() const { return ToEuler(entity.localRotation()).z; }
};

TEST_F(DecorationTest, CyclesStartOverAfterTheirDuration) {
    auto& renderer = entity.Add<MeshRenderer>();
    entity.Add<ColorMe>().rainbow = Gradient::Through({kBlack, kWhite});
    entity.Add<ScaleMe>();
    auto& turn = entity.Add<RotateMe2>();
    turn.initialAngle = 0;
    turn.finalAngle = 90;
    RunSeconds(0.75f);
    EXPECT_NEAR(renderer.tint().g, 0.5f, 0.01f);
    EXPECT_NEAR(entity.localScale().x, 0.5f, 0.01f);
    EXPECT_NEAR(angle(), 45, 1);
}

TEST_F(DecorationTest, SpinningCountsFramesAndScrollingWraps) {
    auto& renderer = entity.Add<MeshRenderer>();
    entity.Add<RotateMe>().RotationSpeed = 1;
    auto& scroll = entity.Add<UVTranslate>();
    scroll.speed = {0, -10};
    scroll.loopAt = 40;
    // At one degree a frame, 300 degrees in 5 s means 60 frames a second. The texture would scroll
    // by -10 * 5 = -50, and wrapping at 40 leaves -10.
    RunSeconds(5);
    EXPECT_NEAR(angle(), 300, 0.1f);
    EXPECT_NEAR(renderer.sharedMaterial()->textureOffset.y, -10, 0.01f);
}

TEST_F(DecorationTest, VariationsStayWithinTheirChoices) {
    auto& turn = entity.Add<RandomRotation>();
    turn.angle = 100;
    turn.axis = kForward;
    entity.Add<RandomOffset>();
    auto& dress = entity.Add<RandomMaterial>();
    dress.rendererToChange = &entity.Add<MeshRenderer>();
    // Called while the list of materials is still empty, so having nothing to choose from must not
    // fail.
    dress.Set();
    dress.materials = {Material::Create(), Material::Create(), Material::Create()};
    std::set<long> angles;
    std::set<MaterialPtr> materials;
    for (int i = 0; i < 40; ++i) {
        Entity& copy = Entity::Instantiate(entity);
        RunFrames();
        // The remainder folds a rounded 360 back onto 0, so that one orientation cannot enter the
        // set as two angles.
        angles.insert(std::lround(ToEuler(copy.localRotation()).z) % 360);
        materials.insert(copy.Get<Renderer>()->sharedMaterial());
        EXPECT_NEAR(copy.localPosition().y, -0.5f, 0.5f);
    }
    // These are the multiples of 100 below a full turn. The set must match exactly, so forty
    // copies are made to let each choice turn up.
    EXPECT_EQ(angles, (std::set<long>{0, 100, 200, 300}));
    EXPECT_EQ(materials.size(), 3);
}

TEST_F(DecorationTest, ARotationWithoutMultiplesToChooseLeavesItsEntityTurned) {
    const Quat tilted = AngleAxis(30, kForward);
    for (const float angle : {0.0f, -90.0f}) {
        Entity& original = Entity::Create("Original");
        original.Add<RandomRotation>().angle = angle;
        original.setLocalRotation(tilted);
        // No frame runs between the copying and the check, so the rotation must already be right
        // when Instantiate returns.
        const Entity& copy = Entity::Instantiate(original);
        // Compares where a vector ends up rather than the quaternions, because q and -q describe
        // the same rotation.
        EXPECT_TRUE(Near(copy.localRotation() * kRight, tilted * kRight)) << angle;
    }
}

TEST_F(DecorationTest, DelayedThingsWait) {
    auto& reveal = entity.Add<DelayedActivate>();
    reveal.which = &entity.AddChild("Late");
    reveal.delay = 0.5f;
    auto& particles = entity.Add<ParticleSystem>();
    // Otherwise the particles could already be playing at the first check, whatever StartParticles
    // does.
    particles.playOnStart = false;
    entity.Add<StartParticles>().delay = 0.5f;
    // The checks fall at 0.4 s and 0.8 s, on either side of the 0.5 s delay.
    for (const bool due : {false, true}) {
        RunSeconds(0.4f);
        EXPECT_EQ(reveal.which->active(), due);
        EXPECT_EQ(particles.playing(), due);
    }
}

TEST_F(DecorationTest, APreviewShowsTheLatestTextureOfItsLittleScene) {
    auto& film = entity.Add<RenderObjectToTexture>();
    film.layerToUse = "Preview";
    film.objectToRender = &Entity::Create("Model");
    auto& image = Entity::Create("Preview").Add<RawImage>();
    image.entity().Add<RenderTexturePreview>().textureRenderer = &film;
    RunFrames();
    film.height = 121;
    film.Setup();
    // 60 is 121 halved and rounded down. The frames that follow bring the size to 120.
    EXPECT_EQ(film.renderToTextureCamera->orthographicSize, 60);
    RunFrames();
    EXPECT_EQ(film.renderToTextureCamera->orthographicSize, 120);
    EXPECT_EQ(entity.children().size(), 2);
    // The preview was already running when the height changed, so it has to pick up the new
    // texture by itself.
    EXPECT_EQ(image.texture->height(), 121);
    EXPECT_EQ(Layers::Mask(film.littleScene->layer), film.renderToTextureCamera->layers);
}

TEST_F(DecorationTest, ATweenAnimationPingPongsWithItsDelayOnTheWayOut) {
    entity.setLocalPosition({10, 0, 0});
    auto& animation = entity.Add<TweenAnimation>();
    animation.translateEnd = {0, 4, 0};
    animation.rotationEnd = {0, 0, 40};
    animation.delay = 1;
    animation.repeat = animation.goBack = true;
    // One cycle takes 2 s: 1 s of delay, the way out finished by 1.5 s, and the way back without a
    // second delay. The second pass, checked at 3.5 s and 4 s, shows that the delay returns with
    // each cycle.
    for (int cycle = 0; cycle < 2; ++cycle) {
        RunSeconds(1.5f);
        EXPECT_TRUE(Near(entity.localPosition(), {10, 4, 0}));
        EXPECT_NEAR(angle(), 40, 0.01f);
        RunSeconds(0.5f);
        EXPECT_TRUE(Near(entity.localPosition(), {10, 0, 0}));
    }
}

TEST_F(DecorationTest, TheKindsOfCycleRunOutAndBackAndPause) {
    auto& sprite = entity.Add<SpriteRenderer>();
    auto& shaded = Entity::Create("Shaded").Add<SpriteRenderer>();
    shaded.entity().Add<TweenAnimationGradient>().gradient = Gradient::Through({kWhite, kBlack});
    entity.Add<TweenAnimationColor>();
    entity.Add<TweenAnimationTranslation>();
    entity.Add<TweenAnimationScale>().durationTotal = 3;
    RunSeconds(0.5f);
    EXPECT_NEAR(entity.localScale().x, 2, 0.05f);
    EXPECT_NEAR(sprite.color.g, 0, 0.05f);
    EXPECT_NEAR(shaded.color.g, 0, 0.05f);
    EXPECT_TRUE(Near(entity.localPosition(), Vec3(0)));
    RunSeconds(0.5f);
    EXPECT_NEAR(sprite.color.g, 1, 0.05f);
    EXPECT_TRUE(Near(entity.localPosition(), Vec3(1), 0.1f));
    // Now at 2.9 s: the scale rests at exactly 1 until its total of 3 s is over. The last check,
    // at 3.3 s, finds it growing again.
    RunSeconds(1.9f);
    EXPECT_EQ(entity.localScale().x, 1);
    RunSeconds(0.4f);
    EXPECT_GT(entity.localScale().x, 1.3f);
}

TEST_F(DecorationTest, ARotationThatNeverReturnsTurnsFurtherEachCycle) {
    auto& turn = entity.Add<TweenAnimationRotation>();
    turn.rotationOffset = {0, 0, 90};
    turn.goBack = turn.goToInitialPosition = false;
    RunSeconds(2.8f);
    // Three turns of 90 added up; a rotation that went back to its start each time would not get
    // past 90.
    EXPECT_NEAR(angle(), 270, 0.01f);
}

TEST_F(DecorationTest, ARotationThatGoesBackReturnsToItsFirstAngle) {
    auto& turn = entity.Add<TweenAnimationRotation>();
    turn.rotationOffset = {0, 0, 90};
    turn.goBack = true;
    turn.repeat = false;
    float widest = 0;
    // The comma makes the condition false each time, so the run lasts the full 0.8 s while the
    // widest angle is recorded.
    RunUntil([&] { return widest = std::max(widest, angle()), false; }, 0.8f);
    EXPECT_NEAR(widest, 90, 0.01f);
    RunSeconds(1.5f);
    EXPECT_NEAR(angle(), 0, 0.01f);
}

TEST_F(DecorationTest, AColourFadeReportsOncePerStart) {
    Image& image = AddImage(entity, "Curtain", {}, kWhite);
    auto& fade = image.entity().Add<TweenColor>();
    fade.startColor = kBlack;
    fade.endColor = kClear;
    int reports = 0;
    fade.OnCompleted.Subscribe(nullptr, [&reports] { ++reports; });
    RunSeconds(1);
    // Starts again while the first fade is still running. If that one went on, it would report
    // about 0.5 s from here, and the check for zero reports at 1.4 s would fail.
    fade.OnStart();
    EXPECT_EQ(image.color, kBlack);
    RunSeconds(1.4f);
    EXPECT_EQ(reports, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(image.color, kClear);
}

}  // namespace
}  // namespace marivole
