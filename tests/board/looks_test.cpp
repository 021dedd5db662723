/*
 * Checks what the player sees of a board: shadows, outlines, link lines, doors, fades and small
 * movements. The tests build a level from text or single entities by hand, run frames or seconds
 * of game time, and then read the meshes, materials and transforms that the looks have produced.
 * Most looks catch up only in a later frame, so the running in between matters, and the time spans
 * are chosen to fall before, within or after an animation. The last test draws a real picture and
 * compares its pixels.
 */
#include <set>

#include "board/blocks/door.h"
#include "board/blocks/ground_block.h"
#include "board/blocks/movable_box.h"
#include "board/blocks/trigger_block.h"
#include "board/blocks/wall.h"
#include "board/looks/appearance_effects.h"
#include "board/looks/block_shadow.h"
#include "board/looks/board_art.h"
#include "board/looks/extrusion_manager.h"
#include "board/looks/ground_look.h"
#include "board/looks/ground_shadow.h"
#include "board/looks/piece_looks.h"
#include "board/reactions/state_reactions.h"
#include "host/physics/collider.h"
#include "host/text/text_mesh.h"
#include "scenery/meshes/extruded_sprite.h"
#include "scenery/meshes/line_renderer2.h"
#include "scenery/meshes/mesh_extrude.h"
#include "support/drawing_test.h"
#include "support/played_level.h"

