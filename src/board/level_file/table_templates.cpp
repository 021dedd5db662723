/*
 * Finds block prefabs by type or by name and makes entities from them. Both lookups search one
 * shared list, which is filled on first use and kept until ResetPrefabsList empties it; the next
 * lookup then loads it again. A search without a match gives null, which the instantiating calls
 * turn into a logged error and a null result.
 */
#include <algorithm>

#include "board/level_file/table_load_save.h"
#include "host/core/log.h"
#include "host/core/run_state.h"
#include "host/scene/templates.h"

namespace marivole {
namespace {

std::vector<Ref<Block>> prefabsList;

const RunState::Resetter kReset(TableLoadSave::ResetPrefabsList);

template <class Matches>
const Block* FindFirst(Matches matches) {
    // An empty list counts as not loaded yet.
    if (prefabsList.empty()) {
        for (const Entity* prefab : Templates::FindAllIn("Blocks")) prefabsList.emplace_back(prefab->Get<Block>());
    }
    // A template without a Block leaves a null entry, so the null test has to come before the
    // dereference.
    const auto found =
        std::ranges::find_if(prefabsList, [&](const Block* prefab) { return prefab && matches(*prefab); });
    return found == prefabsList.end() ? nullptr : found->get();
}

Entity* InstantiateOrLog(const Block* prefab, std::string_view wanted) {
    if (prefab) return TableLoadSave::_InstantiatePrefab(prefab->entity());
    Log::Error("Cannot instantiate prefab for {}", wanted);
    return nullptr;
}

}  // namespace

const Block* TableLoadSave::FindPrefabByType(BlockType t) {
    return FindFirst([t](const Block& prefab) { return prefab.blockType == t; });
}

const Block* TableLoadSave::FindPrefabByName(std::string_view name) {
    return FindFirst([name](const Block& prefab) { return prefab.entity().name == name; });
}

Entity* TableLoadSave::InstantiatePrefabByType(BlockType t) {
    // A type that has no name is reported by its number.
    const std::string name = NameOf(t).empty() ? std::to_string(static_cast<int>(t)) : std::string(NameOf(t));
    return InstantiateOrLog(FindPrefabByType(t), name);
}

Entity* TableLoadSave::InstantiatePrefabByName(std::string_view name) {
    return InstantiateOrLog(FindPrefabByName(name), fmt::format("\"{}\"", name));
}

Entity* TableLoadSave::_InstantiatePrefab(const Entity& src) {
    return &Entity::Instantiate(src);
}

void TableLoadSave::ResetPrefabsList() {
    prefabsList.clear();
}

}  // namespace marivole
