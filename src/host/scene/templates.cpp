/*
 * Maps resource paths to recipes and builds a path's tree when it is first looked up. Find does
 * the building, and FindAllIn and Instantiate go through it, so both may run recipes, while Exists
 * and the path listings do not. The entries last until the run state's resetter clears them.
 */
#include "host/scene/templates.h"

#include <algorithm>
#include <deque>

#include "host/core/run_state.h"

namespace marivole {
namespace {

struct Entry {
    std::string path;
    Templates::Recipe recipe;
    Ref<Entity> built;
};

// Appending to a deque leaves existing entries in place, so the pointer that Find holds survives a
// recipe that registers a new path.
std::deque<Entry> entries;

const RunState::Resetter kReset([] { entries.clear(); });

Entry* EntryAt(std::string_view path) {
    const auto entry = std::ranges::find(entries, path, &Entry::path);
    return entry == entries.end() ? nullptr : &*entry;
}

}  // namespace

void Templates::Register(std::string_view path, Recipe recipe) {
    // Replacing also drops the link to a tree already built, so the next Find runs the new recipe.
    Entry* entry = EntryAt(path);
    (entry ? *entry : entries.emplace_back()) = {std::string(path), std::move(recipe), nullptr};
}

bool Templates::Exists(std::string_view path) {
    return EntryAt(path) != nullptr;
}

Entity* Templates::Find(std::string_view path) {
    Entry* entry = EntryAt(path);
    if (!entry) return nullptr;
    if (entry->built) return entry->built;

    Entity& root = *new Entity(std::string(path.substr(path.rfind('/') + 1)), true);
    root.Link(nullptr);
    // Recorded before the recipe runs: a recipe that leads back to this path gets the unfinished
    // root instead of building without end.
    entry->built = &root;
    entry->recipe(root);
    for (Component* component : root.FindAllBelow<Component>(Search::Everything)) component->OnValidate();
    return &root;
}

std::vector<std::string> Templates::PathsIn(std::string_view folder) {
    std::vector<std::string> paths;
    for (const Entry& entry : entries) {
        // For the folder "Blocks" (size 6), "Blocks/Door" has its last slash at 6 and is listed;
        // "Blocks/Old/Door" has it at 10 and is not.
        if (entry.path.rfind('/') == folder.size() && entry.path.starts_with(folder)) paths.push_back(entry.path);
    }
    return paths;
}

std::vector<std::string> Templates::AllPaths() {
    std::vector<std::string> paths;
    for (const Entry& entry : entries) paths.push_back(entry.path);
    return paths;
}

std::vector<Entity*> Templates::FindAllIn(std::string_view folder) {
    std::vector<Entity*> found;
    for (const std::string& path : PathsIn(folder)) found.push_back(Find(path));
    return found;
}

Entity* Templates::Instantiate(std::string_view path, Entity* parent) {
    const Entity* original = Find(path);
    return original ? &Entity::Instantiate(*original, parent) : nullptr;
}

}  // namespace marivole
