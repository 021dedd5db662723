#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/scene/entity.h"

namespace marivole {

class ObjectPool;

/// Marks an instance that a pool made, and can hand it back after a delay.
class ObjectPooled : public Component {
public:
    /// How often it has been handed out.
    int usage = 0;
    std::weak_ptr<ObjectPool> pool;
    Ref<Entity> originalParent;

    float destroyAfter() const { return _destroyAfter; }
    void setDestroyAfter(float seconds) { _destroyAfter = destroyTimer = seconds; }

    /// Back under its pool's root, and idle.
    void Remove();

    void OnUpdate() override;

private:
    float _destroyAfter = 0;
    float destroyTimer = 0;
};

/// Collects the instances that are spawned while it is current, so that they can be returned together.
class ObjectPoolContext {
public:
    /// Becomes the current context, or else leaves none current.
    explicit ObjectPoolContext(bool automaticRegister = true);
    ~ObjectPoolContext();
    ObjectPoolContext(const ObjectPoolContext&) = delete;
    ObjectPoolContext& operator=(const ObjectPoolContext&) = delete;

    void Register(const Entity& obj);
    void Register(ObjectPooled& op) { objectsPooled.emplace_back(&op); }
    /// Returns every registered instance, and leaves no context current.
    void Cleanup();

private:
    std::vector<Ref<ObjectPooled>> objectsPooled;
};

/// Ready-made, inactive instances of one template. The statics keep one pool per template for the whole run.
class ObjectPool : public std::enable_shared_from_this<ObjectPool> {
public:
    /// The size of a pool that `Spawn` makes on demand.
    static constexpr int preferredPoolSize = 16;

    std::string name;
    bool autoIncreaseSize = true;

    /// Replaces the template's pool, and with it all its instances. Idle instances wait under `root`.
    static ObjectPool& CreatePool(const Entity& prefab, Entity* root, int capacity, std::string name = {});
    static ObjectPool& CreatePool(const Entity& prefab, int capacity, std::string name = {});
    static void RemovePool(const Entity& prefab);
    static ObjectPool* GetPool(const Entity& prefab);
    static Entity* Spawn(const Entity& prefab, Vec3 position = Vec3(0), Quat rotation = kNoRotation);
    static void Destroy(const Entity& prefab, Entity& obj);
    /// Clears and forgets every pool.
    static void Cleanup();
    static void ResetAll();
    static void SetContext(ObjectPoolContext* context);
    static ObjectPoolContext* context();

    /// The instance that was returned last; null when none is idle and the pool may not grow.
    Entity* Spawn(Vec3 position = Vec3(0), Quat rotation = kNoRotation);
    /// Takes an instance back. Without a delay it stays under its current parent.
    void Destroy(Entity& obj, float delay = 0);
    /// Doubles the pool unless a positive `capacity` says how many to add.
    void IncreaseSize(int capacity = -1);
    /// Destroys every instance, handed out or not.
    void Clear();
    /// Makes every instance idle.
    void Reset();

    int size() const { return static_cast<int>(allObjects.size()); }
    int idleCount() const { return static_cast<int>(availableObjects.size()); }

private:
    Entity* TakeIdle();

    Ref<const Entity> prefab;
    Ref<Entity> root;
    std::vector<Ref<Entity>> allObjects;
    std::vector<Ref<Entity>> availableObjects;
};

}  // namespace marivole
