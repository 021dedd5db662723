/*
 * Drives components through their lives. `Admit` files one in the lists of the hooks its class
 * overrides, then creates it; when it first runs its start is queued, and `Call` passes over
 * whatever is not both running and started. Destroyed things stay listed until `FreeDestroyed` has
 * run their last hooks, swept the lists and freed the memory. That must not happen while one of
 * the lists is being walked.
 */
#include "host/scene/scene.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace marivole {
namespace {

// Plain pointers are safe in these lists: only FreeDestroyed frees, and it sweeps them first.
using Components = std::vector<Component*>;

Components starting;
Components updating;
Components updatingLast;
Components animating;
Components updatingLate;
Components destroyedComponents;
std::vector<Entity*> destroyedEntities;

// By index, since a hook may add components; those wait for the next frame.
void Call(const Components& components, void (Component::*hook)()) {
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.running() && component.started()) (component.*hook)();
    }
}

// One that was switched off and on again before it could start keeps its later place: things start in the order shown.
Components TakeStarting() {
    // Reversed, the last mention is seen first and kept: A, B, A becomes B, A.
    Components batch = std::exchange(starting, {});
    std::unordered_set<Component*> seen;
    std::ranges::reverse(batch);
    std::erase_if(batch, [&seen](Component* component) { return !seen.insert(component).second; });
    std::ranges::reverse(batch);
    return batch;
}

}  // namespace

std::vector<Entity*>& Scene::Roots(bool inert) {
    static std::vector<Entity*> sceneRoots;
    static std::vector<Entity*> templateRoots;
    return inert ? templateRoots : sceneRoots;
}

void Scene::Admit(Component& component) {
    if (component.destroyed()) return;
    const ComponentKind& kind = *component._kind;
    // Listed before `OnCreate`, so components added by that hook come later in each list.
    if (kind.updates) (component.updatesLast() ? updatingLast : updating).push_back(&component);
    if (kind.animates) animating.push_back(&component);
    if (kind.updatesLate) updatingLate.push_back(&component);
    component.OnCreate();
    // Set after the hook, so switches made inside `OnCreate` are settled once, below. If the hook
    // destroyed the component, `OnDestroy` still follows.
    component._created = true;
    component.RefreshRunning();
}

void Scene::ScheduleStart(Component& component) {
    starting.push_back(&component);
}

void Scene::ScheduleDestruction(Component& component) {
    destroyedComponents.push_back(&component);
}

void Scene::ScheduleDestruction(Entity& entity) {
    destroyedEntities.push_back(&entity);
}

void Scene::RunStartHooks() {
    // Components that begin to run inside `OnStart` are started in this same call.
    while (!starting.empty()) {
        for (Component* component : TakeStarting()) {
            // One that no longer runs loses its place, and is queued again when it next runs.
            if (!component->running() || component->_started) continue;
            // Set first, so that switching itself off and on in `OnStart` does not queue it again.
            component->_started = true;
            component->OnStart();
        }
    }
}

void Scene::RunUpdates() {
    Call(updating, &Component::OnUpdate);
    Call(updatingLast, &Component::OnUpdate);
}

void Scene::RunAnimations() {
    Call(animating, &Component::OnAnimate);
}

void Scene::RunLateUpdates() {
    Call(updatingLate, &Component::OnLateUpdate);
}

void Scene::FreeDestroyed() {
    // A destruction hook may destroy more, which lengthens the list.
    for (size_t i = 0; i < destroyedComponents.size(); ++i) {
        // A component that was never created, as on a template, is freed without the hook.
        if (destroyedComponents[i]->_created) destroyedComponents[i]->OnDestroy();
    }
    // Components go first, since each is looked up in its entity, which must still exist.
    if (!destroyedComponents.empty()) FreeComponents();
    if (!destroyedEntities.empty()) FreeEntities();
}

void Scene::FreeComponents() {
    for (Components* list : {&starting, &updating, &updatingLast, &animating, &updatingLate}) {
        std::erase_if(*list, [](const Component* component) { return component->destroyed(); });
    }
    for (Component* component : std::exchange(destroyedComponents, {})) {
        std::erase_if(component->entity()._components, [=](const auto& owned) { return owned.get() == component; });
    }
}

void Scene::FreeEntities() {
    // An entity deletes its children itself.
    std::vector<Entity*> tops = std::exchange(destroyedEntities, {});
    // Destroying A with its child B queues both; only A stays here, since its destructor deletes
    // B. The filter reads the parents, so it must finish before the first deletion.
    std::erase_if(tops, [](const Entity* entity) { return entity->_parent && entity->_parent->destroyed(); });
    for (Entity* entity : tops) {
        std::erase(entity->siblings(), entity);
        delete entity;
    }
}

void Scene::Clear() {
    // A destruction hook may create new roots, so this repeats until both lists are empty.
    while (!Roots(false).empty() || !Roots(true).empty()) {
        // Scene roots go first, templates once none of those is left. `Destroy` leaves the list
        // itself unchanged; `FreeDestroyed` shortens it.
        for (Entity* root : Roots(Roots(false).empty())) root->Destroy();
        FreeDestroyed();
    }
}

}  // namespace marivole
