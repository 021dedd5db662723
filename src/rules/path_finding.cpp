/*
 * Searches for a way between two blocks, either from cell to cell or along cell corners. Each Find
 * first rebuilds its static graph and then runs the shared BestFirstSearch, which asks
 * getNeighbours for the nodes around the one it has reached. The neighbour functions read that
 * static graph, so their answers depend on the last Find. A search ends at the goal, or with no
 * result when no open node is left.
 */
#include "rules/path_finding.h"

#include <algorithm>

#include "board/level_root.h"

namespace marivole {
namespace {

constexpr std::array<Vec3, 4> kStraightOn{kRight, kLeft, kForward, kBack};
// Half a cell along both axes leads from a centre to its corners, and equally from a corner to the
// centres around it.
constexpr std::array<Vec3, 4> kToCorners{{{-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}}};
// As a distance this is about 0.07, enough to absorb rounding when neighbouring cells compute the
// same corner.
constexpr float kSameCornerSquared = 0.005f;

Vec3 PositionOf(const Block* block) {
    return block->position();
}

Vec3 PositionOf(const BlockCorner& corner) {
    return corner.position;
}

/// A best-first search over nodes that can only be compared for equality.
template <class Node>
class BestFirstSearch {
public:
    // The start has no predecessor, which is what ends the walk in reconstruct_path.
    BestFirstSearch(Node start, Node goal) : _goal(goal) { Reach(start, 0, std::nullopt); }

    template <class Neighbours>
    std::optional<std::vector<Node>> Run(Neighbours neighboursOf) {
        while (const std::optional<size_t> current = MostPromising()) {
            _visits[*current].closed = true;
            // A copy is needed, because Reach may append to _visits and so move its elements.
            // Came_From holds indexes for the same reason.
            const Visit visit = _visits[*current];
            if (visit.node == _goal) return reconstruct_path(*current);
            for (const Node& neighbour : neighboursOf(visit.node)) Reach(neighbour, visit.steps + 1, current);
        }
        return std::nullopt;
    }

private:
    struct Visit {
        Node node;
        int steps;
        float estimate;
        std::optional<size_t> Came_From;
        bool closed = false;
    };

    // Adds a node seen for the first time, or replaces an open one when the new way takes fewer
    // steps. After 4 steps, with the goal 3 away in x and 2 in z, the estimate is 4 + 5 = 9. A
    // closed node keeps its steps and predecessor even if a shorter way turns up, so the links
    // back to the start stay fixed.
    void Reach(Node node, int steps, std::optional<size_t> from) {
        const float remaining = PathFind::heuristic_cost_estimate(PositionOf(node), PositionOf(_goal));
        const Visit visit{node, steps, static_cast<float>(steps) + remaining, from};
        const auto known = std::ranges::find(_visits, node, &Visit::node);
        if (known == _visits.end()) {
            _visits.push_back(visit);
        } else if (!known->closed && steps < known->steps) {
            *known = visit;
        }
    }

    std::optional<size_t> MostPromising() const {
        std::optional<size_t> best;
        for (size_t i = 0; i < _visits.size(); ++i) {
            // The strict comparison lets the node found first win a tie.
            if (!_visits[i].closed && (!best || _visits[i].estimate < _visits[*best].estimate)) best = i;
        }
        return best;
    }

    std::vector<Node> reconstruct_path(size_t last) const {
        std::vector<Node> path;
        // The walk begins at the goal and adds the start last. When both are the same node, the
        // path holds just that one.
        for (std::optional<size_t> at = last; at; at = _visits[*at].Came_From) path.push_back(_visits[*at].node);
        return path;
    }

    Node _goal;
    std::vector<Visit> _visits;
};

}  // namespace

std::optional<std::vector<Block*>> PathFindSimple::Find(Block& start, Block& goal) {
    blocks.Clear();
    // Without a root the board stays empty, and no way is found unless start and goal are the same
    // block.
    if (const LevelRoot* root = start.getRoot()) blocks.Fill(root->entity());
    return BestFirstSearch(&start, &goal).Run([](const Block* cell) { return getNeighbours(*cell); });
}

Block* PathFindSimple::getNeighbour(const Block& cell, Vec3 side) {
    return blocks.GroundAt(Stepped(cell.position(), side));
}

std::vector<Block*> PathFindSimple::getNeighbours(const Block& cell) {
    std::vector<Block*> neighbours;
    for (const Vec3 side : kStraightOn) {
        if (Block* neighbour = getNeighbour(cell, side)) neighbours.push_back(neighbour);
    }
    return neighbours;
}

std::array<BlockCorner, 4> BlockCorner::getCorners(const Block& b) {
    std::array<BlockCorner, 4> corners;
    std::ranges::transform(kToCorners, corners.begin(),
                           [&b](Vec3 way) { return BlockCorner{Stepped(b.position(), way)}; });
    return corners;
}

// Height does not count, so corners of cells at different levels can be equal.
bool BlockCorner::Equals(const BlockCorner& other) const {
    return SquaredLength(Planar(position - other.position)) < kSameCornerSquared;
}

std::optional<std::vector<BlockCorner>> PathFindSimpleCorners::Find(Block& start, Block& goal) {
    const LevelRoot* root = start.getRoot();
    if (!root) return std::nullopt;
    corners.clear();
    for (const Block* cell : root->blocks.ground) {
        if (!cell) continue;
        for (const BlockCorner& corner : BlockCorner::getCorners(*cell)) {
            // Adjacent cells share corners, and keeping one of each joins their edges into one
            // graph. Two cells side by side produce 8 corners, of which 6 remain.
            if (std::ranges::find(corners, corner) == corners.end()) corners.push_back(corner);
        }
    }
    // Both centres join the list so that getNeighbour can find them. They are held as copies,
    // since the second insertion may move the elements.
    const BlockCorner from = corners.emplace_back(BlockCorner::getCenter(start));
    const BlockCorner to = corners.emplace_back(BlockCorner::getCenter(goal));
    return BestFirstSearch(from, to).Run(getNeighbours);
}

std::optional<BlockCorner> PathFindSimpleCorners::getNeighbour(const BlockCorner& corner, Vec3 offsetInCells) {
    const auto found = std::ranges::find(corners, BlockCorner{Stepped(corner.position, offsetInCells)});
    return found == corners.end() ? std::nullopt : std::optional(*found);
}

std::vector<BlockCorner> PathFindSimpleCorners::getNeighbours(const BlockCorner& corner) {
    std::vector<BlockCorner> neighbours;
    // From a corner, the straight steps lead to other corners, and the half steps can only meet
    // the start or goal centre, as no other centres are listed. From a centre, the half steps
    // reach its corners, and a straight step hits the other centre when start and goal are
    // adjacent.
    for (const auto& offsets : {kStraightOn, kToCorners}) {
        for (const Vec3 offset : offsets) {
            if (const std::optional<BlockCorner> neighbour = getNeighbour(corner, offset))
                neighbours.push_back(*neighbour);
        }
    }
    return neighbours;
}

}  // namespace marivole
