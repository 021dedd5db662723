/*
 * Builds the ground, the walls and the obstacles, along with the shadows that the board casts.
 * Ground cells are assembled by hand from flat renderers, while walls and obstacles go through the
 * shared piece recipe and take their pictures from a component that is told which chapter picture
 * to use. The short shadows of walls and the long one of the board use the same direction, so they
 * fall the same way.
 */
#include "board/blocks/ground_block.h"
#include "board/blocks/plain_blocks.h"
#include "board/blocks/wall.h"
#include "board/grid.h"
#include "board/looks/block_shadow.h"
#include "board/looks/ground_look.h"
#include "board/looks/ground_shadow.h"
#include "board/looks/row_order.h"
#include "host/text/text_mesh.h"
#include "scenery/meshes/checkered_material.h"
#include "scenery/meshes/mesh_extrude.h"
#include "templates/blocks/block_recipes.h"
#include "templates/blocks/block_templates.h"

namespace marivole {
namespace {

constexpr Color kShade = Color::Hex(0x533B4C);
// Shadows run towards positive x and negative z, which is right and down on the board.
constexpr Vec3 kAwayFromLight{1, 0, -0.85f};
constexpr float kHalfCell = GameSession::gridUnit / 2;

MaterialPtr GroundMaterial(Color tint) {
    MaterialPtr material = Material::Create("brightness");
    material->setColor(tint);
    material->SetFloat("_Brightness", 0);
    return material;
}

// Adds a child that lies flat like the art of the pieces, but without the Upright component.
// `Kind` has to be a renderer with a sorting order.
template <class Kind>
Kind& AddLyingRenderer(Entity& root, std::string name, int order) {
    auto& renderer = root.AddChild(std::move(name)).Add<Kind>();
    renderer.entity().setLocalRotation(FacingTheCamera());
    renderer.sortingOrder = order;
    return renderer;
}

// The sprite starts as null and the picture and its chance are handed to ChapterSprite. The
// default chance of 1 is for parts that should not be left to luck.
void AddChapterPart(Entity& art, ChapterPicture picture, int order, Vec2 at = {}, float chance = 1) {
    auto& part = AddSprite(art, "Picture", nullptr, order, at).entity().Add<ChapterSprite>();
    part.picture = picture;
    part.chance = chance;
}

/// One side of a wall: the dark seam where it meets the ground.
Entity& AddWallFoot(Entity& root, std::string name, Vec2 side) {
    Entity& face = AddFlatArt(root, std::move(name));
    // With a cell of ten units the seam lies 4.7 from the middle, just inside the edge.
    Entity& seam =
        AddPart(face, "Seam", "effects/contact_shadow", BoardOrder::kShadows, side * (kHalfCell - 0.3f)).entity();
    // The left and right seams are turned by -90 and 90 degrees to run along their edges; for the
    // top and bottom side.x is 0 and they stay level.
    seam.setLocalRotation(AngleAxis(side.x * 90, kForward));
    seam.setLocalScale({1.1f, 0.6f, 1});
    return face;
}

void AddMergingShadow(Entity& root) {
    auto& footprint = AddLyingRenderer<MeshRenderer>(root, "Footprint", BoardOrder::kShadows);
    footprint.mesh = Mesh::Quad(Vec2(GameSession::gridUnit));
    // The footprint only lends its cell-sized quad to the extrusion below, so its renderer is off
    // and the square itself is not drawn.
    footprint.setEnabled(false);

    Entity& shadow = root.AddChild("Shadow");
    shadow.Add<MeshRenderer>().sortingOrder = BoardOrder::kShadows;
    auto& strip = shadow.Add<MeshExtrude>();
    // The strip keeps a pointer to the footprint, which must therefore remain a child of the wall
    // even though it is invisible.
    strip.sourceMesh = &footprint;
    strip.extrusionDirection = kAwayFromLight;
    strip.extrusionLength = 4.6f;
    strip.offset = {-0.4f, 0, 0.3f};
    strip.material = Material::Create("shadow_strip");
    strip.material->setColor(kShade.WithAlpha(0.42f));
    shadow.Add<BlockShadow>();
}

}  // namespace

void MakeGroundBlock(Entity& root) {
    // The cell skips AddPiece, so the type and the source name are set by hand and it gets neither
    // a contact volume nor a highlight.
    auto& cell = root.Add<GroundBlock>();
    cell.blockType = BlockType::Ground;
    cell.sourcePrefab = root.name;

    auto& look = root.Add<GroundLook>();
    look.top = &AddLyingRenderer<SpriteRenderer>(root, "Top", BoardOrder::kGround);
    look.face = &AddLyingRenderer<SpriteRenderer>(root, "Face", BoardOrder::kFace);
    // The cell, its look and the checker all point at this one top renderer, so a change by one is
    // seen by the others.
    cell.renderer = look.top;
    cell.separateLayers = {&look.face->entity()};

    cell.debugText = &AddLyingRenderer<TextMesh>(root, "Usage", BoardOrder::kAbove);
    cell.debugText->style.size = kHalfCell;
    cell.debugText->color = kShade;

    auto& checker = root.Add<CheckeredMaterial>();
    checker.rendererToChange = look.top;
    checker.materials = {GroundMaterial(Color::Hex(0xFDF3DC)), GroundMaterial(Color::Hex(0xF1DDB6))};
    checker.useSharedMaterial = true;
    // A step of one cell lets the two tints alternate from cell to cell.
    checker.step = GameSession::gridUnit;
    AddIcon(root, "icons/ground", "BLOCK_GROUND");
}

void MakeWall(Entity& root) {
    AddPiece<Wall>(root, BlockType::Wall, false);
    AddChapterPart(AddStandingArt(root), {"wall", 3}, BoardOrder::kPieces);
    AddWallFoot(root, "Left", {-1, 0});
    AddWallFoot(root, "Right", {1, 0});
    AddWallFoot(root, "Top", {0, 1});
    // The leaves hang on the bottom face, one order above the wall's picture so that they overlap
    // it, and have a chance of 0.6.
    AddChapterPart(AddWallFoot(root, "Bottom", {0, -1}), {"leaves"}, BoardOrder::kPieces + 1, {-2.8f, -4.9f}, 0.6f);
    AddMergingShadow(root);
    AddIcon(root, "denial/wall_1", "BLOCK_WALL");
}

void MakeObstacle(Entity& root) {
    // Shares the type Default with the raft and the pusher, so the type alone does not identify an
    // obstacle.
    AddPiece<Obstacle>(root, BlockType::Default, false);
    Entity& art = AddStandingArt(root);
    AddPart(art, "Shadow", "effects/foot_shadow", BoardOrder::kShadows);
    AddChapterPart(art, {"obstacle", 2}, BoardOrder::kPieces);
    AddIcon(root, "denial/obstacle_1", "BLOCK_OBSTACLE");
}

// The component is added to `holder` itself, not to a child, so the holder's own position and
// layer count. Its length of 60 is six cells, against less than half a cell for a wall's strip.
GroundShadow& AddGroundShadow(Entity& holder) {
    auto& shadow = holder.Add<GroundShadow>();
    shadow.material = Material::Create();
    shadow.direction = kAwayFromLight;
    shadow.length = 60;
    // Faint, since the strips of a board with holes lie over each other.
    shadow.color = Color::Hex(0x140C20, 0.07f);
    return shadow;
}

}  // namespace marivole
