#pragma once

#include <filesystem>

namespace marivole {

/// Where the player's data is kept. The program names the folder before it launches the game. While none is named the
/// path is empty and nothing is stored, so that a test can never touch real progress.
struct DataFolder {
    static const std::filesystem::path& Path();
    static void Set(std::filesystem::path folder);

    /// `$XDG_DATA_HOME/marivole`, which is usually `~/.local/share/marivole`.
    static std::filesystem::path Default();
};

}  // namespace marivole
