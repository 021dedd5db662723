/*
 * Builds and tears down the entities of a board and keeps the block registry in step with them.
 * Creating or destroying the structure empties the registry, and RefreshStructure must run once
 * blocks and cells are in place to fill it.
 */
#include "board/level_root.h"

#include "board/grid_creator.h"

namespace marivole {

LevelRoot& LevelRoot::CreateRoot(std::string name) {
    auto& root = Entity::Create(std::move(name)).Add<LevelRoot>();
    root.CreateStructure();
    return root;
}

void LevelRoot::DestroyRoot(LevelRoot& root) {
    root.entity().Destroy();
}

GridCreator* LevelRoot::ground() const {
    return _ground;
}

void LevelRoot::CreateStructure() {
    DestroyStructure();
    _table = &entity().AddChild("Table");
    _ground = &entity().AddChild("Ground").Add<GridCreator>();
    blocks.Clear();
}

void LevelRoot::DestroyStructure() {
    if (!_table || !_ground) return;
    _table->DetachAndDestroy();
    _ground->entity().DetachAndDestroy();
    _table = nullptr;
    _ground = nullptr;
    blocks.Clear();
}

void LevelRoot::RefreshStructure() {
    blocks.Fill(entity());
}

void LevelRoot::InitStructure() {
    // Only a missing reference is looked up, so calling this after CreateStructure changes
    // nothing.
    if (!_table) _table = entity().Find("Table");
    if (!_ground) _ground = entity().FindBelow<GridCreator>();
}

}  // namespace marivole
