#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/math.h"
#include "host/core/object.h"
#include "host/scene/component.h"
#include "host/scene/layers.h"

namespace marivole {

/// Whether a search enters entities that are switched off.
enum class Search { ActiveOnly, Everything };

/// Marks an entity that `Entity::SetLayerBelow` does not enter.
class LockLayer : public Component {};

/// An object of the scene, or of a template: a named node of a tree with a placement, a render layer and components.
/// The host owns it; hold it by `Ref`. Searches never find what has been destroyed.
class Entity final : public Object {
public:
    std::string name;
    int layer = Layers::kDefault;

    // Making and destroying.

    /// A new entity at the top of the scene.
    static Entity& Create(std::string name);
    /// A new last child at this entity's origin and on its layer.
    Entity& AddChild(std::string name);
    /// A copy of `original` and all below it, as the last child of `parent` or else at the top of the scene, with the
    /// original's local placement. Creation hooks run once the whole copy stands. Under a template it stays inert.
    static Entity& Instantiate(const Entity& original, Entity* parent = nullptr);

    /// From now on it and all below it get no update, contact or drawing; they are freed at the end of the frame.
    void Destroy();
    /// Takes it out of its parent at once, and destroys it.
    void DetachAndDestroy();
    /// `DetachAndDestroy` on every child, last first, except the `kept` ones.
    void DestroyChildren(std::span<const Entity* const> kept = {});

    /// Part of a template: never updated, drawn or found in the scene.
    bool inert() const { return _inert; }

    // Activation.

    /// Its own switch.
    bool active() const { return _active; }
    void setActive(bool active);
    /// It and all its ancestors are active, and it is neither inert nor destroyed.
    bool activeInScene() const { return _activeInScene; }

    // The tree.

    Entity* parent() const { return _parent; }
    /// Makes it the last child of `parent`, or puts it at the top of the scene.
    void SetParent(Entity* parent, Keep keep = Keep::World);
    /// In drawing order. Iterate over a copy while adding, moving or detaching children.
    const std::vector<Entity*>& children() const { return _children; }
    int siblingIndex() const;
    /// An index past the end makes it the last.
    void setSiblingIndex(int index);
    void MakeFirstSibling() { setSiblingIndex(0); }
    void MakeLastSibling();
    /// The descendant at a path of names such as "Content/Chapters", active or not.
    Entity* Find(std::string_view path) const;
    /// True also for the entity itself.
    bool IsBelow(const Entity& ancestor) const;
    /// Puts it and all below it on a layer, stopping at a `LockLayer`.
    void SetLayerBelow(int newLayer);

    // Placement, relative to the parent.

    Vec3 localPosition() const { return _position; }
    void setLocalPosition(Vec3 position);
    Quat localRotation() const { return _rotation; }
    void setLocalRotation(Quat rotation);
    Vec3 localScale() const { return _scale; }
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }

    // Placement in the world.

    Vec3 position() const { return Vec3(localToWorld()[3]); }
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    /// Exact unless a rotated entity stands under an unevenly scaled one.
    Vec3 worldScale() const;
    Vec3 forward() const { return rotation() * kForward; }
    const Mat4& localToWorld() const {
        if (_worldIsStale) RefreshWorld();
        return _localToWorld;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(localToWorld() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Components. `T` may be a base class or an interface.

    template <std::derived_from<Component> T>
    T& Add() {
        return static_cast<T&>(Add(ComponentKind::Of<T>()));
    }
    /// A new component, with default values, of the same class as `prototype`.
    template <std::derived_from<Component> T>
    T& AddOfSameClass(const T& prototype) {
        return static_cast<T&>(Add(*static_cast<const Component&>(prototype)._kind));
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = As<T>(*component)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// `visit` must not add components.
    template <class T, class Visit>
    void ForEach(Visit visit) const {
        for (const auto& component : _components) {
            if (T* match = As<T>(*component)) visit(*match);
        }
    }

    /// The first on this entity or below it, depth first. The entity itself is searched even when it is inactive.
    template <class T>
    T* FindBelow(Search search = Search::ActiveOnly) const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) {
            if (_children[i]->IsSearched(search)) found = _children[i]->FindBelow<T>(search);
        }
        return found;
    }
    template <class T>
    std::vector<T*> FindAllBelow(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        CollectBelow(found, search);
        return found;
    }
    /// The nearest on this entity or above it.
    template <class T>
    T* FindAbove() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->FindAbove<T>();
    }

private:
    friend struct Scene;
    friend struct Templates;

    Entity(std::string name, bool inert);
    Entity(const Entity& original);
    ~Entity() override;

    Component& Add(const ComponentKind& kind);
    Component& Adopt(std::unique_ptr<Component> component, const ComponentKind& kind);
    Entity& CopyTree(bool inert) const;
    void ListTree(std::vector<const Object*>& objects) const;
    std::vector<Entity*>& siblings() const;
    void Link(Entity* parent);
    void RefreshActivation();
    void PropagateActivation(std::vector<Component*>& affected);
    void InvalidateWorld();
    void RefreshWorld() const;

    bool IsSearched(Search search) const { return _active || search == Search::Everything; }

    template <class T>
    static T* As(Component& component) {
        return component.destroyed() ? nullptr : dynamic_cast<T*>(&component);
    }
    template <class T>
    void Collect(std::vector<T*>& found) const {
        ForEach<T>([&found](T& match) { found.push_back(&match); });
    }
    template <class T>
    void CollectBelow(std::vector<T*>& found, Search search) const {
        Collect(found);
        for (const Entity* child : _children) {
            if (child->IsSearched(search)) child->CollectBelow(found, search);
        }
    }

    Entity* _parent = nullptr;
    std::vector<Entity*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _position{0};
    Quat _rotation = kNoRotation;
    Vec3 _scale{1};
    mutable Mat4 _localToWorld{1};
    mutable bool _worldIsStale = true;
    bool _active = true;
    bool _activeInScene = false;
    bool _inert = false;
};

}  // namespace marivole
