#include "board/level_file/table_load_save.h"
#include "host/core/log.h"
#include "host/core/run_state.h"
#include "host/scene/templates.h"

namespace marivole {
namespace {

std::vector<Ref<Block>> prefabsList;

const RunState::Resetter kReset(TableLoadSave::ResetPrefabsList);

template <class Matches>
Entity* InstantiateFirst(Matches matches, std::string_view wanted) {
    if (prefabsList.empty()) {
        for (const Entity* prefab : Templates::FindAllIn("Blocks")) prefabsList.emplace_back(prefab->Get<Block>());
    }
    for (const Block* prefab : prefabsList) {
        if (prefab && matches(*prefab)) return TableLoadSave::_InstantiatePrefab(prefab->entity());
    }
    Log::Error("Cannot instantiate prefab for {}", wanted);
    return nullptr;
}

}  // namespace

Entity* TableLoadSave::InstantiatePrefabByType(BlockType t) {
    const std::string name = NameOf(t).empty() ? std::to_string(static_cast<int>(t)) : std::string(NameOf(t));
    return InstantiateFirst([t](const Block& prefab) { return prefab.blockType == t; }, name);
}

Entity* TableLoadSave::InstantiatePrefabByName(std::string_view name) {
    return InstantiateFirst([name](const Block& prefab) { return prefab.entity().name == name; },
                            fmt::format("\"{}\"", name));
}

Entity* TableLoadSave::_InstantiatePrefab(const Entity& src) {
    return &Entity::Instantiate(src);
}

void TableLoadSave::ResetPrefabsList() {
    prefabsList.clear();
}

}  // namespace marivole
