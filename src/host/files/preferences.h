#pragma once

#include <string>
#include <string_view>

namespace marivole {

/// The local store of integers, floats and strings by key. It is read from the data folder on first use. A key that
/// is missing, or holds a value of another type, reads as the default given.
struct Preferences {
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    /// Adds 1 to a counter, and returns the result.
    static int Increment(std::string_view key);
    static void DeleteKey(std::string_view key);

    /// Writes what has changed, now. A failure is logged and leaves the stored file whole.
    static bool Save();
    /// For the end of every frame. After a failure it lets some seconds pass before it tries again.
    static void SaveIfChanged();
};

}  // namespace marivole
