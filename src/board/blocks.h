#pragma once

#include <vector>

#include "board/block.h"
#include "board/grid.h"

namespace marivole {

/// The registry of one board. It is filled on request and not kept up to date, so its lookups pass over blocks that
/// are gone or inactive. Where several blocks answer a lookup, the first in its list wins.
class Blocks {
public:
    /// Every block that is not a ground cell.
    std::vector<Ref<Block>> items;
    std::vector<Ref<Block>> ground;

    void Clear();
    /// Gathers the blocks on and below `root`, inactive ones included.
    void Fill(const Entity& root);
    void SetGameOwner(TheGame* g);
    void GenerateIDs();
    /// Switches every item; what a button is holding still stays so.
    void EnableBehaviour(bool enable);

    /// What stands within half a cell of `pos`: a box, else another item, else the ground.
    Block* ItemAt(Vec3 pos, const Block* ignore = nullptr) const;
    template <class T>
    T* ItemAt(Vec3 pos, const Block* ignore = nullptr) const {
        for (Block* item : items) {
            if (!IsItemAt(item, pos, ignore)) continue;
            if (T* match = dynamic_cast<T*>(item)) return match;
        }
        return nullptr;
    }
    Block* GroundAt(Vec3 pos) const;

    /// The active blocks of a class. Ground cells count, and come first, only when `T` is a kind of ground cell.
    template <class T>
    std::vector<T*> GetBlocksOfType() const {
        std::vector<T*> found;
        if constexpr (requires { &T::separateLayers; }) CollectActive(ground, found);
        CollectActive(items, found);
        return found;
    }
    template <class T>
    void GetBlocksOfType(std::vector<T*>& res) const {
        res = GetBlocksOfType<T>();
    }
    template <class T>
    T* GetBlockOfType() const {
        const std::vector<T*> found = GetBlocksOfType<T>();
        return found.empty() ? nullptr : found.front();
    }
    /// Appends to `list`.
    void GetBlocksOfType(BlockType bt, std::vector<Block*>& list) const;
    Block* GetByIdentifier(std::uint8_t id) const;
    /// The cells beside the level controller's ground that have no ground here.
    std::vector<Vec3> GetEmptyNeighbours() const;

    // The extent of the ground; a negative stage means all stages. All are zero when no cell counts.
    Vec3 GetGroundCenter(int stage) const;
    /// Of whole cells, whereas the others measure the cells' centres.
    Vec3 GetGroundSize(int stage) const;
    void GetGroundMinMax(Vec3& min, Vec3& max) const;
    Vec3 GetGroundMin() const;
    Vec3 GetGroundMax() const;

    static constexpr int kAllStages = -1;

private:
    static bool IsActive(const Block* block) { return block && block->entity().active(); }
    static bool IsItemAt(const Block* item, Vec3 pos, const Block* ignore) {
        return IsActive(item) && WithinHalfCell(item->position(), pos) && !item->ignoreOnGamePlay && item != ignore;
    }
    template <class T>
    static void CollectActive(const std::vector<Ref<Block>>& blocks, std::vector<T*>& found) {
        for (Block* block : blocks) {
            if (T* match = IsActive(block) ? dynamic_cast<T*>(block) : nullptr) found.push_back(match);
        }
    }

    static void addBlocks(const Entity& root, std::vector<Block*>& res);
};

}  // namespace marivole
