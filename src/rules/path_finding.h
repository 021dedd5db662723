#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/blocks.h"

namespace marivole {

/// What the two searches share. Both are greedy, since the estimate is in world units and a step costs 1: they find
/// a way when there is one, but not always the shortest. Paths run from the goal back to the start.
struct PathFind {
    static float heuristic_cost_estimate(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) + std::abs(a.z - b.z); }
    static float dist_between(Vec3 a, Vec3 b) { return PlanarDistance(a, b); }
};

/// Finds a way over the ground cells.
struct PathFindSimple : PathFind {
    /// The board of the last search.
    static inline Blocks blocks;

    static std::optional<std::vector<Block*>> Find(Block& start, Block& goal);
    static Block* getNeighbour(const Block& cell, Vec3 side);
    static std::vector<Block*> getNeighbours(const Block& cell);
};

/// A corner or the centre of a cell.
struct BlockCorner {
    Vec3 position{0};

    static BlockCorner getCenter(const Block& b) { return {b.position()}; }
    static std::array<BlockCorner, 4> getCorners(const Block& b);

    bool Equals(const BlockCorner& other) const;
    bool operator==(const BlockCorner& other) const { return Equals(other); }
};

/// Finds a way along the edges of the ground cells, from the centre of one cell to the centre of another.
struct PathFindSimpleCorners : PathFind {
    /// The graph of the last search.
    static inline std::vector<BlockCorner> corners;

    static std::optional<std::vector<BlockCorner>> Find(Block& start, Block& goal);
    static std::optional<BlockCorner> getNeighbour(const BlockCorner& corner, Vec3 offsetInCells);
    static std::vector<BlockCorner> getNeighbours(const BlockCorner& corner);
};

}  // namespace marivole
