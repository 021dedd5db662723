#pragma once

#include <string>
#include <string_view>

#include "host/core/event.h"
#include "host/scene/component.h"

namespace marivole {

/// Tells the session that the saved game has been read.
class CloudListener : public Component {
public:
    Event<> OnDataChanged;

    void OnDataChangedExternally(std::string_view dummy);
};

/// The cloud's keys and values, which are all text. Until somebody has signed in and the saved game has been read,
/// reads yield their defaults and writes are dropped.
struct PlayerPrefsCloud {
    static inline Ref<CloudListener> listener;

    /// Finds the scene's listener, or makes one.
    static void Init();

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    static void Save();
    static void DeleteSave();
    static void DeleteAll() { DeleteSave(); }
};

}  // namespace marivole
