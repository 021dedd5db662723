#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/input/screen.h"

namespace marivole {

/// What differs between one launch and another: where the game keeps its files, the screen, the language and the seed
/// of its random numbers.
struct LaunchOptions {
    /// Nothing is stored when this is empty.
    std::filesystem::path dataFolder;
    glm::ivec2 screenSize{Screen::kDefaultWidth, Screen::kDefaultHeight};
    float dotsPerInch = 96;
    /// The system's when this is empty.
    std::string locale;
    std::int64_t seed = 0;
};

/// "540x960". Throws `std::invalid_argument` unless it is a size that the game can be played at.
glm::ivec2 ParseScreenSize(std::string_view text);

/// One run of the game, from a fresh host to its closing; whoever holds it steps the `Engine`. The game, the driver
/// and the end-to-end tests all start this way. Only one may exist at a time.
class Launch {
public:
    explicit Launch(const LaunchOptions& options);
    /// Closes the game as closing its window does.
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;
};

}  // namespace marivole
