#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace marivole {

/// The program's log. Warnings and errors go to standard error; so does the rest when MARIVOLE_VERBOSE is set.
struct Log {
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(Level level, std::string_view line);

    /// Sends every line to `sink` instead; an empty one restores standard error.
    static void Redirect(Sink sink);

    /// Error lines written since the launch.
    static int errorCount();
};

/// "True" or "False", as the log spells them.
constexpr std::string_view ToText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace marivole
