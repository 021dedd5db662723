#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/entity.h"

namespace marivole {

/// Object templates by resource path. A template is an inert tree that its recipe builds on first use.
///
///     Templates::Register("Blocks/Door", [](Entity& root) { root.Add<Door>(); });
///     Entity* door = Templates::Instantiate("Blocks/Door", &table);
///
/// Recipes may find or instantiate other templates, and may refer to each other in a circle.
struct Templates {
    /// Fills `root`, which is already named after the last part of the path.
    using Recipe = std::function<void(Entity& root)>;

    /// A second recipe for a path replaces the first.
    static void Register(std::string_view path, Recipe recipe);

    static bool Exists(std::string_view path);
    /// The template, or null when no recipe has that path.
    static Entity* Find(std::string_view path);
    /// The component on the root of a template.
    template <class T>
    static T* Find(std::string_view path) {
        const Entity* root = Find(path);
        return root ? root->Get<T>() : nullptr;
    }

    /// The paths directly inside a folder, in the order they were registered.
    static std::vector<std::string> PathsIn(std::string_view folder);
    /// Every path, in the order they were registered.
    static std::vector<std::string> AllPaths();
    static std::vector<Entity*> FindAllIn(std::string_view folder);

    /// A copy of the template (see `Entity::Instantiate`), or null when there is none.
    static Entity* Instantiate(std::string_view path, Entity* parent = nullptr);
};

/// Copies the entity that `original` is on, and returns the copy's component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Entity* parent = nullptr) {
    return *Entity::Instantiate(original.entity(), parent).template Get<T>();
}

}  // namespace marivole
