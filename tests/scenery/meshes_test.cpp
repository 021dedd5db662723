/*
 * Checks the components that build or rewrite meshes: ribbons, contours, prisms, sprite stacks,
 * split triangles, gradient strips, hills and scattered quads. Inputs are kept small enough to
 * work out vertices, indices and coordinates by hand. Most tests set the fields, run the frames in
 * which the component builds, and read the result through mesh(); the ribbon, by contrast, builds
 * inside its own calls. The indices used in the expectations depend on the order in which vertices
 * are emitted, so a change of that order shows up here even if the shape is the same.
 */
#include <gmock/gmock.h>

#include "host/core/random.h"
#include "scenery/landscape/convert_sprite_to_quad.h"
#include "scenery/landscape/gradient_plane.h"
#include "scenery/landscape/hill_generator.h"
#include "scenery/landscape/random_sprite_quads.h"
#include "scenery/meshes/checkered_material.h"
#include "scenery/meshes/extruded_sprite.h"
#include "scenery/meshes/line_renderer2.h"
#include "scenery/meshes/oblique_block.h"
#include "scenery/meshes/split_triangles.h"
#include "support/host_test.h"

namespace marivole {
namespace {

using ::testing::ElementsAre;

class MeshesTest : public HostTest {
protected:
    Entity& entity = Entity::Create("Mesh");

