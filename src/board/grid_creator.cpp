/*
 * Builds the ground as a grid of template copies under this entity. CreateBlocks clears the old
 * grid, fixes size and corner, makes the cells, adopts them grouped by material, and finally
 * gathers their separate layers under common parents. The later steps rely on the sizes,
 * groundOffset and template set before them.
 */
#include "board/grid_creator.h"

#include <algorithm>

#include "board/blocks/ground_block.h"
#include "board/grid.h"
#include "host/core/random.h"
#include "host/scene/templates.h"
#include "scenery/meshes/checkered_material.h"
#include "session/chapter_themes.h"

namespace marivole {
namespace {

constexpr float kCellTolerance = 0.05f * GameSession::gridUnit;

/// The template's two materials in the colours of the current chapter; none when either side lacks them.
std::vector<MaterialPtr> ChapterMaterials(const Entity& cellTemplate) {
    const auto* theme = ChapterThemes::GetThemeForChapter(GameSession::currentChapter);
    const auto* checker = cellTemplate.FindBelow<CheckeredMaterial>();
    if (!theme || !checker || checker->materials.size() < 2) return {};

    const auto tinted = [checker](size_t index, const char* name, Color tint) {
        // The tint goes on a copy, which leaves the template's own material unchanged; all cells
        // then share these two copies.
        MaterialPtr copy = checker->materials[index]->Copy();
        copy->name = name;
        copy->setColor(tint);
        return copy;
    };
    return {tinted(0, "CheckeredMaterial #1", theme->groundTint1),
            tinted(1, "CheckeredMaterial #2", theme->groundTint2)};
}

}  // namespace

void GridCreator::OnStart() {
    LoadTemplate();
    if (auto* renderer = entity().Get<MeshRenderer>()) renderer->setEnabled(false);
}

void GridCreator::LoadTemplate() {
    if (!groundBlock) groundBlock = Templates::Find(kGroundTemplate);
}

void GridCreator::CreateBlocks(int columns, int rows, Vec3 gridoffset) {
    LoadTemplate();
    // Cells are placed in local coordinates, so the grid's own scale and position are reset first.
    entity().setLocalScale(1);
    entity().setLocalPosition(Vec3(0));
    entity().DestroyChildren();
    xSteps = std::min(columns, kMaxSteps);
    zSteps = std::min(rows, kMaxSteps);
    groundOffset = Corner(columns, rows, gridoffset);
    // Without a template the old grid is already gone and the new sizes are set, but no cells are
    // made.
    if (!groundBlock) return;
    AdoptByMaterial(InstantiateCells());
    SeparateLayers();
}

Vec3 GridCreator::Corner(int columns, int rows, Vec3 gridoffset) {
    // Half the size back from the centre: five columns put the corner 2.5 cells below gridoffset
    // in x, and CellPosition puts column 2 exactly on it. The 1 lowers the grid by half a cell.
    return Stepped(gridoffset, Vec3(std::min(columns, kMaxSteps), 1, std::min(rows, kMaxSteps)), -0.5f);
}

Vec3 GridCreator::CellPosition(Vec3 corner, int x, int z) {
    return Stepped(corner, Vec3(x, 0, z) + Vec3(0.5f, 0, 0.5f));
}

std::vector<Entity*> GridCreator::InstantiateCells() const {
    const std::vector<MaterialPtr> materials = ChapterMaterials(*groundBlock);
    // Random draws made while the cells are created repeat from this seed, so changing the loop
    // order could change which cell gets which draw.
    const ScopedSeed seed(kSeed);
    std::vector<Entity*> cells;
    for (int z = 0; z < zSteps; ++z) {
        for (int x = 0; x < xSteps; ++x) {
            Entity& cell = *cells.emplace_back(&Entity::Instantiate(*groundBlock));
            cell.setLocalPosition(CellPosition(groundOffset, x, z));
            cell.setLocalScale(1);
            // Materials are non-empty only if the template has a CheckeredMaterial, so its copies
            // have one to find.
            if (!materials.empty()) cell.FindBelow<CheckeredMaterial>()->materials = materials;
        }
    }
    return cells;
}

// Cells whose Set() gives 1 are adopted last, so children are ordered by material and not by row.
// Keep::Local preserves the positions given before they had a parent.
void GridCreator::AdoptByMaterial(const std::vector<Entity*>& cells) {
    std::vector<Entity*> ofSecondMaterial;
    for (Entity* cell : cells) {
        auto* checker = cell->FindBelow<CheckeredMaterial>();
        if (checker && checker->Set() == 1) {
            ofSecondMaterial.push_back(cell);
        } else {
            cell->SetParent(&entity(), Keep::Local);
        }
    }
    for (Entity* cell : ofSecondMaterial) cell->SetParent(&entity(), Keep::Local);
}

void GridCreator::SeparateLayers() {
    const auto* model = groundBlock->Get<GroundBlock>();
    // A copy of the list, taken before the layers are added as children, so that the inner loop
    // visits only cells.
    const std::vector<Entity*> cells = entity().children();
    for (size_t i = 0; model && i < model->separateLayers.size(); ++i) {
        Entity& layer = entity().AddChild(model->separateLayers[i]->name + "s");
        for (const Entity* cell : cells) cell->Get<GroundBlock>()->separateLayers[i]->SetParent(&layer);
    }
}

Entity* GridCreator::getBlockAt(int x, int z) const {
    const Vec3 place = CellPosition(groundOffset, x, z);
    for (Entity* child : entity().children()) {
        // Searches by position, since adoption has changed the order of the children. A cell
        // matches within 0.05 cells of its computed centre.
        if (PlanarDistance(child->localPosition(), place) < kCellTolerance) return child;
    }
    return nullptr;
}

}  // namespace marivole
