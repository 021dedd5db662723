/*
 * Builds, copies, moves and takes down the entity tree. The root of a new, copied or moved tree
 * goes through `Link`, which enters it among its siblings and settles activation for all below it.
 * Components outside a template are handed to `Scene::Admit`, so their creation hook finds the
 * entity already in place. Destruction only marks and queues; the memory stays until the scene
 * frees it, so pointers gathered here outlast hooks that destroy things.
 */
#include "host/scene/entity.h"

#include <algorithm>

#include "host/scene/scene.h"

namespace marivole {

Entity::Entity(std::string name, bool inert) : name(std::move(name)), _inert(inert) {}

// Parent, children, components and activation in the scene are not copied; `CopyTree` and `Link`
// settle them.
Entity::Entity(const Entity& original)
    : Object(original),
      name(original.name),
      layer(original.layer),
      _position(original._position),
      _rotation(original._rotation),
      _scale(original._scale),
      _active(original._active) {}

Entity::~Entity() {
    // The sibling list is not touched, so whoever deletes a top entity must erase it there first.
    for (const Entity* child : _children) delete child;
}

Entity& Entity::Create(std::string name) {
    Entity& entity = *new Entity(std::move(name), false);
    entity.Link(nullptr);
    return entity;
}

Entity& Entity::AddChild(std::string childName) {
    Entity& child = *new Entity(std::move(childName), _inert);
    child.layer = layer;
    child.Link(this);
    return child;
}

Entity& Entity::Instantiate(const Entity& original, Entity* parent) {
    std::vector<const Object*> originals;
    original.ListTree(originals);
    Entity& copy = [&]() -> Entity& {
        const CopyScope scope(originals);
        return original.CopyTree(parent && parent->_inert);
    }();
    copy.Link(parent);
    for (Component* component : copy.GetAll<Component>()) component->OnParentChanged(Keep::Local);
    if (copy._inert) return copy;
    // `Link` found no created component to notify, so each gets its first `RefreshRunning` from
    // `Admit`. Under a destroyed parent the copy is destroyed too, and this search yields nothing.
    for (Component* component : copy.FindAllBelow<Component>(Search::Everything)) Scene::Admit(*component);
    return copy;
}

void Entity::ListTree(std::vector<const Object*>& objects) const {
    objects.push_back(this);
    for (const auto& component : _components) {
        if (!component->destroyed()) objects.push_back(component.get());
    }
    for (const Entity* child : _children) {
        if (!child->destroyed()) child->ListTree(objects);
    }
}

Entity& Entity::CopyTree(bool inert) const {
    Entity& copy = *new Entity(*this);
    copy._inert = inert;
    for (const auto& component : _components) {
        if (!component->destroyed()) copy.Adopt(component->_kind->copy(*component), *component->_kind);
    }
    for (const Entity* child : _children) {
        // Set directly, without `Link`: activation is settled once, from the root of the copy.
        if (!child->destroyed()) copy._children.emplace_back(&child->CopyTree(inert))->_parent = &copy;
    }
    return copy;
}

Component& Entity::Add(const ComponentKind& kind) {
    Component& component = Adopt(kind.make(), kind);
    if (destroyed()) {
        // Not queued: it is freed together with its entity, and `OnCreate` never runs on it.
        component.MarkDestroyed();
    } else if (!_inert) {
        Scene::Admit(component);
    }
    return component;
}

Component& Entity::Adopt(std::unique_ptr<Component> component, const ComponentKind& kind) {
    component->_entity = this;
    component->_kind = &kind;
    return *_components.emplace_back(std::move(component));
}

void Entity::Destroy() {
    if (destroyed()) return;
    Scene::ScheduleDestruction(*this);
    MarkDestroyed();
    _activeInScene = false;
    for (const auto& component : _components) component->DestroyComponent();
    for (Entity* child : _children) child->Destroy();
}

void Entity::DetachAndDestroy() {
    Destroy();
    // The components are already destroyed, so `GetAll` finds none and `OnParentChanged` is not
    // called.
    SetParent(nullptr);
}

void Entity::DestroyChildren(std::span<const Entity* const> kept) {
    // A reversed copy, since each detachment edits `_children`.
    for (Entity* child : std::vector(_children.rbegin(), _children.rend())) {
        if (std::ranges::find(kept, child) == kept.end()) child->DetachAndDestroy();
    }
}

void Entity::setActive(bool active) {
    if (active == _active) return;
    _active = active;
    RefreshActivation();
}

// The whole tree is settled before any hook runs, since a hook may change the tree.
void Entity::RefreshActivation() {
    std::vector<Component*> affected;
    PropagateActivation(affected);
    for (Component* component : affected) {
        // Read again here, since an earlier hook may have switched the entity back. Disabling a
        // component alone does not stop its routines.
        if (!component->_entity->_activeInScene) component->StopRoutines();
        component->RefreshRunning();
    }
}

void Entity::PropagateActivation(std::vector<Component*>& affected) {
    const bool activeInScene = _active && !_inert && !destroyed() && (!_parent || _parent->_activeInScene);
    // Descendants see only this result from above, so an unchanged one ends the walk.
    if (activeInScene == _activeInScene) return;
    _activeInScene = activeInScene;
    for (const auto& component : _components) {
        if (component->_created) affected.push_back(component.get());
    }
    for (Entity* child : _children) child->PropagateActivation(affected);
}

std::vector<Entity*>& Entity::siblings() const {
    return _parent ? _parent->_children : Scene::Roots(_inert);
}

void Entity::Link(Entity* parent) {
    _parent = parent;
    siblings().push_back(this);
    InvalidateWorld();
    // Nothing live may hang below a destroyed entity, which deletes its children with itself.
    if (parent && parent->destroyed()) Destroy();
    RefreshActivation();
}

void Entity::SetParent(Entity* parent, Keep keep) {
    // A move to the same parent keeps the sibling order; a move below itself would close a cycle
    // and is ignored.
    if (parent == _parent || (parent && parent->IsBelow(*this))) return;
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 scale = worldScale();
    // `_parent` must still be the old one here, since `siblings` follows it.
    std::erase(siblings(), this);
    if (keep == Keep::World) {
        const Vec3 parentScale = parent ? parent->worldScale() : Vec3(1);
        _position = parent ? parent->ToLocal(worldPosition) : worldPosition;
        _rotation = parent ? glm::inverse(parent->rotation()) * worldRotation : worldRotation;
        // World scale 6 under parent scale 2 gives 3. If the parent is flat on any axis, the local
        // scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) _scale = scale / parentScale;
    }
    Link(parent);
    for (Component* component : GetAll<Component>()) component->OnParentChanged(keep);
}

int Entity::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void Entity::setSiblingIndex(int index) {
    std::vector<Entity*>& list = siblings();
    std::erase(list, this);
    // The index counts without this entity: moving A to 1 in A, B, C gives B, A, C. A negative
    // index makes it the first.
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
}

void Entity::MakeLastSibling() {
    setSiblingIndex(static_cast<int>(siblings().size()));
}

Entity* Entity::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Entity* child : _children) {
        if (child->destroyed() || child->name != path.substr(0, slash)) continue;
        // The first living child of that name decides; a later namesake is not tried.
        return slash == path.npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool Entity::IsBelow(const Entity& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsBelow(ancestor));
}

void Entity::SetLayerBelow(int newLayer) {
    if (Get<LockLayer>()) return;
    layer = newLayer;
    for (Entity* child : _children) child->SetLayerBelow(newLayer);
}

}  // namespace marivole
