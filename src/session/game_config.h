#pragma once

#include <string>
#include <string_view>

namespace marivole {

/// The tunables of "Configs/config". A key that is missing, or holds a value of another type, yields the default.
struct GameConfig {
    /// Parses the file, unless an earlier call found it.
    static void LoadConfig();

    static int GetIntValue(std::string_view key, int defaultValue);
    static bool GetBoolValue(std::string_view key);
    static std::string GetStringValue(std::string_view key);
};

}  // namespace marivole
