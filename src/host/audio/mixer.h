#pragma once

#include <memory>

#include "host/audio/audio_clip.h"

namespace marivole {

class Voice;

/// Sums everything that plays. Sound advances only as it is pulled, by the audio device's thread or by a test.
struct Mixer {
    static constexpr int kSampleRate = 44100;

    /// Fills `frames` pairs of left and right samples, each within -1 to 1. One thread, any thread, may call this.
    static void Render(float* stereo, int frames);

    /// Plays a clip once, with no way to stop it. When too many are playing, the oldest makes room.
    static void PlayOneShot(const AudioClip& clip, float volume = 1);
    /// Plays a voice until it has finished.
    static void Add(std::shared_ptr<Voice> voice);
    static void StopAll();
};

}  // namespace marivole
