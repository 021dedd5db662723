#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "host/files/resources.h"
#include "rules/the_game.h"

namespace marivole {

/// Hands and eyes for a test of the whole game. Unless the test expects errors, none may be logged.
class GameTest : public ::testing::Test {
protected:
    ~GameTest() override;

    /// In English. Without a folder it stores nothing.
    void LaunchGame(const std::filesystem::path& dataFolder = {});
    /// Obeys the driver's commands, separated by semicolons.
    void Do(std::string_view commands);
    /// Puts up a screen in place of the present one, and waits until it has finished showing.
    void Open(std::string_view screen);
    /// Touches the middle of the screen with a pressure from 0 to 1, and then waits.
    void Finger(PointerPhase phase, float pressure, float seconds);
    /// Takes the knob at its right and turns it, counter-clockwise when the angle is positive.
    void TurnKnob(int degrees);

    static TheGame& game() { return *TheGame::Instance; }
    static bool IsOpen(std::string_view window);
    static bool IsVisible(std::string_view name);
    static bool Shows(std::string_view text);
    static Vec2 CenterOf(std::string_view name);

    ResourceOverlay resources;
    std::optional<Driver> driver;
    int expectedErrors = 0;
};

}  // namespace marivole
