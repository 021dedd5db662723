#pragma once

#include <array>
#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/launch.h"
#include "host/input/input.h"
#include "platform/offscreen_graphics.h"

namespace marivole {

/// A command that cannot be done.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game with no display, on a virtual clock, as fast as it goes. Destroying it closes the game as
/// closing its window does.
class Driver {
public:
    enum class Drawing { Never, OnlyShots, EveryFrame };

    /// How long it waits for anything, in game seconds.
    static constexpr float kPatience = 120;
    /// From a first launch to the title's menu: past the logos, with the opening story skipped by two taps.
    static constexpr std::array<std::string_view, 4> kToTheMenu = {"until MainMenuScreen", "tap 0.5 0.5", "tap 0.5 0.5",
                                                                   "wait 5"};

    /// Runs after each frame that a command runs, for a test that looks at every picture.
    std::function<void()> afterEachFrame;

    explicit Driver(const LaunchOptions& options, Drawing drawing = Drawing::Never);
    ~Driver();

    /// Obeys one command, such as "tap PlayButton"; see commands.cpp. Throws `DriveError`.
    void Obey(std::string_view line);
    /// Obeys a command a line until the input ends or the game quits.
    void ObeyAll(std::istream& lines);

    // What commands are made of. No frame runs while the game is paused or after it has quit.

    void RunFrames(int count = 1) const;
    void RunSeconds(float seconds) const;
    /// Throws, naming what was `awaited`, when its patience runs out.
    void RunUntil(std::string_view awaited, const std::function<bool()>& done) const;

    void PressKey(Key key) const;
    /// Positions are screen pixels.
    void Press(Vec2 position, float seconds) const;
    void Drag(Vec2 from, Vec2 to) const;
    /// Drags from the middle of the screen, a quarter of its width up, down, left or right.
    void Swipe(Vec2 direction) const;
    void SaveShot(const std::filesystem::path& file) const;

private:
    void Send(const InputMessage& message) const;

    Drawing _drawing;
    std::optional<OffscreenGraphics> _graphics;
    std::optional<Launch> _launch;
};

}  // namespace marivole
