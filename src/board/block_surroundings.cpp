/*
 * Answers a block's questions about the cells around it and the players on it. Neighbours are
 * looked up by position in the registry of the level root, which getRoot finds and fills on
 * demand. Players are found by walking the running game's list and comparing distances on the
 * plane.
 */
#include "board/block.h"
#include "board/level_root.h"
#include "rules/the_game.h"

namespace marivole {
namespace {

constexpr Vec3 kDiagonals[] = {{-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}};

// In world units.
constexpr float kInLineTolerance = 0.1f;
constexpr float kOneCellTolerance = 0.05f;
constexpr float kOnTheSpot = 0.1f * GameSession::gridUnit;

/// A dead bot's body stays on the board until the next try, but it holds no block.
template <class PlaceOf>
Player* FirstPlayerOn(Vec3 spot, PlaceOf placeOf) {
    if (!TheGame::Instance) return nullptr;
    for (Player* player : TheGame::Instance->players) {
        if (player && !player->isDead() && PlanarDistance(std::invoke(placeOf, *player), spot) < kOnTheSpot) {
            return player;
        }
    }
    return nullptr;
}

}  // namespace

LevelRoot* Block::getRoot() {
    if (!_root) _root = entity().FindAbove<LevelRoot>();
    // An empty ground list is taken to mean that the registry has not been filled yet, so the
    // first question fills it.
    if (_root && _root->blocks.ground.empty()) _root->RefreshStructure();
    return _root;
}

const Blocks& Block::board() {
    // Lets lookups go ahead without a root and find nothing, so callers need no null check.
    static const Blocks kNoBlocks;
    const LevelRoot* root = getRoot();
    return root ? root->blocks : kNoBlocks;
}

Block* Block::GetNeighbour(Vec3 side) {
    return board().ItemAt(Stepped(position(), side));
}

std::vector<Block*> Block::GetNeighbours(bool onlyNSEW, bool ignoreWalls) {
    std::vector<Block*> neighbours;
    const auto add = [&](Vec3 side) {
        Block* neighbour = GetNeighbour(side);
        if (neighbour && !(ignoreWalls && neighbour->blockType == BlockType::Wall)) neighbours.push_back(neighbour);
    };
    std::ranges::for_each(kSides, add);
    // The sides come first. Empty cells are left out, so an entry's place does not tell its
    // direction.
    if (!onlyNSEW) std::ranges::for_each(kDiagonals, add);
    return neighbours;
}

Block* Block::GetGroundNeighbour(Vec3 side) {
    return board().GroundAt(Stepped(position(), side));
}

std::vector<Block*> Block::GetGroundNeighbours() {
    std::vector<Block*> neighbours;
    for (const Vec3 side : kSides) {
        if (Block* neighbour = GetGroundNeighbour(side)) neighbours.push_back(neighbour);
    }
    return neighbours;
}

bool Block::IsNeighbourOf(const Block& b) const {
    const Vec3 apart = glm::abs(b.position() - position());
    // The smaller offset is the sideways one: blocks one cell apart in x give 0 and gridUnit and
    // pass, while diagonal ones give gridUnit twice and fail. Height plays no part.
    const auto [across, along] = std::minmax(apart.x, apart.z);
    return across <= kInLineTolerance && std::abs(along - GameSession::gridUnit) < kOneCellTolerance;
}

Player* Block::GetPlayerAtLocation() const {
    return FirstPlayerOn(position(), &Player::position);
}

Player* Block::GetPlayerAtFutureLocation() const {
    return FirstPlayerOn(position(), &Player::nextPosition);
}

}  // namespace marivole
