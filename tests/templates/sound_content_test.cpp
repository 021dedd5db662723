/*
 * Plays the clips of the shipped sound scheme through the mixer and judges the recorded samples by
 * loudness, peak and smoothness. The fixture fills a scheme and keeps its tracks; the tests walk
 * over them, record with Record or a looping AudioSource, and pass the samples to the small
 * measuring functions at the top. Levels are in decibels, so volumes are added to them as
 * logarithms.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <ranges>
#include <set>
#include <span>

#include <gtest/gtest.h>

#include "host/audio/audio_source.h"
#include "host/audio/mixer.h"
#include "host/audio/ogg_stream.h"
#include "support/host_test.h"
#include "support/sound.h"
#include "templates/ui/ui_templates.h"
#include "ui/sound/sound_scheme.h"

namespace marivole {
namespace {

using enum GameEvents::EventType;
using Track = SoundScheme::TrackInformation;
using Samples = std::span<const float>;

constexpr size_t kSecond = Mixer::kSampleRate;
constexpr float kCeiling = 0.95f;

float Decibels(Samples samples) {
    // The 0.0 makes the sum run in double. The result is the mean square in decibels: a steady 0.1
    // has a mean square of 0.01 and gives -20. Pure silence gives minus infinity, which still
    // passes a "less than" check.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return static_cast<float>(10 * std::log10(energy / static_cast<double>(samples.size())));
}

/// The loudness of each stretch of that many samples, quietest first.
std::set<float> Levels(Samples samples, size_t stretch) {
    std::set<float> levels;
    // A remainder shorter than a stretch is left out, so fewer samples than one stretch give an
    // empty set, whose first element must not be read.
    for (size_t i = 0; i + stretch <= samples.size(); i += stretch)
        levels.insert(Decibels(samples.subspan(i, stretch)));
    return levels;
}

/// The sharpest corner in the wave, which is what a click is.
float SharpestBend(Samples samples) {
    float sharpest = 0;
    for (size_t i = 2; i < samples.size(); ++i) {
        // This second difference is 0 on a straight line, while a jump of 0.1 out of a flat line
        // gives 0.1.
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    return sharpest;
}

size_t FrameCount(const AudioClip& clip) {
    const auto file = clip.Load();
    return file ? OggStream(*file).frameCount() : 0;
}

/// One playing of a clip, as the mixer gives it.
std::vector<float> Record(const AudioClip& clip, float volume) {
    // Whatever still sounds would otherwise be mixed into the recording.
    Mixer::StopAll();
    Mixer::PlayOneShot(clip, volume);
    return Listen(static_cast<double>(FrameCount(clip)) / kSecond);
}

std::vector<AudioClip> ClipsOf(const Track& track) {
    std::vector<AudioClip> clips = track.alternatives;
    if (track.clip) clips.push_back(track.clip);
    return clips;
}

class ShippedSound : public HostTest {
protected:
    ShippedSound() {
        SoundScheme& scheme = Entity::Create("Scheme").Add<SoundScheme>();
        FillSoundScheme(scheme);
        tracks = scheme.tracks;
    }

    std::vector<Track> tracks;
};

TEST_F(ShippedSound, EveryEventIsHeardUnlessSilentOnPurpose) {
    // Fidgeting would nag a player who is thinking, and a level's start is heard as the children appear.
    const std::set silent{None, PowerupUsed, CharacterIdle, GameplayEnteredFirst};
    for (int number = 0; number <= static_cast<int>(Swipe); ++number) {
        const auto event = static_cast<GameEvents::EventType>(number);
        // The comparison works both ways: an event without a track must be listed as silent, and a
        // listed one must have no track.
        EXPECT_EQ(std::ranges::count(tracks, event, &Track::Event) == 0, silent.contains(event)) << "event " << number;
    }
}

TEST_F(ShippedSound, PiecesAreEquallyLoudAndLoopWithoutASeam) {
    std::map<std::string, float> loudness;
    for (const Track& track : tracks) {
        // Tracks may share a clip, which is then measured once, with the volume of the first track
        // that names it.
        if (!track.isMusic || loudness.contains(track.clip.name())) continue;
        SCOPED_TRACE(track.clip.name());
        const size_t length = FrameCount(track.clip);
        ASSERT_GE(length, 60 * kSecond);

        AudioSource& source = Entity::Create("Music").Add<AudioSource>();
        source.setClip(track.clip);
        source.setLoop(true);
        source.Play();
        // The extra second carries the recording past the loop point, which lies at sample
        // `length`.
        const std::vector<float> heard = Listen(static_cast<double>(length) / kSecond + 1);
        source.Stop();

        const float level = Decibels(heard);
        // The source plays without the track's volume, so it is added here: a volume of 0.5 takes
        // off about 6 dB.
        loudness[track.clip.name()] = level + 20 * std::log10(track.volume);
        const auto aroundSeam = [&](size_t reach) { return Samples(heard).subspan(length - reach, 2 * reach); };
        EXPECT_LT(Peak(heard), kCeiling);
        EXPECT_LT(SharpestBend(aroundSeam(8)), 0.004f) << "a click";
        // One second around the seam is cut into stretches of 20 ms, and the quietest may lie at
        // most 25 dB under the whole piece.
        EXPECT_GT(*Levels(aroundSeam(kSecond / 2), kSecond / 50).begin(), level - 25) << "a gap";
    }
    ASSERT_EQ(loudness.size(), 6u);
    const auto [quietest, loudest] = std::ranges::minmax(loudness | std::views::values);
    EXPECT_LT(loudest - quietest, 2);
}

TEST_F(ShippedSound, EffectsAnswerAtOnceStandAboveTheMusicAndFadeAway) {
    const Track& music = *std::ranges::find(tracks, MainMenuEntered, &Track::Event);
    const float musicLevel = Decibels(Record(music.clip, music.volume));
    for (const Track& track : tracks) {
        if (track.isMusic) continue;
        for (const AudioClip& clip : ClipsOf(track)) {
            SCOPED_TRACE(clip.name());
            const std::vector<float> heard = Record(clip, track.volume);
            ASSERT_GT(heard.size(), kSecond / 10);
            // Dividing by the volume gives the clip's own peak: 0.45 heard at volume 0.5 is 0.9.
            EXPECT_LT(Peak(heard) / track.volume, kCeiling);
            EXPECT_LT(Decibels(Samples(heard).last(100)), -60);
            // The swipe is only a breath under the steps, and a new chapter waits for the winning chord.
            if (track.Event == Swipe || track.Event == ChapterUnlock) continue;
            EXPECT_GT(*Levels(heard, kSecond / 20).rbegin(), musicLevel + 3);
            // The first tenth of a second must already be audible, so a clip that opens with
            // silence fails even if it is loud later.
            EXPECT_GT(Decibels(Samples(heard).first(kSecond / 10)), musicLevel - 10);
        }
    }
}

}  // namespace
}  // namespace marivole
