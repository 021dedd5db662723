#pragma once

#include <mutex>
#include <vector>

#include "host/core/log.h"
#include "host/core/run_state.h"
#include "host/scene/scene.h"

namespace marivole {

/// The base of a component of which there is one for the whole run, found or created on first use.
template <class T>
class Singleton : public Component {
public:
    /// Null once the instance has been destroyed, which happens only as the application quits.
    static T* Instance() {
        static const RunState::Resetter kReset([] { applicationIsQuitting = false; });
        if (applicationIsQuitting) {
            Log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                ComponentKind::Of<T>().name);
            return nullptr;
        }
        const std::scoped_lock guard(_lock);
        if (!_instance) _instance = &FindOrCreate();
        return _instance;
    }

    static bool HasInstance() { return _instance != nullptr; }

    void OnDestroy() override {
        if (_instance != this) return;
        applicationIsQuitting = true;
        _instance = nullptr;
    }

private:
    static T& FindOrCreate() {
        const std::vector<T*> found = Scene::FindAll<T>();
        if (found.empty()) return Entity::Create("(singleton) " + ComponentKind::Of<T>().name).template Add<T>();
        if (found.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
        }
        return *found.front();
    }

    static inline Ref<T> _instance;
    static inline std::mutex _lock;
    static inline bool applicationIsQuitting = false;
};

}  // namespace marivole
