/*
 * Makes a pool for each entry with a template; a later entry for the same template replaces the
 * earlier pool.
 */
#include "ui/pools/general_cache.h"

#include "ui/pools/object_pool.h"

namespace marivole {

void GeneralCache::CreatePools() const {
    for (const ObjectPoolInfo& info : objectPools) {
        if (info.objectToPool) ObjectPool::CreatePool(*info.objectToPool, info.defaultSize, info.resourceName);
    }
}

}  // namespace marivole
