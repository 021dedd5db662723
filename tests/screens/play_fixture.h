#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "host/files/resources.h"
#include "rules/the_game.h"
#include "screens/play/normal_play_screen.h"

namespace marivole {

/// The whole game, with two chapters in which every level is `kStroll` unless a test says otherwise. Unless the test
/// expects errors, none may be logged.
class PlayTest : public ::testing::Test {
protected:
    static constexpr int kLevelsPerChapter = 13;
    /// Three steps up win it, and a step to the left loses it.
    static constexpr std::string_view kStroll = R"(board:
  .  .  .  .
  *  .  *  .
  .  .  .  .
  .  .  .  .
  B  .  G  .
solution: UUU
)";

    PlayTest();
    ~PlayTest() override;

    /// Numbers count from 1, as in the driver's commands.
    void SetLevel(int chapter, int level, std::string_view source);
    /// `kStroll` with a dialogue script.
    void SetScriptedLevel(int chapter, int level, std::string_view script);
    /// Gives three stars to the first levels, counted over both chapters.
    static void FinishLevels(int count);

    /// Obeys the driver's commands, separated by semicolons.
    void Do(std::string_view commands);
    void Win(std::string_view moves = "UUU");

    static TheGame& game() { return *TheGame::Instance; }
    static NormalPlayScreen& screen();
    /// How many steps up the boy is from where the level began.
    static int row();
    static bool IsOpen(std::string_view window);
    static bool IsVisible(std::string_view name);
    static bool Shows(std::string_view text);
    static Vec2 CenterOf(std::string_view name);

    ResourceOverlay resources;
    std::optional<Driver> driver;
    int expectedErrors = 0;
};

}  // namespace marivole
