/*
 * Checks the fades of myTween and the separate ScreenFade by starting a fade, running simulated
 * time and reading the colours, alphas and materials that result. The tests share a fixture whose
 * root carries a single image, and they add further components below or on that root as they need
 * them. Several fades take their first step inside the call and others wait for a frame, so values
 * read straight after a call are part of what is tested. Exact equality at the end of a fade shows
 * that the last step lands on the target.
 */
#include <set>

#include "host/canvas/image.h"
#include "host/canvas/text.h"
#include "host/graphics/camera.h"
#include "host/graphics/particle_system.h"
#include "host/scene/templates.h"
#include "host/text/text_mesh.h"
#include "support/host_test.h"
#include "ui/effects/group_fades.h"
#include "ui/effects/my_tween.h"

namespace marivole {
namespace {

// The members are built in this order, and the image needs the root. The fader is fetched anew for
// each test, which the test that destroys it relies on.
class FadesTest : public HostTest {
protected:
    myTween& fader = *myTween::Instance();
    Entity& root = Entity::Create("Root");
    Image& image = root.AddChild("Image").Add<Image>();
};

// The ten values fit a share of (n/10)² of the remaining distance at step n. From 0 towards 0.8,
// step one gives 0.8 × 0.01 = 0.008, step two 0.008 + 0.792 × 0.04 = 0.040 and step three 0.040 +
// 0.760 × 0.09 = 0.108. Step ten has a share of 1 and so ends exactly on 0.8.
TEST_F(FadesTest, EachStepCoversAGrowingShareOfWhatIsLeft) {
    image.color = kBlack;
    fader.SpriteColorFade(&root, {0.8f, 0.8f, 0.8f, 1}, 0.3f);
    std::set<float> seen;
    // The colour is read before the first frame, so the step taken inside the call is caught too.
    // The set drops the repeats after the fade has ended, and as the colour only rises, its sorted
    // order is also the order in time.
    for (int frame = 0; frame < 30; ++frame, RunFrames()) seen.insert(image.color.r);
    const std::vector<float> steps(seen.begin(), seen.end());
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_NEAR(steps[0], 0.008f, 0.001f);
    EXPECT_NEAR(steps[2], 0.108f, 0.001f);
    EXPECT_EQ(steps[9], 0.8f);
}

TEST_F(FadesTest, GroupsFadeLinearlyAndTheLaterOfTwoFadesWins) {
    const UiGroup& group = root.Add<UiGroup>();
    fader.SpriteAlphaFade(&root, 0, 0.3f);
    // One step of ten has been taken: the group has gone a tenth of the way to 0, while the image
    // has covered the squared share, 0.01.
    EXPECT_FLOAT_EQ(group.alpha(), 0.9f);
    EXPECT_FLOAT_EQ(image.color.a, 0.99f);
    // Both fades cover the same time and pull towards different alphas. Ending on exactly 0.5
    // shows that the earlier one no longer writes.
    fader.SpriteAlphaFade(&root, 0.5f, 0.3f);
    RunSeconds(0.5f);
    EXPECT_EQ(image.color, kWhite.WithAlpha(0.5f));

    // No expectation follows: the check is that a null target is accepted and that a fade whose
    // root is destroyed can run out its time without touching it.
    fader.FadeCanvasGroup(&root, 1, 1, 0.1f);
    fader.FadeEmissive(nullptr, Vec3(1), 1);
    root.Destroy();
    RunSeconds(1.5f);
}

TEST_F(FadesTest, SaturationReachesOnlyMaterialsThatHaveItAndNotTheirSharers) {
    const MaterialPtr shared = Material::Create();
    shared->SetFloat("_Saturation", 1);
    RawImage& picture = root.Add<RawImage>();
    picture.material = shared;
    // Looks the material up through the picture at each call, because the fade puts a copy in the
    // place of the shared one. A pointer kept from before would go on showing 1.
    const auto saturation = [&picture] { return picture.material->GetFloat("_Saturation"); };
    // Even a fade with no time leaves the value alone until a frame runs, hence the 1 below. The
    // second fade then decides the end value.
    fader.FadeSaturation(&root, 0, 0);
    fader.FadeSaturation(&root, 0.15f, 0.4f);
    EXPECT_EQ(saturation(), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(saturation(), 0.15f);
    EXPECT_EQ(shared->GetFloat("_Saturation"), 1);
    // The image had no material, and the fade must not give it one.
    EXPECT_FALSE(image.material);
}

TEST_F(FadesTest, ActivatingFadesInAndOutWithTheParticles) {
    auto& dust = root.AddChild("Dust").Add<ParticleSystem>();
    dust.playOnStart = false;
    // Particles that live for 60 seconds cannot die of age here, so a count of 0 further down
    // means that they were cleared. With playOnStart off, a count above 0 means that the fade
    // itself started them.
    dust.lifetime = {60, 60};
    root.setActive(false);
    fader.ActivateFade(&root);
    EXPECT_TRUE(root.active());
    EXPECT_LT(image.color.a, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(image.color.a, 1);
    EXPECT_GT(dust.particleCount(), 0);

    // The particles go early while the picture is still opaque one second in; the root is switched
    // off by 2.1 seconds.
    fader.ActivateFade(&root, false, 2);
    RunSeconds(1);
    EXPECT_EQ(dust.particleCount(), 0);
    EXPECT_EQ(image.color.a, 1);
    RunSeconds(1.1f);
    EXPECT_FALSE(root.active());
}

// The image without a material changes its own colour. The one with a material keeps its white
// colour and has the tint written to a private copy of that material.
TEST_F(FadesTest, AnImageFadesItsOwnMaterialElseItsColour) {
    constexpr Color kRose{1, 0.5f, 0.5f, 1};
    Image& tinted = root.AddChild("Tinted").Add<Image>();
    const MaterialPtr shared = Material::Create();
    tinted.material = shared;
    fader.ImageColorFade(&root, kRose, 0.3f);
    EXPECT_NE(image.color, kRose);
    RunSeconds(0.4f);
    EXPECT_EQ(image.color, kRose);
    EXPECT_EQ(tinted.material->color(), kRose);
    EXPECT_EQ(tinted.color, kWhite);
    EXPECT_EQ(shared->color(), kWhite) << "the material is copied before it is changed";

    fader.ImageColorFade(&root, kBlack, 0);
    EXPECT_EQ(image.color, kBlack) << "without a time it is done inside the call";
}

TEST_F(FadesTest, AGroupFadesToItsAlphaAndEveryRendererTakesATintAtOnce) {
    UiGroup& group = root.Add<UiGroup>();
    fader.CanvasGroupAlphaFade(&root, 0.2f, 0.3f);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.2f);

    auto& sprite = root.AddChild("Sprite").Add<SpriteRenderer>();
    auto& mesh = sprite.entity().AddChild("Mesh").Add<MeshRenderer>();
    // No frame is run before the checks, so the tint has to be applied within the call. The mesh
    // hangs below the sprite, which shows that the search goes deeper than the root's direct
    // children, and a null root is passed over.
    myTween::SetColor(&root, kBlack);
    myTween::SetColor(nullptr, kWhite);
    EXPECT_EQ(sprite.color, kBlack);
    EXPECT_EQ(mesh.tint(), kBlack);
    // The mesh was never given a material, so tinting it must not colour the default one that
    // others use.
    EXPECT_EQ(Material::Default()->color(), kWhite);
}

TEST_F(FadesTest, AFieldOfViewFadesAfterAFrameOnTheCameraItselfOnly) {
    const Camera& eye = root.Add<Camera>();
    const Camera& inner = root.AddChild("Inner").Add<Camera>();
    fader.FadeFov(&root, 30, 0.3f);
    EXPECT_EQ(eye.fieldOfView, 60);
    RunSeconds(0.4f);
    EXPECT_EQ(eye.fieldOfView, 30);
    EXPECT_EQ(inner.fieldOfView, 60);

    // With a delay of 0.5 the change comes after about 1 second: at 0.9 the view is still 30, at
    // 1.1 it is 90.
    fader.FadeFov(&root, 90, 0, 0.5f);
    RunSeconds(0.9f);
    EXPECT_EQ(eye.fieldOfView, 30) << "a delay is waited twice";
    RunSeconds(0.2f);
    EXPECT_EQ(eye.fieldOfView, 90);
}

// Sprites, labels and images follow both alpha and colour fades. A TextMesh follows the alpha fade
// but is passed over by the colour fade.
TEST_F(FadesTest, EveryKindOfPictureAndTextFades) {
    constexpr Color kRose{1, 0.5f, 0.5f, 1};
    auto& sprite = root.AddChild("Sprite").Add<SpriteRenderer>();
    auto& label = root.AddChild("Label").Add<Text>();
    auto& sign = root.AddChild("Sign").Add<TextMesh>();
    sign.color = kRose;
    fader.SpriteAlphaFade(&root, 0.25f, 0.3f);
    RunSeconds(0.4f);
    for (const Color color : {sprite.color, label.color, image.color}) EXPECT_EQ(color, kWhite.WithAlpha(0.25f));
    EXPECT_EQ(sign.color, kRose.WithAlpha(0.25f)) << "a text in the world keeps its colour";

    fader.SpriteColorFade(&root, kBlack, 0.3f);
    RunSeconds(0.4f);
    for (const Color color : {sprite.color, label.color, image.color}) EXPECT_EQ(color, kBlack);
    EXPECT_EQ(sign.color, kRose.WithAlpha(0.25f)) << "but takes no other colour";
}

TEST_F(FadesTest, AGlowFadesFromWhereEachMaterialStarted) {
    auto& lit = root.AddChild("Lit").Add<MeshRenderer>();
    auto& plain = root.AddChild("Plain").Add<MeshRenderer>();
    const MaterialPtr glowing = Material::Create();
    glowing->SetVector("_EmissiveColor", {0.5f, 0, 0, 1});
    lit.setSharedMaterial(glowing);
    fader.FadeEmissive(&root, {0, 1, 0}, 0.3f);
    RunSeconds(0.4f);
    // The target has three components, so the fourth ends at 0 although the material started with
    // 1 there.
    EXPECT_EQ(lit.sharedMaterial()->GetVector("_EmissiveColor"), Vec4(0, 1, 0, 0));
    EXPECT_EQ(glowing->GetVector("_EmissiveColor"), Vec4(0.5f, 0, 0, 1)) << "the shared one is left alone";
    // A material without the property is skipped; the fade must not add it.
    EXPECT_FALSE(plain.sharedMaterial()->Has("_EmissiveColor"));
}

// After its entity is destroyed, Instance() gives null and logs a message instead of making a new
// fader, so callers that run late have to expect null.
TEST_F(FadesTest, TheFaderIsMadeOnceAndNotAgainAfterItsEnd) {
    EXPECT_EQ(myTween::Instance(), &fader);
    EXPECT_EQ(fader.entity().name, "(singleton) myTween");
    fader.entity().Destroy();
    RunFrames();
    EXPECT_FALSE(myTween::Instance());
    EXPECT_TRUE(Logged("Instance 'myTween' already destroyed"));
}

TEST_F(FadesTest, AScreenFadeCompletesOnceAndGoes) {
    Templates::Register("Cover", [](Entity& cover) {
        cover.Add<UiGroup>();
        cover.Add<ScreenFade>();
    });
    int completions = 0;
    // The Ref does not keep the fade alive. It turns empty when the fade's entity is destroyed,
    // which the last check uses.
    const Ref<ScreenFade> fade =
        &ScreenFade::StartFade(*Templates::Find<ScreenFade>("Cover"), 1, 0, [&completions] { ++completions; });
    RunSeconds(0.5f);
    EXPECT_EQ(completions, 0);
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(fade);
}

}  // namespace
}  // namespace marivole
