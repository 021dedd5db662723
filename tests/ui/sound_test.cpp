/*
 * Tests the sound scheme by listening to the mixer's output instead of asking which clips play.
 * Game events go to the desktop's scheme, which starts tracks, and the level heard tells which
 * ones are sounding. Frames and sound have to advance together, which LevelAfter takes care of;
 * calling it also moves the game's time on, so the order of calls matters.
 */
#include "support/sound.h"

#include <numeric>

#include "host/audio/mixer.h"
#include "host/core/time.h"
#include "host/engine.h"
#include "host/files/resources.h"
#include "session/game_session.h"
#include "templates/ui/controls.h"
#include "ui/desktop_fixture.h"
#include "ui/sound/sound_scheme_playback.h"
#include "ui/theme/theme.h"

namespace marivole {
namespace {

using EventType = GameEvents::EventType;
using Sender = GameEvents::Sender;

/// The clips are plain levels and a slow ramp, so that one number tells what the mixer is playing.
class SoundTest : public HostTest {
protected:
    // The clips are added before the desktop opens, and the tracks are set on the template, so the
    // scene starts with both in place. The ramp rises by 0.05 a second, so its level gives the
    // position in the clip: 0.1 means two seconds in.
    SoundTest() {
        _clips.Add("high", EncodeOgg(1, [](double) { return 0.4; }));
        _clips.Add("low", EncodeOgg(1, [](double) { return -0.4; }));
        _clips.Add("blip", EncodeOgg(0.2, [](double) { return 0.2; }));
        _clips.Add("ramp", EncodeOgg(10, [](double time) { return time / 20; }));
        OpenDesktop([](Desktop& blueprint) {
            SoundScheme& scheme = *blueprint.theme->soundScheme;
            scheme.masterVolume = 1;
            scheme.tracks = {
                {.Event = EventType::Fall, .args = "deep", .clip = AudioClip("blip")},
                {.Event = EventType::Fall, .alternatives = {AudioClip("blip")}, .volume = 0.5f},
                {.Event = EventType::Moving, .clip = AudioClip("high"), .alternatives = {AudioClip("low")}},
            };
            for (const char* name : {"high", "low", "ramp"}) {
                scheme.tracks.push_back(
                    {.Event = EventType::GameplayEntered, .args = name, .clip = AudioClip(name), .isMusic = true});
            }
        });
    }

    /// Runs frames and sound together, and gives the mean output of the last frame.
    static float LevelAfter(float seconds) {
        std::vector<float> samples;
        // Sound is taken in pieces of one frame, so that a fade driven by frames is heard as it
        // proceeds. Earlier pieces are overwritten and just the last is averaged.
        for (float passed = 0; passed < seconds; passed += Time::kStep) {
            RunFrames();
            samples = Listen(Time::kStep);
        }
        return std::reduce(samples.begin(), samples.end()) / static_cast<float>(samples.size());
    }

    static void StartMusic(const char* name) { GameEvents::Send(Sender::System, EventType::GameplayEntered, name); }

    static constexpr float kTolerance = 0.02f;

private:
    ResourceOverlay _clips;
};

TEST_F(SoundTest, EveryMatchingTrackPlaysUnlessEffectsAreOff) {
    const auto fall = [](const char* args) {
        Mixer::StopAll();
        GameEvents::Send(Sender::Boy, EventType::Fall, args);
        return LevelAfter(0.1f);
    };
    // "deep" matches both tracks, 0.2 + 0.2 × 0.5 = 0.3. "shallow" matches just the one without
    // args, 0.1.
    EXPECT_NEAR(fall("deep"), 0.3f, kTolerance);
    EXPECT_NEAR(fall("shallow"), 0.1f, kTolerance);
    GameSession::SetSettingForSoundEffects(false);
    EXPECT_EQ(fall("deep"), 0);
}

TEST_F(SoundTest, AlternativesTakeTurnsWithTheMainClip) {
    int high = 0;
    for (int i = 0; i < 40; ++i) {
        Mixer::StopAll();
        GameEvents::Send(EventType::Moving);
        // The high clip gives a positive level and the low one a negative, so this counts how
        // often the main clip was chosen. The choice may vary, hence the wide range of 10 to 30.
        high += LevelAfter(0.05f) > 0;
    }
    EXPECT_NEAR(high, 20, 10);
}

TEST_F(SoundTest, MusicLoopsAndCrossFades) {
    StartMusic("high");
    // The clip lasts one second, so a steady level after 2.5 shows that it loops.
    EXPECT_NEAR(LevelAfter(2.5f), 0.4f, kTolerance);
    StartMusic("low");
    // Midway through the change 0.4 and -0.4 nearly cancel out.
    EXPECT_NEAR(LevelAfter(0.09f), 0, 0.1f);
    EXPECT_NEAR(LevelAfter(0.5f), -0.4f, kTolerance);

    StartMusic("ramp");
    const float before = LevelAfter(2);
    StartMusic("ramp");
    // Four seconds into the ramp the level is 0.2, twice the 0.1 heard after two. A restart would
    // give 0.1 again.
    EXPECT_NEAR(LevelAfter(2), 2 * before, kTolerance) << "asking for what plays must not restart it";
}

TEST_F(SoundTest, MusicFollowsItsSwitchAndThePause) {
    AddSwitch(ShowBlankScreen(), "Switch", {}, "Music");
    StartMusic("high");
    LevelAfter(0.7f);
    Drag(CentreOf("Grip"), {-100, 0}, 0);
    // Setting the default volume and starting another track must both stay silent while the switch
    // is off. The track asked for meanwhile is heard once it is on again.
    Desktop::main()->sounds->SetMusicDefaultVolume();
    StartMusic("low");
    EXPECT_EQ(LevelAfter(0.7f), 0);
    Drag(CentreOf("Grip"), {100, 0}, 0);
    EXPECT_NEAR(LevelAfter(0.7f), -0.4f, kTolerance);

    Engine::SetPaused(true);
    // The first piece after pausing is thrown away, as it may still hold sound; silence is
    // demanded of the next.
    Listen(0.05);
    EXPECT_EQ(Peak(Listen(0.1)), 0);
    Engine::SetPaused(false);
    EXPECT_NEAR(LevelAfter(0.7f), -0.4f, kTolerance);
}

TEST_F(SoundTest, TheKnobWindsTheMusicBackUntilItIsReleased) {
    const Vec2 centre = CentreOf(AddKnob(ShowBlankScreen(), "Knob", {}));
    StartMusic("ramp");
    // Plays well into the ramp first, so that there is something to wind back through.
    LevelAfter(6);
    Point(PointerPhase::Down, centre + Vec2(40, 0));
    LevelAfter(1);
    // Turns the rise in level over one second into seconds of clip, since 20 is the inverse of the
    // ramp's 0.05. Normal playback gives 1 and winding back a negative number. The start is read
    // in its own statement because each call moves time on.
    const auto slope = [] {
        const float start = LevelAfter(0.5f);
        return (LevelAfter(1) - start) * 20;
    };
    // From (40, 0) to (0, 40) is a quarter turn about the knob's centre.
    Point(PointerPhase::Move, centre + Vec2(0, 40));
    EXPECT_NEAR(slope(), -3 * 0.7f, 0.2f);
    Point(PointerPhase::Up, centre);
    EXPECT_NEAR(slope(), 1, 0.2f);
}

}  // namespace
}  // namespace marivole
