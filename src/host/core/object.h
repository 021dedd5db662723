#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace marivole {

class Object;

/// Names an object by its slot in the table of all objects. A slot's generation changes when its object dies, so an
/// old handle can never reach the slot's next tenant.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< No slot has generation 0.

    bool operator==(const Handle&) const = default;
};

/// The base of everything that a `Ref` can point at: entities and components.
class Object {
public:
    Object();
    Object(const Object& original);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle handle() const { return _handle; }

    /// True from the call of `Destroy` until the end of that frame, when the object is freed.
    bool destroyed() const { return _destroyed; }

    static Object* Find(Handle handle) {
        return handle.index < _slots.size() && _slots[handle.index].generation == handle.generation
                   ? _slots[handle.index].object
                   : nullptr;
    }

    /// How many objects exist.
    static size_t count() { return _slots.size() - _freeSlots.size(); }

protected:
    void MarkDestroyed() { _destroyed = true; }

private:
    friend class CopyScope;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };

    static Handle ReserveSlot();

    static inline std::vector<Slot> _slots;
    static inline std::vector<std::uint32_t> _freeSlots;

    Handle _handle;
    bool _destroyed = false;
};

/// While one exists, copying a `Ref` to any of `originals` yields a `Ref` to that object's copy. This is how
/// instantiating rewires a tree with nothing but the components' implicit copy constructors.
/// Each of the originals must be copied exactly once within the scope.
class CopyScope {
public:
    explicit CopyScope(std::span<const Object* const> originals);
    ~CopyScope() { _current = nullptr; }
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;

    static Handle Translate(Handle handle) { return _current ? _current->CopyOf(handle) : handle; }

private:
    Handle CopyOf(Handle handle) const;

    static inline const CopyScope* _current = nullptr;

    std::unordered_map<std::uint32_t, Handle> _copies;
};

/// A weak handle, used like a pointer. Whatever outlives a call holds one in place of a raw pointer: it reads as null
/// once its object has been freed, at the end of the frame in which it was destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::convertible_to<T*> Pointer>
    requires std::is_pointer_v<Pointer> Ref(Pointer object) : _handle(object ? object->handle() : Handle{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _handle(other.handle()) {}
    Ref(const Ref& other) : _handle(CopyScope::Translate(other._handle)) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;

    T* get() const { return static_cast<T*>(Object::Find(_handle)); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    Handle handle() const { return _handle; }

private:
    Handle _handle;
};

/// A member that a copy of its owner does not inherit: the copy starts with `T{}`.
template <class T>
struct NotCopied {
    T value{};

    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) = delete;

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

}  // namespace marivole
