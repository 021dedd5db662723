#pragma once

#include <vector>

#include "host/scene/entity.h"

namespace marivole {

/// The one scene: its top entities, searches over all of it, and the calling of the components' hooks.
struct Scene {
    static const std::vector<Entity*>& roots() { return Roots(false); }

    /// The first on an active entity, in tree order. This walks the whole scene: keep the result.
    template <class T>
    static T* Find() {
        for (const Entity* root : roots()) {
            if (T* found = root->active() ? root->FindBelow<T>() : nullptr) return found;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (const Entity* root : roots()) {
            if (root->active()) root->CollectBelow(found, Search::ActiveOnly);
        }
        return found;
    }

    // The steps of the frame; `Engine` calls them.
    static void RunStartHooks();
    static void RunUpdates();
    static void RunAnimations();
    static void RunLateUpdates();
    static void FreeDestroyed();

    /// Destroys and frees everything, templates included.
    static void Clear();

private:
    friend class Component;
    friend class Entity;

    static std::vector<Entity*>& Roots(bool inert);
    static void Admit(Component& component);
    static void ScheduleStart(Component& component);
    static void ScheduleDestruction(Component& component);
    static void ScheduleDestruction(Entity& entity);
    static void FreeComponents();
    static void FreeEntities();
};

/// Every component of a family that a part of the host visits each frame, in the order of creation.
template <class T>
class Roster {
public:
    void Add(T& component) { _members.emplace_back(&component); }

    /// Those that are running now. Forgets the ones that are gone.
    std::vector<T*> Running() {
        std::vector<T*> running;
        running.reserve(_members.size());
        std::erase_if(_members, [&running](const Ref<T>& member) {
            T* component = member;
            if (component && component->running()) running.push_back(component);
            return !component;
        });
        return running;
    }

private:
    std::vector<Ref<T>> _members;
};

}  // namespace marivole
