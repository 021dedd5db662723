#pragma once

#include <string_view>

#include "screens/play/normal_play_screen.h"
#include "support/game_fixture.h"

namespace marivole {

/// The whole game, with two chapters in which every level is `kStroll` unless a test says otherwise.
class PlayTest : public GameTest {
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

    /// Numbers count from 1, as in the driver's commands.
    void SetLevel(int chapter, int level, std::string_view source);
    /// `kStroll` with a dialogue script.
    void SetScriptedLevel(int chapter, int level, std::string_view script);
    /// Gives three stars to the first levels, counted over both chapters.
    static void FinishLevels(int count);

    void Win(std::string_view moves = "UUU");

    static NormalPlayScreen& screen();
    /// How many steps up the boy is from where the level began.
    static int row();
};

}  // namespace marivole
