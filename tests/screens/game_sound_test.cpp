/*
 * Checks which piece of music plays as the player moves through the game, and that the mix stays
 * below full scale. The first test walks through the real screens, while the other two send game
 * events directly, which lets them reach pieces beyond the chapters that are played. Both ways end
 * in Music, which reads the audio sources that are playing.
 */
#include <filesystem>

#include <fmt/format.h>

#include "host/audio/audio_source.h"
#include "host/scene/scene.h"
#include "session/game_events.h"
#include "support/play_fixture.h"
#include "support/sound.h"

namespace marivole {
namespace {

using enum GameEvents::EventType;

class GameSound : public PlayTest {
protected:
    /// The names of the pieces that can be heard, once any cross-fade is over.
    std::string Music() {
        Do("wait 1");
        // The names are joined without a separator, so two pieces at once give something like
        // "menudenial" and silence gives "". Neither matches a single expected name.
        std::string names;
        for (const AudioSource* source : Scene::FindAll<AudioSource>()) {
            if (source->isPlaying()) names += std::filesystem::path(source->clip().name()).filename().string();
        }
        return names;
    }

    static void EnterChapter(int number) {
        GameEvents::Send(GameEvents::Sender::System, GameplayEntered, fmt::format("chapter{}", number));
    }
};

TEST_F(GameSound, TheMusicFollowsThePlayerFromTheMenuThroughTheOutroAndBack) {
    // Everything but the last level of the second chapter is finished, so winning that level below
    // leads to the outro.
    FinishLevels(2 * kLevelsPerChapter - 1);
    Do("until MainMenuScreen");
    EXPECT_EQ(Music(), "menu");
    Do("level 1 5; tap PauseButton; until GamePausedBox; pause; resume");
    EXPECT_EQ(Music(), "denial");
    Do("tap ExitButton; until LevelSelectScreenFinal");
    EXPECT_EQ(Music(), "menu");

    Do("level 1 13");
    Win();
    Do("tap NextButton; until RateThisApp; tap RateLaterButton; until ChapterTitles");
    EXPECT_EQ(Music(), "anger");

    Do("level 2 13");
    Win();
    Do("tap NextButton; until OutroScreen");
    EXPECT_EQ(Music(), "anger") << "the last chapter's piece plays on";
    Do("key back; until MainMenuScreen");
    EXPECT_EQ(Music(), "menu");
}

TEST_F(GameSound, EachChapterGetsItsPieceEvenDuringACrossFade) {
    Do("level 1 3");
    int chapter = 0;
    for (const char* piece : {"denial", "anger", "bargaining", "depression", "acceptance"}) {
        GameEvents::Send(ChapterSelectEntered);
        // Two frames are far too few for a fade to end, so the chapter's event arrives while the
        // music is still changing.
        driver->RunFrames(2);
        EnterChapter(++chapter);
        EXPECT_EQ(Music(), piece);
    }
}

TEST_F(GameSound, TheBusiestTurnsDoNotClipOverAWholePiece) {
    Do("level 1 3");
    EnterChapter(5);
    ASSERT_EQ(Music(), "acceptance");
    float peak = 0;
    // Each turn listens twice for 0.25 seconds, so 220 turns cover 110 seconds of the piece.
    for (int turn = 0; turn < 220; ++turn) {
        for (const auto event : {Swipe, BoardButtonPressed}) GameEvents::Send(event);
        for (const PlayerKind who : {PlayerKind::Boy, PlayerKind::Girl}) {
            for (const auto event : {Moving, PushingBox}) GameEvents::Send(who, event);
        }
        peak = std::max(peak, Peak(Listen(0.25)));
        for (const PlayerKind who : {PlayerKind::Boy, PlayerKind::Girl}) GameEvents::Send(who, ReachedFinish);
        GameEvents::Send(LevelCompleted);
        peak = std::max(peak, Peak(Listen(0.25)));
    }
    // The lower bound proves that something was heard; silence would pass the upper one.
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(peak, 1);
}

}  // namespace
}  // namespace marivole