namespace marivole {
namespace {

using LooksTest = HostTest;
using BoardPictureTest = DrawingTest;

// Each casting edge has a strip with four corners of its own, so the number of edges can be read
// off the vertex count.
constexpr size_t kVerticesPerStrip = 4;

/// For each shadow that shows, how many edges cast it.
std::vector<size_t> CastingEdges(const PlayedLevel& level) {
    std::vector<size_t> counts;
    for (const MeshExtrude* shadow : level.all<MeshExtrude>()) {
        const auto& strip = *shadow->entity().Get<MeshRenderer>();
        // The shadow of a wall that was merged into its neighbour's no longer runs and must not be
        // counted a second time.
        if (strip.running()) counts.push_back(strip.mesh.vertices.size() / kVerticesPerStrip);
    }
    return counts;
}

TEST_F(LooksTest, WallsThatTouchCastOneShadow) {
    const PlayedLevel level("board:\n  # # . . #\n  B . # . .");
    // A lone wall casts from two edges. The two side by side cast from three, and the one that
    // touches them only at a corner adds its two, which makes 5. The wall at the far right keeps a
    // shadow of its own.
    EXPECT_EQ(CastingEdges(level), std::vector<size_t>({5, 2}));
    level.first<Wall>().entity().setActive(false);
    // The shadows are merged anew here and not in a later frame, so the counts can be read at
    // once. Without the first wall, 2 + 2 edges remain.
    BlockShadow::RefreshShadows();
    EXPECT_EQ(CastingEdges(level), std::vector<size_t>({4, 2}));
}

TEST_F(LooksTest, TheBoardsShadowFallsFromItsOpenEdgesAndFadesOut) {
    const PlayedLevel level("board:\n  B .\n  . .");
    auto& shadow = Entity::Create("Shadow").Add<GroundShadow>();
    RunFrames();
    const Mesh& mesh = shadow.entity().Get<MeshRenderer>()->mesh;
    // Two cells have an open edge to the right and two toward the bottom.
    ASSERT_EQ(mesh.vertices.size(), 4 * kVerticesPerStrip);
    // Looks at the third corner of each strip, which lies at the far end and has faded to nothing,
    // and at the first one, two before it, which is still dark at the board's edge.
    for (size_t far = 2; far < mesh.vertices.size(); far += kVerticesPerStrip) {
        EXPECT_NEAR(shadow.distanceToMiddleLine(mesh.vertices[far]), shadow.length, 1e-3f);
        EXPECT_NEAR(mesh.colors[far].a, 0, 1e-3f);
        EXPECT_GT(mesh.colors[far - 2].a, 0.5f);
    }
}

// The light comes from the upper left, so only edges to the right and toward the bottom of the screen cast strips.
TEST_F(LooksTest, TheBoardsShadowFallsOntoWallsAndLeavesHiddenStagesOut) {
    const auto strips = [](const GroundShadow& shadow) {
        return shadow.entity().Get<MeshRenderer>()->mesh.vertices.size() / kVerticesPerStrip;
    };
    {
        const PlayedLevel walled("board:\n  B #\n  . .");
        auto& shadow = Entity::Create("Shadow").Add<GroundShadow>();
        RunFrames();
        EXPECT_EQ(strips(shadow), 5) << "three edges to the right, one of them under the wall, and two below";
        shadow.entity().Destroy();
    }
    const PlayedLevel staged("board:\n  B .\nstages:\n  . 1");
    auto& shadow = Entity::Create("Shadow").Add<GroundShadow>();
    RunFrames();
    // One edge to the right and two below, as the cells share the edge between them.
    EXPECT_EQ(strips(shadow), 3);
    staged.game().ShowStage(1, false);
    // Takes in the hidden stage at once, without waiting for a frame.
    shadow.Refresh();
    EXPECT_EQ(strips(shadow), 2) << "the cell left alone casts to the right now";
}

TEST_F(LooksTest, TheGroundsOutlineFollowsTheStages) {
    const PlayedLevel level("board:\n  B .\nstages:\n  . 1");
    const auto& look = *level.game().blocks.GroundAt({5, 0, 5})->entity().Get<GroundLook>();
    // The letters of the sprite are the sides without a neighbour. The east is missing as long as
    // the second cell is shown.
    EXPECT_EQ(look.top->sprite, BoardSprite("ground/top_nsw"));
    level.game().ShowStage(1, false);
    RunFrames();
    EXPECT_EQ(look.top->sprite, BoardSprite("ground/top_nesw"));
}

TEST_F(LooksTest, ALineRunsAlongZThenXAndGoesWithItsTarget) {
    const PlayedLevel level("board:\n  . . D\n  T B .\nT: targets=D");
    auto& button = level.first<TriggerBlock>();
    // One link is drawn with four lines, so two links make eight.
    ASSERT_EQ(level.all<LineRenderer2>().size(), 4u);
    const std::vector<Vec3>& points = level.first<LineRenderer2>().pointsToGenerate;
    // The button's cell reaches from 0 to 10 along z, and the line starts just inside its edge. It
    // runs up to the door's row at z 15, turns once at x 5 and ends within one unit of the door's
    // middle.
    EXPECT_TRUE(Near(points.front(), {5, 0, 9.5f}));
    EXPECT_EQ(std::ranges::count(points, Vec3(5, 0, 15)), 1);
    EXPECT_TRUE(Near(points.back(), {25, 0, 15}, 1));

    button.LinkWith(*level.game().blocks.GroundAt({25, 0, 5}));
    RunFrames();
    EXPECT_EQ(level.all<LineRenderer2>().size(), 8u);
    level.first<Door>().entity().Destroy();
    // The lines to the destroyed door have to go by themselves, while those to the ground cell
    // stay.
    RunFrames(2);
    EXPECT_EQ(level.all<LineRenderer2>().size(), 4u);
}

TEST_F(LooksTest, ADoorSwingsBothWaysAndTurnsBackHalfway) {
    const PlayedLevel level("board:\n  B D");
    Door& door = level.first<Door>();
    const auto widthAfter = [&door](Block::BlockState state, float seconds) {
        door.SetState(state);
        RunSeconds(seconds);
        return door.entity().Get<DoorLook>()->leftLeaf->entity().localScale().x;
    };
    // The leaf's width tells how far the door has moved. After 0.15 seconds it is on its way, and
    // turned back there it is at full width again within 0.25. A whole second then takes it
    // further than the first try did.
    const float ajar = widthAfter(Block::State_Off, 0.15f);
    EXPECT_LT(ajar, 0.9f);
    EXPECT_EQ(widthAfter(Block::State_On, 0.25f), 1);
    EXPECT_LT(widthAfter(Block::State_Off, 1), ajar);
}

TEST_F(LooksTest, NodesSwapAfterTheLastChangeAndFadeThroughEachOther) {
    Entity& root = Entity::Create("Block");
    auto& block = root.Add<Block>();
    auto& swap = root.Add<VisibilityChangeOnState>();
    swap.onNode = &root.AddChild("On");
    swap.offNode = &root.AddChild("Off");
    const auto& picture = swap.offNode->Add<SpriteRenderer>();
    // The block goes off at 0 and on again at 0.5 seconds. The swap that was due at 1 has to be
    // dropped, so at 1.5 the off node is still hidden.
    swap.delayOff = 1;
    RunFrames();
    block.ToggleState();
    RunSeconds(0.5f);
    block.ToggleState();
    RunSeconds(1);
    EXPECT_FALSE(swap.offNode->active());

    swap.fadeWhenOffParameter = "_DissolveFactor";
    block.ToggleState();
    // One second of delay and 0.3 of fading, which is about half of the fade. Both nodes have to
    // show during it, and 0.4 seconds later the old one is gone.
    RunSeconds(1.3f);
    EXPECT_TRUE(swap.onNode->active() && swap.offNode->active());
    EXPECT_NEAR(picture.sharedMaterial()->GetFloat("_DissolveFactor"), 0.5f, 0.05f);
    RunSeconds(0.4f);
    EXPECT_FALSE(swap.onNode->active());
}

TEST_F(LooksTest, APictureAndAPartFollowTheStateOfTheirBlock) {
    Entity& root = Entity::Create("Block");
    auto& block = root.Add<Block>();
    Sprite lit, dark;
    lit.uv = {0.5f, 0.25f, 0.5f, 0.25f};
    dark.uv = {0, 0, 0.5f, 0.25f};
    auto& flat = root.AddChild("Flat").Add<SpriteRenderer>();
    auto& solid = root.AddChild("Solid").Add<MeshRenderer>();
    // The same component serves both kinds of renderer: one takes the sprite itself, the other
    // only its part of the texture, as offset and scale.
    for (Renderer* renderer : std::initializer_list<Renderer*>{&flat, &solid}) {
        auto& swap = root.Add<SpriteChangeOnState>();
        swap.rendererToChange = renderer;
        swap.onSprite = &lit;
        swap.offSprite = &dark;
    }
    auto& slide = root.Add<TranslateOnChangeState>();
    slide.target = &root.AddChild("Lever");
    slide.onStatePosition = {0, 1, 0};
    slide.offStatePosition = {0, -1, 0};
    RunSeconds(0.4f);
    EXPECT_EQ(flat.sprite, &lit) << "the first state is shown at the start";
    EXPECT_EQ(solid.sharedMaterial()->textureOffset, Vec2(0.5f, 0.25f)) << "a mesh shows the sprite's part";
    EXPECT_EQ(slide.target->localPosition(), Vec3(0, 1, 0)) << "the first update announces the state";

    block.ToggleState();
    // Long enough for the lever to finish its slide, as the positions are compared exactly.
    RunSeconds(0.4f);
    EXPECT_EQ(flat.sprite, &dark);
    EXPECT_EQ(solid.sharedMaterial()->textureOffset, Vec2(0));
    EXPECT_EQ(solid.sharedMaterial()->textureScale, Vec2(0.5f, 0.25f));
    EXPECT_EQ(slide.target->localPosition(), Vec3(0, -1, 0));
}

TEST_F(LooksTest, ACellKeepsItsBrightnessColourAndCountOnItsOwnMaterial) {
    const PlayedLevel level("board:\n  B .");
    auto& cell = dynamic_cast<GroundBlock&>(*level.game().blocks.GroundAt({15, 0, 5}));
    const MaterialPtr shared = cell.renderer->sharedMaterial();
    const Color tint = shared->color();
    cell.SetColor(kWhite);
    // A difference in alpha this small counts as the same colour. Without that, each cell would
    // get a material of its own for nothing.
    cell.SetColor(kWhite.WithAlpha(1 - 1e-6f));
    EXPECT_EQ(cell.renderer->sharedMaterial(), shared) << "the same colour copies nothing";
    // The first real change makes the copy. The colour set next has to go onto that same copy, or
    // the brightness would be lost.
    cell.SetBrightness(0.5f);
    cell.SetColor(kBlack);
    EXPECT_EQ(cell.renderer->sharedMaterial()->GetFloat("_Brightness"), 0.5f);
    EXPECT_EQ(cell.renderer->sharedMaterial()->color(), kBlack);
    EXPECT_EQ(shared->color(), tint) << "the other cells keep theirs";

    cell.IncrementUsage();
    EXPECT_EQ(cell.debugText->text, "") << "the counter is hidden in play";
    cell.debugText->entity().setActive(true);
    // The second call shows 2, so the first one was counted although its text stayed empty.
    cell.IncrementUsage();
    EXPECT_EQ(cell.debugText->text, "2");
}

TEST_F(LooksTest, ABlockSwitchesItsPicturesAndItsModifiers) {
    const PlayedLevel level("board:\n  B % .");
    Block& trap = *level.game().blocks.ItemAt({15, 0, 5});
    const std::vector<Renderer*> renderers = trap.entity().FindAllBelow<Renderer>();
    const std::vector<BlockModifier*> modifiers = trap.entity().GetAll<BlockModifier>();
    ASSERT_FALSE(renderers.empty());
    // With a single modifier the test could not tell whether all of them are switched.
    ASSERT_GT(modifiers.size(), 1u);
    // The pictures are either on or off, with the change somewhere above 0.4 and at 0.5 at the
    // latest.
    for (const auto& [factor, shown] : {std::pair{0.3f, false}, {0.4f, false}, {0.5f, true}}) {
        trap.EnableRendering(factor);
        for (const Renderer* renderer : renderers) EXPECT_EQ(renderer->enabled(), shown) << factor;
    }
    trap.Disable();
    for (const BlockModifier* modifier : modifiers) EXPECT_FALSE(modifier->enabled());
    trap.Enable(true);
    for (const BlockModifier* modifier : modifiers) EXPECT_TRUE(modifier->enabled());
}

TEST_F(LooksTest, ACellFliesInFromOutsideAndABallRollsAsFarAsItMoves) {
    const PlayedLevel level("board:\n  B");
    Entity& cell = Entity::Create("Cell");
    cell.setPosition({25, 0, 5});
    auto& effect = cell.Add<BoxCreateEffect>();
    effect.finalStage = &cell.AddChild("Final");
    effect.creationStage = &cell.AddChild("Creation");
    effect.animationType = Ease::Linear;
    effect.ShowEffect(0.2f);
    RunSeconds(0.25f);
    // The cell belongs at x 25, and at this time it is still more than twice as far out. Only the
    // creation stage moves in; the final one takes its place on arrival.
    EXPECT_GT(effect.creationStage->position().x, 50);
    EXPECT_FALSE(effect.finalStage->active());
    RunSeconds(1.1f);
    EXPECT_TRUE(effect.finalStage->active());

    Entity& ball = Entity::Create("Ball");
    ball.setLocalScale(2);
    ball.Add<SphereCollider>().radius = 1;
    ball.Add<RotatingBall>();
    RunFrames();
    // The ball has run a frame before, so its starting position is known, and from here on its
    // turn can be read against the world's axes.
    ball.setRotation(kNoRotation);
    ball.setPosition(kForward * (kPi / 2));
    RunFrames();
    // A path of pi / 2 gives a quarter of a turn, as for a radius of 1, and brings the ball's top
    // to the front.
    EXPECT_TRUE(Near(ball.rotation() * kUp, kForward));
}

TEST_F(LooksTest, ABallRollsOnlyWhileItMayAndAHighlightFadesBeforeItGoes) {
    Entity& ball = Entity::Create("Ball");
    ball.setLocalScale(2);
    ball.Add<SphereCollider>().radius = 1;
    auto& rolling = ball.Add<RotatingBall>();
    RunFrames();
    ball.setRotation(kNoRotation);
    rolling.EnableRotation(false);
    ball.setPosition(kForward * (kPi / 2));
    RunFrames();
    EXPECT_TRUE(Near(ball.rotation() * kUp, kUp));
    rolling.EnableRotation(true);
    RunFrames();
    EXPECT_TRUE(Near(ball.rotation() * kUp, kUp)) << "what it moved while it might not roll is not made up";
    ball.setPosition(Vec3(0));
    RunFrames();
    // Only the way back is rolled, a quarter of a turn in the other direction.
    EXPECT_TRUE(Near(ball.rotation() * kUp, -kForward));

    // A Ref turns false once its entity is gone, which a plain reference could not tell.
    const Ref<Entity> bare = &Entity::Create("Bare");
    const Ref<Entity> glow = &Entity::Create("Glow");
    const SpriteRenderer& picture = glow->AddChild("Picture").Add<SpriteRenderer>();
    for (const Ref<Entity>& highlight : {bare, glow}) highlight->Add<Highlight>();
    RunSeconds(1);
    ASSERT_EQ(picture.color.a, 1);
    // This is the highlight's own Destroy. Without a picture to fade, the entity goes within the
    // first quarter second; with one it has to outlive that and be gone by 0.55.
    for (const Ref<Entity>& highlight : {bare, glow}) highlight->Get<Highlight>()->Destroy();
    RunSeconds(0.25f);
    EXPECT_FALSE(bare);
    // The picture belongs to the glow, so its colour may be read only while that still exists.
    ASSERT_TRUE(glow);
    EXPECT_LT(picture.color.a, 1);
    RunSeconds(0.3f);
    EXPECT_FALSE(glow);
}

TEST_F(LooksTest, ABlockGrowsFromNothingOnceItsDelayHasPassed) {
    Entity& block = Entity::Create("Block");
    block.setLocalScale(2);
    block.Add<BlockCreateEffect>();
    RunSeconds(0.45f);
    // The block waits at a tiny size instead of zero, and then returns to the scale it had before
    // the effect, here 2 and not 1.
    EXPECT_TRUE(Near(block.localScale(), Vec3(0.0001f), 1e-6f));
    RunSeconds(0.8f);
    EXPECT_TRUE(Near(block.localScale(), Vec3(2)));
}

TEST_F(LooksTest, AppendingAFootprintCastsOneShadowWithoutTheSharedEdgeAndHidesTheOther) {
    // Two unit cells side by side on the ground, each casting to the right.
    const auto addCell = [](float x) -> MeshExtrude& {
        Entity& cell = Entity::Create("Cell");
        auto& footprint = cell.Add<MeshRenderer>();
        footprint.mesh.vertices = {{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 0, 1}, {x, 0, 1}};
        footprint.mesh.triangles = {0, 2, 1, 0, 3, 2};
        auto& shadow = Entity::Create("Shadow").Add<MeshExtrude>();
        shadow.sourceMesh = &footprint;
        shadow.extrusionLength = 0.5f;
        return shadow;
    };
    const auto castingEdges = [](const MeshExtrude& shadow) -> size_t {
        const auto& strip = *shadow.entity().Get<MeshRenderer>();
        // A hidden shadow may keep its old mesh, so a disabled renderer counts as no edges.
        return strip.enabled() ? strip.mesh.vertices.size() / kVerticesPerStrip : 0;
    };
    MeshExtrude& left = addCell(0);
    MeshExtrude& right = addCell(1);
    // The strips are first built in a frame. Append, on the other hand, takes effect at once.
    RunFrames();
    ASSERT_EQ(castingEdges(left), 3u);
    ASSERT_EQ(castingEdges(right), 3u);

    left.Append(right);
    // Each cell casts from three of its four edges. Together that is 6, less the left cell's right
    // edge, which now lies between the two: 5.
    EXPECT_EQ(castingEdges(left), 5u);
    EXPECT_EQ(castingEdges(right), 0u);
    EXPECT_TRUE(right.collapsedAlready);
}

TEST_F(LooksTest, AShadowTakesOneOfItsMaterialsAndKeepsItsOwnWithoutAny) {
    const MaterialPtr own = Material::Default()->Copy();
    // Copies are needed because the materials are compared by pointer, and each has to count as
    // different.
    const std::vector<MaterialPtr> choices{own->Copy(), own->Copy(), own->Copy()};
    const auto dress = [&](std::vector<MaterialPtr> materials) {
        Entity& strip = Entity::Create("Strip");
        auto& extrude = strip.Add<MeshExtrude>();
        extrude.material = own;
        auto& random = strip.Add<RandomMaterialForExtrude>();
        random.meshExtrude = &extrude;
        random.materials = std::move(materials);
        RunFrames();
        return extrude.material;
    };
    EXPECT_EQ(dress({}), own);
    EXPECT_EQ(dress({choices[1]}), choices[1]);
    std::set<MaterialPtr> taken;
    // With even chances, thirty draws miss one of three materials about once in 60,000 runs.
    for (int i = 0; i < 30; ++i) taken.insert(dress(choices));
    EXPECT_EQ(taken, std::set(choices.begin(), choices.end()));
}

TEST_F(LooksTest, AnExtrudedSpriteLooksAlongTheViewAndHidesWithoutALevel) {
    const auto makeSprite = [](Vec3 holderAt) -> Entity& {
        Entity& manager = Entity::Create("Manager");
        Entity& holder = manager.AddChild("Holder");
        holder.setLocalPosition(holderAt);
        Entity& sprite = holder.AddChild("Sprite");
        sprite.Add<MeshRenderer>();
        sprite.Add<ExtrudedSprite>();
        manager.Add<ExtrusionManager>();
        // The extrusion is worked out while frames run, so the sprite has its final state only
        // after them.
        RunFrames(2);
        return sprite;
    };
    // Has to come before the level is made, as without one the sprite is switched off.
    EXPECT_FALSE(makeSprite(Vec3(0)).active());

    const PlayedLevel level("board:\n  B");
    Entity& sprite = makeSprite({0, 3, 0});
    Entity& holder = *sprite.parent();
    Entity& manager = *holder.parent();
    ASSERT_TRUE(sprite.active());
    // The holder is pushed 20 along the view and keeps its height, and the material gets the same
    // length.
    EXPECT_TRUE(Near(holder.localPosition(), {0, 3, 20}));
    EXPECT_EQ(sprite.Get<MeshRenderer>()->sharedMaterial()->GetFloat("_Extrusion"), 20);

    manager.setRotation(AngleAxis(90, kUp));
    RunFrames();
    // The view has not turned, only the manager has. In its turned axes the direction that was
    // forward is now to the left, so the holder still ends up on the same side in the world.
    EXPECT_TRUE(Near(holder.localPosition(), {-20, 3, 0}));
    // Moved away by hand, so that any new calculation would show by putting it back.
    holder.setLocalPosition({1, 3, 1});
    manager.setRotation(AngleAxis(90.05f, kUp));
    RunFrames();
    EXPECT_TRUE(Near(holder.localPosition(), {1, 3, 1})) << "a turn of less than a tenth of a degree changes nothing";
}

TEST_F(BoardPictureTest, ADoorWearsItsButtonsColourAndHidesWhatStandsBehindIt) {
    const PlayedLevel level("board:\n  # B\n  D H\nH: targets=D\nD: facing=left");
    const Pixels shot = Shoot();
    const auto colorAt = [&](Vec3 point) {
        // The viewport runs from 0 to 1, so multiplying by the size of the picture gives the
        // pixel.
        const Vec3 at = level.game().gameCamera->WorldToViewport(point) * Vec3(shot.width, shot.height, 0);
        return shot.ColorAt(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const Vec3 door = level.first<Door>().position();
    EXPECT_TRUE(Near(colorAt(door + Vec3(-1.9f, 0, 0)), kPushButtonColor));
    // The door stands at z 5 and its cell ends at 10. This point at 11.1 lies over the wall's
    // cell, and still shows the door's colour.
    EXPECT_TRUE(Near(colorAt(door + Vec3(0, 0, 6.1f)), kPushButtonColor));
}

}  // namespace

}  // namespace marivole
