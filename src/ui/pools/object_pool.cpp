/*
 * Hands out ready-made copies of templates and takes them back for reuse. The static calls find a
 * pool by its template's handle, and spawning makes one when there is none. A pool keeps two
 * lists, one of all its instances and one of the idle ones. Spawning takes from the idle list;
 * instances come back directly, after a delay that their own component counts down, or together
 * through the current context.
 */
#include "ui/pools/object_pool.h"

#include <algorithm>
#include <map>
#include <utility>

#include "host/core/run_state.h"
#include "host/core/time.h"

namespace marivole {
namespace {

using TemplateKey = std::pair<std::uint32_t, std::uint32_t>;

Ref<Entity> poolsRoot;
std::map<TemplateKey, std::shared_ptr<ObjectPool>> pools;
ObjectPoolContext* objectPoolContext = nullptr;

const RunState::Resetter kReset([] {
    pools.clear();
    objectPoolContext = nullptr;
});

TemplateKey KeyOf(const Entity& prefab) {
    return {prefab.handle().index, prefab.handle().generation};
}

Entity& NewPoolRoot(const Entity& prefab) {
    if (!poolsRoot) poolsRoot = &Entity::Create("The Pools");
    return poolsRoot->AddChild("ObjectPool_" + prefab.name + " (Entity)");
}

}  // namespace

void ObjectPooled::Remove() {
    entity().SetParent(originalParent, Keep::Local);
    // Once the pool has been erased, this yields nothing and the entity has only changed its
    // parent.
    if (const auto owner = pool.lock()) owner->Destroy(entity());
}

void ObjectPooled::OnUpdate() {
    // A time of zero means no pending return. The timer stays at or below zero after it has run
    // out, so it fires once per setting.
    if (_destroyAfter <= 0 || destroyTimer <= 0) return;
    destroyTimer -= Time::delta();
    if (destroyTimer <= 0) Remove();
}

ObjectPoolContext::ObjectPoolContext(bool automaticRegister) {
    ObjectPool::SetContext(automaticRegister ? this : nullptr);
}

ObjectPoolContext::~ObjectPoolContext() {
    // A context that has since taken over stays current.
    if (objectPoolContext == this) objectPoolContext = nullptr;
}

void ObjectPoolContext::Register(const Entity& obj) {
    if (ObjectPooled* pooled = obj.Get<ObjectPooled>()) Register(*pooled);
}

void ObjectPoolContext::Cleanup() {
    for (ObjectPooled* pooled : std::exchange(objectsPooled, {})) {
        if (pooled && !pooled->destroyed()) pooled->Remove();
    }
    ObjectPool::SetContext(nullptr);
}

ObjectPool& ObjectPool::CreatePool(const Entity& prefab, Entity* root, int capacity, std::string name) {
    RemovePool(prefab);
    // Has to be owned by a shared pointer, because spawning gives each instance a weak one to its
    // pool.
    ObjectPool& pool = *(pools[KeyOf(prefab)] = std::make_shared<ObjectPool>());
    pool.prefab = &prefab;
    pool.root = root ? root : &NewPoolRoot(prefab);
    pool.name = std::move(name);
    pool.IncreaseSize(capacity);
    return pool;
}

ObjectPool& ObjectPool::CreatePool(const Entity& prefab, int capacity, std::string name) {
    return CreatePool(prefab, nullptr, capacity, std::move(name));
}

void ObjectPool::RemovePool(const Entity& prefab) {
    // Erasing alone would leave the instances in the scene.
    if (ObjectPool* pool = GetPool(prefab)) pool->Clear();
    pools.erase(KeyOf(prefab));
}

ObjectPool* ObjectPool::GetPool(const Entity& prefab) {
    const auto entry = pools.find(KeyOf(prefab));
    return entry == pools.end() ? nullptr : entry->second.get();
}

Entity* ObjectPool::Spawn(const Entity& prefab, Vec3 position, Quat rotation) {
    ObjectPool* pool = GetPool(prefab);
    return (pool ? *pool : CreatePool(prefab, preferredPoolSize)).Spawn(position, rotation);
}

void ObjectPool::Destroy(const Entity& prefab, Entity& obj) {
    if (ObjectPool* pool = GetPool(prefab)) pool->Destroy(obj);
}

void ObjectPool::Cleanup() {
    // The map is emptied first, so a lookup made while the instances are being destroyed finds no
    // pool.
    for (const auto& [key, pool] : std::exchange(pools, {})) pool->Clear();
}

void ObjectPool::ResetAll() {
    for (const auto& [key, pool] : pools) pool->Reset();
}

void ObjectPool::SetContext(ObjectPoolContext* context) {
    objectPoolContext = context;
}

ObjectPoolContext* ObjectPool::context() {
    return objectPoolContext;
}

Entity* ObjectPool::Spawn(Vec3 position, Quat rotation) {
    Entity* obj = TakeIdle();
    if (!obj && autoIncreaseSize) {
        // Doubles the pool: 16 become 32. An empty one grows by 1, since doubling nothing would
        // add nothing.
        IncreaseSize(std::max(size(), 1));
        obj = TakeIdle();
    }
    if (!obj) return nullptr;

    // Placed before it is switched on, so it is not active at the spot where it was last used.
    obj->setPosition(position);
    obj->setRotation(rotation);
    obj->setActive(true);
    ObjectPooled& pooled = *obj->Get<ObjectPooled>();
    // Cancels a delayed return left over from the previous use, which would otherwise take the
    // instance from its new user.
    pooled.setDestroyAfter(0);
    pooled.pool = weak_from_this();
    ++pooled.usage;
    if (objectPoolContext) objectPoolContext->Register(pooled);
    return obj;
}

// An instance that was returned without leaving its user's window dies with that window.
Entity* ObjectPool::TakeIdle() {
    while (!availableObjects.empty()) {
        Entity* obj = availableObjects.back();
        availableObjects.pop_back();
        if (obj && !obj->destroyed()) return obj;
    }
    return nullptr;
}

void ObjectPool::Destroy(Entity& obj, float delay) {
    if (delay > 0) {
        // Only starts the countdown. The instance stays in use until then, and goes back under its
        // original parent, unlike in a direct return.
        if (ObjectPooled* pooled = obj.Get<ObjectPooled>()) pooled->setDestroyAfter(delay);
        return;
    }
    obj.setActive(false);
    // Returning an instance twice must not list it twice, or two users would be given the same
    // one.
    if (std::ranges::find(availableObjects, &obj, &Ref<Entity>::get) == availableObjects.end()) {
        availableObjects.emplace_back(&obj);
    }
}

void ObjectPool::IncreaseSize(int capacity) {
    if (!prefab) return;
    // The size is read once, before the loop adds to it.
    for (int missing = capacity > 0 ? capacity : size(); missing > 0; --missing) {
        Entity& obj = Entity::Instantiate(*prefab, root);
        obj.setActive(false);
        obj.Add<ObjectPooled>().originalParent = root;
        allObjects.emplace_back(&obj);
        availableObjects.emplace_back(&obj);
    }
}

void ObjectPool::Clear() {
    availableObjects.clear();
    for (Entity* obj : std::exchange(allObjects, {})) {
        if (obj) obj->Destroy();
    }
}

void ObjectPool::Reset() {
    // Rebuilt below in order of creation, without instances that are gone, so the next spawn takes
    // the newest. Parents stay as they are.
    availableObjects.clear();
    for (Entity* obj : allObjects) {
        if (obj) Destroy(*obj);
    }
}

}  // namespace marivole
