#pragma once

#include <string>
#include <string_view>

namespace marivole {

/// The texts of the current locale, by key.
struct Locale {
    /// The supported locale that suits the device, such as "de_DE".
    static std::string DetectLocale();
    /// A locale without a text file gets the English texts.
    static void LoadLocale(const std::string& locale);
    /// Loads the device's locale when none has been loaded yet.
    static const std::string& GetCurrentLocale();
    static void ChangeLocale(const std::string& newLocale);

    /// A missing key yields the key and a "*", which is noticed but breaks nothing.
    static std::string GetString(std::string_view key);
    /// The text with every "{0}" replaced.
    static std::string GetString(std::string_view key, std::string_view param1);
    static std::string GetString(std::string_view key, int param1) { return GetString(key, std::to_string(param1)); }
    static bool StringExists(std::string_view key);

    /// Turns the numbered colour tags of every text into rich-text tags with the theme's colours.
    static void FixColors();
};

}  // namespace marivole
