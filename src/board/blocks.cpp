/*
 * Sorts the blocks of an entity tree into ground cells and other items, then answers questions
 * about place, type, identifier and extent from those two lists. Fill has to run first, since
 * GenerateIDs, SetGameOwner and the lookups work on what it gathered. Lookups pass over inactive
 * blocks, whereas the measurements of the ground count them. Each lookup is a linear search.
 */
#include "board/blocks.h"

#include <optional>

#include "board/blocks/ground_block.h"
#include "board/blocks/movable_box.h"
#include "board/blocks/trigger_block.h"
#include "rules/the_game.h"

namespace marivole {
namespace {

struct Extent {
    Vec3 min{0};
    Vec3 max{0};
};

// The first matching cell seeds both corners, so the origin never slips into the result. Centres
// at x 2 and 5 give min 2 and max 5; with no match the result is empty.
std::optional<Extent> Measure(const std::vector<Ref<Block>>& cells, int stage) {
    std::optional<Extent> extent;
    for (const Block* cell : cells) {
        if (!cell || (stage >= 0 && cell->stage != stage)) continue;
        const Vec3 at = cell->position();
        extent = extent ? Extent{glm::min(extent->min, at), glm::max(extent->max, at)} : Extent{at, at};
    }
    return extent;
}

}  // namespace

void Blocks::Clear() {
    items.clear();
    ground.clear();
}

// A parent comes before its children. This order carries over to both lists, and so decides which
// block wins a lookup and which identifier it gets.
void Blocks::addBlocks(const Entity& root, std::vector<Block*>& res) {
    if (auto* block = root.Get<Block>()) res.push_back(block);
    for (const Entity* child : root.children()) addBlocks(*child, res);
}

void Blocks::Fill(const Entity& root) {
    Clear();
    std::vector<Block*> found;
    addBlocks(root, found);
    for (Block* block : found) {
        if (!dynamic_cast<GroundBlock*>(block)) {
            items.emplace_back(block);
        } else if (block->entity().parent()) {
            // A ground cell whose entity has no parent ends up in neither list.
            ground.emplace_back(block);
        }
    }
}

void Blocks::SetGameOwner(TheGame* g) {
    for (const auto* list : {&ground, &items}) {
        for (Block* block : *list) {
            if (block) block->game = g;
        }
    }
}

void Blocks::GenerateIDs() {
    // Numbering starts at 1 in list order and gaps take no number. A byte keeps the identifiers
    // distinct for up to 255 items.
    std::uint8_t id = 0;
    for (Block* item : items) {
        if (item) item->blockIdentifier = ++id;
    }
}

void Blocks::EnableBehaviour(bool enable) {
    for (Block* item : items) {
        if (item) item->EnableBehaviour(enable);
    }
    // Has to follow the loop above, which would otherwise switch the held targets on again.
    for (const TriggerBlock* button : GetBlocksOfType<TriggerBlock>()) {
        if (button->state != Block::State_Off) continue;
        for (Block* target : button->targets) {
            if (target && target->state == Block::State_Off) target->DisableBehaviour();
        }
    }
}

Block* Blocks::ItemAt(Vec3 pos, const Block* ignore) const {
    Block* first = nullptr;
    for (Block* item : items) {
        if (!IsItemAt(item, pos, nullptr)) continue;
        if (dynamic_cast<MovableBox*>(item)) return item;
        // Only remembered, because a box later in the list still takes precedence.
        if (!first && item != ignore) first = item;
    }
    return first ? first : GroundAt(pos);
}

Block* Blocks::GroundAt(Vec3 pos) const {
    for (Block* cell : ground) {
        if (IsActive(cell) && WithinHalfCell(cell->position(), pos)) return cell;
    }
    return nullptr;
}

void Blocks::GetBlocksOfType(BlockType bt, std::vector<Block*>& list) const {
    for (const auto* blocks : {&ground, &items}) {
        for (Block* block : *blocks) {
            if (IsActive(block) && block->blockType == bt) list.push_back(block);
        }
    }
}

Block* Blocks::GetByIdentifier(std::uint8_t id) const {
    for (Block* item : items) {
        if (IsActive(item) && item->blockIdentifier == id) return item;
    }
    return nullptr;
}

std::vector<Vec3> Blocks::GetEmptyNeighbours() const {
    std::vector<Vec3> places;
    if (!TheGame::Instance) return places;
    // The cells come from the running game's board, but GroundAt asks this one. A place that
    // borders several cells is listed once.
    for (const Block* cell : TheGame::Instance->blocks.ground) {
        if (!cell) continue;
        for (const Vec3 side : kSides) {
            const Vec3 place = Stepped(cell->position(), side);
            if (!GroundAt(place) && std::ranges::none_of(places, std::bind_front(Same, place))) places.push_back(place);
        }
    }
    return places;
}

Vec3 Blocks::GetGroundCenter(int stage) const {
    const Extent extent = Measure(ground, stage).value_or(Extent());
    return (extent.min + extent.max) / 2.0f;
}

Vec3 Blocks::GetGroundSize(int stage) const {
    const std::optional<Extent> extent = Measure(ground, stage);
    // Centres lie half a cell inside the outer edges, so one cell is added on each axis: with a
    // grid unit of 1, centres at 0 and 3 span 4.
    return extent ? extent->max - extent->min + GameSession::gridUnit : Vec3(0);
}

void Blocks::GetGroundMinMax(Vec3& min, Vec3& max) const {
    min = GetGroundMin();
    max = GetGroundMax();
}

Vec3 Blocks::GetGroundMin() const {
    return Measure(ground, kAllStages).value_or(Extent()).min;
}

Vec3 Blocks::GetGroundMax() const {
    return Measure(ground, kAllStages).value_or(Extent()).max;
}

}  // namespace marivole