    // Returns a reference, so tests can also write a starting mesh through it. The renderer is
    // added if the entity has none yet.
    Mesh& mesh() { return entity.GetOrAdd<MeshRenderer>().mesh; }
};

TEST_F(MeshesTest, AnOpenRibbonTapersAndMeasuresItsTextureInWidths) {
    auto& line = entity.Add<LineRenderer2>();
    line.SetPositions({{0, 0, 0}, {0, 0, 8}}, 2, true);
    line.SetWidths(1, 2, 4);

    // A length of 8 in steps of 2 gives five points with two vertices each, and four segments of
    // two triangles give 24 indices.
    ASSERT_EQ(mesh().vertices.size(), 10);
    EXPECT_EQ(mesh().triangles.size(), 24);
    EXPECT_THAT(std::span(mesh().triangles).first(6), ElementsAre(1, 0, 2, 1, 2, 3));
    // From start 1 through middle 2 to end 4, the width departs from the middle by the square of
    // the distance to it. Halfway out that is a quarter of the difference: 2 - 0.25 * 1 = 1.75 and
    // 2 + 0.25 * 2 = 2.5.
    const float widths[] = {1, 1.75f, 2, 2.5f, 4};
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(Near(mesh().vertices[2 * k], {-widths[k] / 2, 0, 2 * k}));
        EXPECT_EQ(mesh().uv[2 * k + 1], Vec2(1, k));
    }
    // The length of 8 is 4 in widths of 2, and a scale of 3 makes that 12 without new positions
    // being set.
    line.setVScale(3);
    EXPECT_EQ(mesh().uv.back().y, 12);
}

TEST_F(MeshesTest, ARibbonDropsRepeatedPointsAndHidesWithoutASegment) {
    auto& line = entity.Add<LineRenderer2>();
    // The second point is only 0.005 from the first and is merged with it.
    line.SetPositions({{0, 0, 0}, {0.005f, 0, 0}, {1, 0, 0}}, -1);
    EXPECT_EQ(line.pointsToGenerate.size(), 2);
    line.SetPositions({}, -1);
    // An empty list leaves the renderer on, unlike the list of two equal points below, which
    // switches it off.
    EXPECT_TRUE(line.myMeshRenderer->enabled());
    line.SetPositions({{0, 0, 0}, {1, 0, 0}}, 0.2f);
    // Steps of 0.2 over a length of 1 make five segments, hence six points.
    EXPECT_EQ(line.pointsToGenerate.size(), 6);
    line.SetPositions({{1, 0, 0}, {1, 0, 0}}, 0.2f);
    EXPECT_FALSE(line.myMeshRenderer->enabled());
}

TEST_F(MeshesTest, AContourIsAClosedRibbonWithMitredCorners) {
    Entity& source = Entity::Create("Source");
    // Lays the upright quad flat, so its corners are at x = -2 or 2 and z = -1 or 1.
    source.setRotation(AngleAxis(90, kRight));
    source.Add<MeshRenderer>().mesh = Mesh::Quad({4, 2});
    entity.Add<BoundsContour>().source = source.Get<MeshRenderer>();
    RunFrames();

    EXPECT_EQ(mesh().triangles.size(), 24);
    // At a mitred corner the inner and outer vertices differ by the ribbon's width, 0.5, along
    // both axes, and their midpoint lies on the corner of the source.
    EXPECT_TRUE(Near(glm::abs(mesh().vertices[0] - mesh().vertices[1]), {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Near((mesh().vertices[0] + mesh().vertices[1]) / 2.0f, {-2, 0, 1}));
    EXPECT_EQ(mesh().uv.back().y, 0.5f);
}

TEST_F(MeshesTest, CheckersAlternateAcrossTheOrigin) {
    auto& checker = entity.Add<CheckeredMaterial>();
    // With neither a renderer nor materials, -1 reports that nothing was chosen.
    EXPECT_EQ(checker.Set(), -1);
    checker.rendererToChange = &entity.Add<MeshRenderer>();
    checker.materials = {Material::Create(), Material::Create()};
    checker.useSharedMaterial = true;
    // The parity of the cell numbers decides: x = -0.5 lies in cell -1 and z = 0.5 in cell 0, an
    // odd sum, so index 1. Cutting off the fraction instead would put -0.5 and 0.5 in the same
    // cell and repeat a material across the origin.
    for (const auto& [place, index] :
         {std::pair{Vec3(-0.5f, 0, 0.5f), 1}, {{0.5f, 0, 0.5f}, 0}, {{0.5f, 0, 1.5f}, 1}, {{-0.5f, 0, -0.5f}, 0}}) {
        entity.setLocalPosition(place);
        EXPECT_EQ(checker.Set(), index);
        EXPECT_EQ(checker.rendererToChange->sharedMaterial(), checker.materials[index]);
    }
}

TEST_F(MeshesTest, APrismHangsBelowItsTopWithEveryFaceOutward) {
    entity.Add<ObliqueBlock>();
    RunFrames();
    // Six faces with four vertices of their own, since a shared corner could hold only one normal.
    ASSERT_EQ(mesh().vertices.size(), 24);
    EXPECT_TRUE(Near(mesh().bounds().min(), {-5, -50, -5}));
    EXPECT_TRUE(Near(mesh().bounds().max(), {5, 0, 5}));
    const Vec3 outward[] = {kUp, kDown, kRight, kLeft, kForward, kBack};
    for (int face = 0; face < 6; ++face) EXPECT_TRUE(Near(mesh().normals[4 * face], outward[face])) << face;
}

TEST_F(MeshesTest, AnExtrudedSpriteIsAStackOfAtLeastTwoQuads) {
    entity.Add<ExtrudedSprite>();
    auto& thin = Entity::Create("Thin").Add<ExtrudedSprite>();
    thin.extrusion = 4;
    RunFrames();
    // Five quads of four vertices. Vertex 4 opens the second, at -0.25, and vertex 18 belongs to
    // the fifth, four such steps down at -1.
    ASSERT_EQ(mesh().vertices.size(), 20);
    EXPECT_EQ(mesh().vertices[4], Vec3(-5, -0.25f, 5));
    EXPECT_EQ(mesh().vertices[18], Vec3(5, -1, -5));
    EXPECT_FALSE(thin.hasBlockMesh);
}

TEST_F(MeshesTest, RandomizingGivesEachFaceOneColourAndItsCentre) {
    for (const bool split : {false, true}) {
        mesh() = Mesh::Quad({6, 6});
        entity.Add<RandomizeMesh>().splitTriangles = split;
        RunFrames();
        // A quad's two triangles share two corners; splitting duplicates them, so 4 vertices
        // become 6 and each triangle can have its own colour.
        ASSERT_EQ(mesh().vertices.size(), split ? 6 : 4);
        EXPECT_EQ(mesh().colors[0], mesh().colors[2]);
        EXPECT_EQ(mesh().colors[0] == mesh().colors[3], !split);
        // The tangent holds the centre of the face. The whole quad is centred on 0, while a
        // triangle with corners at 3 and -3 averages to (3 + 3 - 3) / 3 = 1 in size.
        EXPECT_TRUE(Near(glm::abs(Vec3(mesh().tangents[0])), split ? Vec3(1, 1, 0) : Vec3(0)));
    }
    EXPECT_THAT(mesh().triangles, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_TRUE(Near(glm::abs(mesh().normals[5]), kForward));
}

TEST_F(MeshesTest, TrianglesThatFellAtTheMarginAreGoneAtOnceWhenTheRestFollows) {
    mesh().vertices = {{9, 0, 0}, {10, 0, 0}, {10, 1, 0}, {-10, 0, 0}, {10, 0, 0}, {0, 1, 0}};
    mesh().uv.resize(6);
    mesh().triangles = {0, 1, 2, 3, 4, 5};
    auto& falling = entity.Add<FallingTriangles>();
    RunFrames();
    // The normal carries the triangle's centre here: x is (-10 + 10 + 0) / 3 = 0 and y is (0 + 0 +
    // 1) / 3.
    EXPECT_TRUE(Near(mesh().normals[3], {0, 1 / 3.0f, 0}));
    EXPECT_GE(mesh().colors[0].r, 4);
    EXPECT_EQ(mesh().colors[3].r, 0);

    falling.StartEffect(false);
    RunSeconds(2);
    // The first triangle, at the margin, gets a huge value in its red channel when the effect
    // starts, while the one in the middle stays at 30 or less.
    EXPECT_GE(mesh().colors[0].r, 400000);
    EXPECT_LE(mesh().colors[3].r, 30);
    EXPECT_NEAR(falling.mat->GetFloat("_AnimationTime"), 4, 0.01f);
    falling.Reset();
    EXPECT_FALSE(falling.isEffectStarted());
}

TEST_F(MeshesTest, AGradientStripFollowsItsSizeAndFadesToAnother) {
    auto& plane = entity.Add<GradientPlane>();
    plane.numSplits = 1;
    plane.gradient = Gradient::Through({kBlack, kWhite});
    RunFrames();
    // Changed after the mesh was built, so the component has to notice the new size and rebuild.
    plane.size = {2, 4, 6};
    RunFrames();
    // One split gives three rows of two vertices, so two bands of two triangles each.
    EXPECT_THAT(mesh().triangles, ElementsAre(0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4));
    EXPECT_EQ(mesh().vertices[3], Vec3(1, 0, -3));
    EXPECT_EQ(mesh().uv[3], Vec2(0.5f, 0.5f));
    EXPECT_EQ(mesh().colors[3].r, 0.5f);

    auto& other = Entity::Create("Other").Add<GradientPlane>();
    other.gradient = Gradient::Through({kWhite, kWhite});
    plane.FadeTo(other, 0.5f, Ease::Linear);
    RunSeconds(1);
    EXPECT_EQ(mesh().colors[0], kWhite);
    // Drops the faded colours and returns to the strip's own gradient, which begins with black.
    plane.ResetFade();
    EXPECT_EQ(mesh().colors[0], kBlack);
}

TEST_F(MeshesTest, AHillOfTwoPointsIsAStraightRamp) {
    auto& hill = entity.Add<HillGenerator>();
    hill.numCurves = 0;
    hill.numSlices = 2;
    RunFrames();
    // Repeats the component's draws from the same seed. The left height has to be drawn before the
    // right one, as the order decides which value each gets.
    RandomGenerator heights(1234);
    const float left = heights.Float(0.5f, 0.75f);
    const float right = heights.Float(0.5f, 0.75f);
    ASSERT_EQ(mesh().vertices.size(), 6);
    EXPECT_TRUE(Near(mesh().vertices[1], {-1, left, 0}));
    // Odd vertices lie on the ridge and even ones on the base. With two slices the middle ridge
    // point is the average of both ends.
    EXPECT_TRUE(Near(mesh().vertices[3], {0, (left + right) / 2, 0}));
    EXPECT_TRUE(Near(mesh().vertices[4], {1, 0, 0}));
    EXPECT_EQ(mesh().uv[5], Vec2(1, 0.375f));
}

TEST_F(MeshesTest, AScatterIsSpacedRepeatableAndLeavesTheSharedGeneratorAlone) {
    const Sprite* leaf = Sprite::Load("Sprites/denial/leaf");
    auto& scatter = entity.Add<RandomSpriteQuads>();
    scatter.sprites = {leaf, Sprite::Load("Sprites/denial/bird")};
    scatter.area = {100, 0, 2};
    scatter.minDistance.x = 4;
    scatter.sizeMax = scatter.sizeMin;
    scatter.scaleByDistanceFactor = 2;
    // A copy of the shared generator. If the scatter drew from the original, the next numbers of
    // the two would no longer agree.
    RandomGenerator untouched = Random::generator;
    RunFrames();
    EXPECT_EQ(Random::Float(), untouched.Float());

    const std::vector<Vec3> first = mesh().vertices;
    ASSERT_EQ(first.size(), 40);
    EXPECT_TRUE(std::ranges::is_sorted(first, std::greater(), &Vec3::z));
    // With equal size limits only the depth matters, raised to the power of 2: z = 1 gives a base
    // of 2 and an edge of 4, z = -1 gives 1 and 1.
    EXPECT_NEAR(glm::distance(first[0], first[1]), std::pow(1.5f + first[0].z / 2, 2.0f), 0.001f);
    for (const Vec2 uv : mesh().uv) EXPECT_TRUE(leaf->uv.Grown(1e-5f).Contains(uv));
    // Once sorted by x, checking neighbours is enough to cover all pairs.
    std::ranges::sort(scatter.generatedPoints, {}, &Vec3::x);
    for (size_t i = 1; i < 10; ++i) EXPECT_GE(scatter.generatedPoints[i].x - scatter.generatedPoints[i - 1].x, 4);
    scatter.GenerateQuads();
    EXPECT_EQ(mesh().vertices, first);
}

TEST_F(MeshesTest, SettingsThatWouldDivideByZeroBuildNothing) {
    entity.Add<HillGenerator>().numSlices = 0;
    entity.Add<RandomSpriteQuads>().area.z = 1;
    entity.Add<RandomSpriteQuads>().sprites = {Sprite::Load("Sprites/denial/leaf")};
    RunFrames();
    // All three components sit on the same entity and would write to this one mesh, so a single
    // check covers them.
    EXPECT_TRUE(mesh().vertices.empty());
}

TEST_F(MeshesTest, AConvertedSpriteKeepsItsShapeAndGainsCoordinatesOverItsBounds) {
    auto& picture = entity.Add<SpriteRenderer>();
    picture.sprite = Sprite::Load("Sprites/denial/stones");
    picture.color = kBlack;
    auto& quad = entity.Add<ConvertSpriteToQuad>();
    quad.uv2Scale = {2, 2};
    quad.uv2Offset = {5, 0};
    quad.ConvertToMesh();

    const Mesh& made = entity.Find("Sprite2Quad Proxy")->Get<MeshRenderer>()->mesh;
    // The sprite is switched off because the child now draws the same picture.
    EXPECT_FALSE(picture.enabled());
    EXPECT_EQ(made.uv, picture.sprite->uvs);
    EXPECT_EQ(made.colors.back(), kBlack);
    const Rect bounds = picture.sprite->bounds;
    // The second coordinates run from the offset 5 at the left edge of the bounds to 5 + 2 = 7 at
    // the right.
    EXPECT_NEAR(made.uv2[0].x, 5 + 2 * (made.vertices[0].x - bounds.x) / bounds.width, 1e-5f);
    EXPECT_EQ(quad.meshRenderer->sharedMaterial()->mainTexture(), picture.sprite->texture);
}

}  // namespace
}  // namespace marivole
