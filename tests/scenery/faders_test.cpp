/*
 * Checks components that move a material factor, tint, alpha or speed towards a target over time,
 * and then the shaders that turn such factors into pixels. The fader tests run on one renderer
 * holding a shared material; they look at the value right after a call, run time, and look again,
 * often also checking that the shared material was left alone. The shader tests use the drawing
 * fixture instead: they set a property directly, shoot a picture and compare single pixels.
 */
#include "host/canvas/image.h"
#include "scenery/effect_materials.h"
#include "scenery/faders/canvas_faders.h"
#include "scenery/faders/color_faders.h"
#include "scenery/faders/fade_animator_speed.h"
#include "scenery/faders/shader_faders.h"
#include "support/drawing_test.h"

namespace marivole {
namespace {

class FadersTest : public HostTest {
protected:
    Entity& entity = Entity::Create("Faded");
    // Must stay declared after entity, since members are initialised in the order of their
    // declaration and this one uses it.
    MeshRenderer& renderer = entity.Add<MeshRenderer>();
    MaterialPtr shared = EffectMaterials::Figure();

    FadersTest() { renderer.setSharedMaterial(shared); }

    // Reads the material the renderer holds now, which may be a fader's own copy and no longer the
    // one in shared.
    float Shown(ShaderProperty property) const { return renderer.sharedMaterial()->GetFloat(property); }
};

TEST_F(FadersTest, ThreeFadersShareOneRendererAndLeaveOthersAlone) {
    auto& blend = entity.Add<BlendTextures>();
    blend.rendererToChange = &renderer;
    blend.SetFactorInterpolated(1, 0);
    // SetFrom takes the target first and the starting value second, the opposite of FadeTo below,
    // whose first colour is the one shown at once.
    entity.Add<DissolveTexture>().SetFrom(1, 0);
    // Asked for before its start, as a ghost's first fade is.
    entity.Add<FadeMaterial>().FadeTo(kClear, Color::Hex(0x336699));
    EXPECT_EQ(renderer.tint(), kClear);

    RunFrames();
    // The two factors move at different speeds, so distinct values after the first frames show
    // that neither fader overwrites the other's property.
    EXPECT_NEAR(Shown("_BlendTexturesFactor"), 0.2f, 1e-5f);
    EXPECT_NEAR(Shown("_DissolveFactor"), 0.1f, 1e-5f);
    RunSeconds(2);
    EXPECT_EQ(Shown("_BlendTexturesFactor"), 1);
    EXPECT_EQ(Shown("_DissolveFactor"), 1);
    EXPECT_EQ(renderer.tint(), Color::Hex(0x336699));
    // The faders have reached 1 on the renderer, yet the material it was given still reads 0, so
    // other users of that material keep their look.
    EXPECT_EQ(shared->GetFloat("_DissolveFactor"), 0);
}

TEST_F(FadersTest, OnlyADelayedBlendTargetReplacesADelayedOne) {
    auto& blend = entity.Add<BlendTextures>();
    blend.SetFactorInterpolated(0.3f, 0.5f);
    blend.SetFactorInterpolated(0.6f, 0.2f);
    // The 0.6 due after 0.2 s has replaced the 0.3 due after 0.5 s; otherwise 0.3 would arrive
    // last. This immediate 1 does not cancel the waiting 0.6, which therefore is the target in the
    // end.
    blend.SetFactorInterpolated(1, 0);
    RunSeconds(1);
    EXPECT_EQ(blend.targetFactor, 0.6f);
}

TEST_F(FadersTest, AnImageDissolvesOnItsOwnCopyAndOnlyIfItCan) {
    Image& logo = AddImage(entity, "Logo", {}, kWhite);
    logo.material = shared;
    logo.entity().Add<DissolveImage>().SetFrom(0, 1);
    Image& plain = AddImage(entity, "Plain", {}, kWhite);
    plain.entity().Add<DissolveImage>().SetFrom(0, 1);
    // The start value 1 is visible before a frame has run, and on a copy, as the shared material
    // stays at 0.
    EXPECT_EQ(logo.material->GetFloat("_DissolveFactor"), 1);
    EXPECT_EQ(shared->GetFloat("_DissolveFactor"), 0);
    RunSeconds(1);
    EXPECT_EQ(logo.material->GetFloat("_DissolveFactor"), 0);
    // An image without a material is left without one; the fade request is simply dropped.
    EXPECT_EQ(plain.material, nullptr);
}

TEST_F(FadersTest, MeshesCrossFadeAndACopyFollows) {
    auto& second = Entity::Create("Second").Add<MeshRenderer>();
    auto& fade = entity.Add<FadeMeshes>();
    fade.mesh1 = &renderer;
    fade.mesh2 = &second;
    Entity& follower = Entity::Create("Follower");
    follower.Add<MeshRenderer>();
    follower.Add<CopyMaterial>().source = &second;
    RunFrames();
    fade.SetFactor(0.25f);
    RunSeconds(1);
    // A factor of 0.25 gives the first mesh 1 - 0.25 = 0.75 and the second 0.25. Both are exact in
    // binary, which allows a comparison without tolerance.
    EXPECT_EQ(renderer.tint().a, 0.75f);
    EXPECT_EQ(follower.Get<Renderer>()->tint().a, 0.25f);
}

TEST_F(FadersTest, AGroupFadesAfterItsDelayReportsOnceAndTakesAMaterialAlong) {
    auto& group = entity.Add<UiGroup>();
    entity.Add<MaterialAlphaFromCanvasAlpha>();
    auto& fade = entity.Add<CanvasGroupFade>();
    fade.delay = 1;
    int reports = 0;
    fade.OnCompleted.Subscribe(nullptr, [&reports] { ++reports; });
    RunSeconds(0.9f);
    EXPECT_EQ(renderer.tint().a, 0);
    RunSeconds(3);
    EXPECT_EQ(reports, 1);
    EXPECT_GT(group.alpha(), 0.99f);
    EXPECT_EQ(renderer.tint().a, group.alpha());

    // Longer than the 3 s run below, so a second report can come only if the new start skips the
    // delay.
    fade.delay = 5;
    fade.SetInitialAlpha(0.2f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.2f) << "a new start shows its alpha at once";
    RunSeconds(3);
    EXPECT_EQ(reports, 2) << "and fades again without the delay";
}

TEST_F(FadersTest, SpeedHueAndVertexColoursReachTheirTargets) {
    auto& animator = entity.Add<Animator>();
    entity.Add<FadeAnimatorSpeed>().Fade(0, 2, 0.5f);
    entity.Add<ShiftHue>().shift = 0.4f;
    renderer.mesh = Mesh::Quad();
    auto& colours = entity.Add<MeshVertexColors>();
    EXPECT_EQ(colours.color(), kWhite) << "a mesh without colours counts as white";
    colours.setColor(kBlack);
    RunSeconds(0.4f);
    // The arguments are from, to and delay: at 0.4 s the delay of 0.5 s still holds the speed at
    // 0.
    EXPECT_EQ(animator.speed, 0);
    RunSeconds(2);
    EXPECT_NEAR(animator.speed, 2, 0.01f);
    EXPECT_EQ(Shown("_HueShift"), 0.4f);
    // One entry for each of the quad's four corners.
    EXPECT_EQ(renderer.mesh.colors, std::vector(4, kBlack));
    EXPECT_EQ(colours.color(), kBlack);
}

using EffectShadersTest = DrawingTest;

TEST_F(EffectShadersTest, EveryPropertyChangesThePixels) {
    constexpr Color kRed{0.5f, 0, 0, 1};
    // Each row names a property, a value for it and the colour that kRed should then become. A hue
    // shift of a third of a turn moves red to green, no saturation leaves the grey 0.3 * 0.5 =
    // 0.15, and half the alpha gives 0.5 * 0.5 = 0.25.
    const struct {
        MaterialPtr material;
        const char* property;
        float value;
        Color expected;
    } cases[] = {{EffectMaterials::Figure(), "_DissolveFactor", 1, kBlack},
                 {EffectMaterials::Figure(), "_BlendTexturesFactor", 1, {0.56f, 0, 0, 1}},
                 {EffectMaterials::Dissolving(), "_DissolveFactor", 1, kBlack},
                 {EffectMaterials::HueShifting(), "_HueShift", 1 / 3.0f, {0, 0.5f, 0, 1}},
                 {EffectMaterials::Desaturating(), "_Saturation", 0, {0.15f, 0.15f, 0.15f, 1}},
                 {EffectMaterials::Fading(), "_AlphaFade", 0.5f, {0.25f, 0, 0, 1}}};
    AddPixelCamera();
    auto& square = Entity::Create("Square").Add<MeshRenderer>();
    square.mesh = Mesh::Quad({100, 100});
    for (const auto& [material, property, value, expected] : cases) {
        material->setColor(kRed);
        square.setSharedMaterial(material);
        // Shot before the property changes, so that the second picture proves the property did it.
        // It also needs a separate material for each row, as the first Figure is left fully
        // dissolved.
        EXPECT_TRUE(Near(Shoot().ColorAt(20, 20), kRed)) << property;
        material->SetFloat(property, value);
        EXPECT_TRUE(Near(Shoot().ColorAt(20, 20), expected)) << property;
    }
}

TEST_F(EffectShadersTest, FallingAndExtrudingMoveTheVertices) {
    // The third column is the direction that makes the square rise, which is down for the
    // extruding shader.
    const struct {
        MaterialPtr material;
        const char* direction;
        Vec3 upward;
        const char* amount;
    } cases[] = {{EffectMaterials::Falling(), "_FallingDirection", kUp, "_AnimationTime"},
                 {EffectMaterials::Extruding(), "_ExtrusionDir", kDown, "_Extrusion"}};
    AddPixelCamera();
    auto& square = Entity::Create("Square").Add<MeshRenderer>();
    square.mesh = Mesh::Quad({100, 100});
    // The corners all carry the same values here and in the colours, so the square moves as one
    // piece.
    square.mesh.uv2.assign(4, {1, 0});
    square.mesh.colors.assign(4, {1, 0, 0, 1});
    for (const auto& [material, direction, upward, amount] : cases) {
        square.setSharedMaterial(material);
        material->SetVector(direction, Vec4(upward, 0));
        // The square reaches from -50 to 50, so row 200 is empty at first. Raised by 200 it spans
        // 150 to 250 and covers that row.
        EXPECT_EQ(Shoot().ColorAt(20, 200).r, 0) << amount;
        material->SetFloat(amount, 200);
        EXPECT_EQ(Shoot().ColorAt(20, 200).r, 1) << amount;
    }
}

}  // namespace
}  // namespace marivole
