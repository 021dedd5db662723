#pragma once

#include <string_view>
#include <vector>

#include "host/scene/entity.h"

namespace marivole {

/// Lays out a rectangle of ground cells, checkered in the colours of the current chapter.
class GridCreator : public Component {
public:
    static constexpr std::string_view kGroundTemplate = "Blocks/GroundBlock";
    static constexpr int kMaxSteps = 25;
    /// With it a level looks the same at every load.
    static constexpr int kSeed = 1234;

    int xSteps = 5;
    int zSteps = 5;
    Ref<Entity> groundBlock;
    /// The grid's minimum corner.
    Vec3 groundOffset{0};

    /// Replaces the grid with one that is centred on `gridoffset`.
    void CreateBlocks(int columns, int rows, Vec3 gridoffset);
    /// The minimum corner of the grid that `CreateBlocks` lays out, and the centre of its cell x, z: a level file can
    /// be judged by them before any cell is made.
    static Vec3 Corner(int columns, int rows, Vec3 gridoffset);
    static Vec3 CellPosition(Vec3 corner, int x, int z);
    Entity* getBlockAt(int x, int z) const;

    void OnStart() override;

private:
    void LoadTemplate();
    std::vector<Entity*> InstantiateCells() const;
    void AdoptByMaterial(const std::vector<Entity*>& cells);
    void SeparateLayers();
};

}  // namespace marivole
