#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "host/core/object.h"
#include "host/scene/routine.h"

namespace marivole {

class Collider;
class Component;
class Entity;

/// What stays as it is when an entity gets another parent.
enum class Keep { World, Local };

/// What the host knows of a component class. `Entity::Add` derives it, so no class describes or clones itself.
struct ComponentKind {
    std::string name;
    std::unique_ptr<Component> (*make)();
    std::unique_ptr<Component> (*copy)(const Component&);
    bool updates;
    bool animates;
    bool updatesLate;

    template <class T>
    static const ComponentKind& Of();

private:
    static std::string ClassName(const std::type_info& type);
};

/// A piece of data or behaviour on an `Entity`; the host calls its hooks.
///
/// A component is default-constructible and copyable: instantiating a template copy-constructs it, and its `Ref`s into
/// the template then point into the copy. Hooks never run on a template, except `OnValidate` and `OnParentChanged`.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& original) : Object(original), _enabled(original._enabled) {}

    /// Inside the call that adds or instantiates it, active or not; parents before children.
    virtual void OnCreate() {}
    /// Once, before its first update, and only while it is `running`.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// After the updates, the delayed actions and the tweens: for animators, skeletons and particles.
    virtual void OnAnimate() {}
    virtual void OnLateUpdate() {}
    /// At the end of the frame in which it was destroyed. Everything destroyed with it can still be read.
    virtual void OnDestroy() {}
    /// Whenever `running` changes, except by destruction; also right after `OnCreate` when it is running.
    virtual void OnRunningChanged(bool /*running*/) {}
    /// Its own entity got another parent.
    virtual void OnParentChanged(Keep /*keep*/) {}
    /// On a template, once its recipe has run.
    virtual void OnValidate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// A collider of its entity began or ceased to touch `other`.
    virtual void OnContactBegin(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}

    /// Updates run in the order of creation; those that answer true here run after all the others.
    virtual bool updatesLast() const { return false; }

    Entity& entity() const { return *_entity; }
    /// The name of its class, such as "Door".
    const std::string& className() const { return _kind->name; }

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// Enabled, not destroyed, and on an entity that is active in the scene.
    bool running() const { return _running; }
    bool started() const { return _started; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    RoutineId Run(Routine routine) { return Routines::Start(*this, std::move(routine)); }
    /// The shortest routine: waits, then calls `action`, which may capture `this`.
    RoutineId RunAfter(float seconds, std::function<void()> action);
    static void Stop(RoutineId id) { Routines::Stop(id); }
    void StopRoutines() { Routines::StopAllOf(*this); }

private:
    friend class Entity;
    friend struct Scene;

    void RefreshRunning();

    Entity* _entity = nullptr;
    const ComponentKind* _kind = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
};

template <class T>
const ComponentKind& ComponentKind::Of() {
    // A hook that the class does not override is still a member of Component, and need not be called.
    using Inherited = void (Component::*)();
    static const ComponentKind kind{ClassName(typeid(T)),
                                    []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                    [](const Component& from) -> std::unique_ptr<Component> {
                                        return std::make_unique<T>(static_cast<const T&>(from));
                                    },
                                    !requires {requires std::same_as<decltype(&T::OnUpdate), Inherited>;
}
, !requires {
    requires std::same_as<decltype(&T::OnAnimate), Inherited>;
}
, !requires {
    requires std::same_as<decltype(&T::OnLateUpdate), Inherited>;
}
};  // namespace marivole
return kind;
}

}  // namespace marivole
