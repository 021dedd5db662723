#pragma once

#include <string>
#include <vector>

#include "host/scene/entity.h"

namespace marivole {

/// Creates the listed pools a moment after the start, while nothing else is going on.
class GeneralCache : public Component {
public:
    struct ObjectPoolInfo {
        Ref<Entity> objectToPool;
        int defaultSize = 0;
        /// The pool's label.
        std::string resourceName;
    };

    std::vector<ObjectPoolInfo> objectPools;
    float delay = 1;

    void OnStart() override {
        RunAfter(delay, [this] { CreatePools(); });
    }

private:
    void CreatePools() const;
};

}  // namespace marivole
