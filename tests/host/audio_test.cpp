/*
 * Checks playback by rendering the mixer's output and comparing it with a tone computed by
 * formula. Listen yields the next stretch of sound, so successive calls continue where the last
 * one stopped, and the order of listening is part of each test. The fixture serves the encoded
 * tone as a resource and gives it to one source. Deviations are held below a small margin left for
 * the lossy codec.
 */
#include <atomic>
#include <numbers>
#include <thread>

#include "host/audio/audio_source.h"
#include "host/audio/mixer.h"
#include "host/files/resources.h"
#include "host/scene/entity.h"
#include "support/host_test.h"
#include "support/sound.h"

namespace marivole {
namespace {

constexpr double kLength = 2;
constexpr float kCodecError = 0.03f;

/// A rising tone, so that no stretch of it looks like another. It fades at both ends, which keeps the codec honest.
double Chirp(double time) {
    // The phase (100 + 90t)t rises at 100 + 180t Hz, from 100 Hz to 460 Hz over the two seconds.
    // The slow sine in front is the fade, with its peak of 0.5 at 1 s.
    return 0.5 * std::sin(std::numbers::pi * time / kLength) *
           std::sin(2 * std::numbers::pi * (100 + 90 * time) * time);
}

/// How far the next output strays from the chirp, played from `start` at `speed` and looped.
float Deviation(double seconds, double start, double speed, double volume = 1) {
    auto samples = Listen(seconds);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = start + speed * static_cast<double>(i) / Mixer::kSampleRate;
        // Taking off the floor wraps time into the clip in both directions: -0.5 becomes -0.5 + 2
        // = 1.5, as backward playback needs.
        samples[i] -= static_cast<float>(volume * Chirp(time - kLength * std::floor(time / kLength)));
    }
    return Peak(samples);
}

class AudioTest : public HostTest {
protected:
    AudioTest() {
        // Static, so the tone is encoded once and shared by the tests.
        static const Bytes kChirp = EncodeOgg(kLength, Chirp);
        resources.Add("chirp", kChirp);
        source.setClip(AudioClip("chirp"));
    }

    ResourceOverlay resources;
    AudioSource& source = Entity::Create("Source").Add<AudioSource>();
};

TEST_F(AudioTest, AClipPlaysOnceAtItsVolumeWhateverItsSampleRate) {
    resources.Add("coarse", EncodeOgg(kLength, Chirp, 22050));
    for (const char* name : {"chirp", "coarse"}) {
        source.setClip(AudioClip(name));
        source.setVolume(0.5f);
        source.Play();
        EXPECT_LT(Deviation(kLength, 0, 1, 0.5), kCodecError) << name;
        // The clip was heard in full just above, so it must have ended by itself.
        EXPECT_EQ(Peak(Listen(0.1)), 0);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(AudioTest, ALoopTurnsAroundAndRunsBackwardsAtTripleSpeedAcrossItsSeam) {
    source.setLoop(true);
    source.Play();
    EXPECT_LT(Deviation(3, 0, 1), kCodecError);
    source.setPitch(-3);
    // Three seconds of a two-second loop leave it at 1 s. Going back at triple speed it passes 0
    // after a third of a second and carries on from the end.
    EXPECT_LT(Deviation(1, 1, -3), kCodecError);
    source.setPitch(0);
    EXPECT_EQ(Peak(Listen(0.1)), 0);
    // Pitch 0 is a standstill, not an end.
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, AChangeOfVolumeDoesNotClick) {
    source.Play();
    const float last = Listen(1.001).back();
    // The wave must be away from zero here, or a sudden cut would not be noticeable.
    ASSERT_GT(std::abs(last), 0.2f);
    source.setVolume(0);
    // The first sample still sits near the old level, and the fade is over within the 0.02 s
    // heard.
    EXPECT_NEAR(Listen(0.02).front(), last, 0.05f);
    EXPECT_EQ(Peak(Listen(0.1)), 0);
}

TEST_F(AudioTest, ASourceFallsSilentWhenStoppedSwitchedOffOrDestroyed) {
    const std::function<void()> endings[] = {[&] { source.Stop(); }, [&] { source.entity().setActive(false); },
                                             [&] { source.entity().Destroy(); }};
    for (const auto& end : endings) {
        // Undoes the switching off of the round before.
        source.entity().setActive(true);
        source.Play();
        EXPECT_GT(Peak(Listen(0.5)), 0.2f);
        end();
        RunFrames();
        EXPECT_EQ(Peak(Listen(0.1)), 0);
    }
}

TEST_F(AudioTest, OneShotsAddUpWithoutLeavingTheRange) {
    Mixer::PlayOneShot(AudioClip("chirp"), 0.25f);
    Mixer::PlayOneShot(AudioClip("chirp"), 0.5f);
    // Two copies in step add up to 0.25 + 0.5 = 0.75 of the tone.
    EXPECT_LT(Deviation(kLength, 0, 1, 0.75), kCodecError);

    for (int i = 0; i < 100; ++i) Mixer::PlayOneShot(AudioClip("chirp"));
    EXPECT_EQ(Peak(Listen(0.5)), 1);
}

TEST_F(AudioTest, AMissingOrBrokenClipIsReportedOnceAndStaysSilent) {
    resources.Add("broken", "OggS but not really");
    for (const char* name : {"missing", "broken", "missing", "broken", ""}) {
        source.setClip(AudioClip(name));
        source.Play();
        EXPECT_FALSE(source.isPlaying());
    }
    // Five attempts give two errors: the repeats are not reported again, and the empty name is not
    // reported at all.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(AudioTest, SourcesCanBeSteeredWhileAnotherThreadRenders) {
    // Declared before the thread, which counts in it and is joined first when the test ends.
    std::atomic<int> blocks = 0;
    const std::jthread device([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); ++blocks) Listen(0.01);
    });
    for (int i = 0; blocks < 50; ++i) {
        source.Play();
        // Runs through the pitches -3 to 3, standstill included.
        source.setPitch(static_cast<float>(i % 7 - 3));
        Mixer::PlayOneShot(source.clip());
    }
}

}  // namespace
}  // namespace marivole
