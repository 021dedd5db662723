/*
 * Sums the voices of two lists, those of sources and the one-shots, into a block of stereo
 * samples. The lists are changed under a mutex, while `Render` works on a copy of them. A voice is
 * stopped by its `finished` flag and leaves its list at the next `Append` to it.
 */
#include "host/audio/mixer.h"

#include <algorithm>
#include <mutex>
#include <span>
#include <vector>

#include "host/audio/voice.h"
#include "host/core/run_state.h"

namespace marivole {
namespace {

/// Also bounds the memory of a run without an audio device, in which nothing ever finishes.
constexpr std::size_t kMaxOneShots = 24;

using Voices = std::vector<std::shared_ptr<Voice>>;

/// Guards the two lists, and is never held while decoding.
std::mutex voicesMutex;
Voices sourceVoices;
Voices oneShots;
const RunState::Resetter kReset(Mixer::StopAll);

void Append(Voices& voices, std::shared_ptr<Voice> voice) {
    std::erase_if(voices, [](const auto& old) { return old->finished.load(); });
    voices.push_back(std::move(voice));
}

Voices AllVoices() {
    const std::scoped_lock lock(voicesMutex);
    // Copying the pointers keeps the voices alive while they decode, even if a list drops them,
    // and the lock is held just for the copy.
    Voices voices = sourceVoices;
    voices.insert(voices.end(), oneShots.begin(), oneShots.end());
    return voices;
}

}  // namespace

void Mixer::Render(float* stereo, int frames) {
    const std::span<float> samples(stereo, 2 * static_cast<std::size_t>(frames));
    std::ranges::fill(samples, 0.0f);
    for (const auto& voice : AllVoices()) {
        if (!voice->finished) voice->MixInto(samples, kSampleRate);
    }
    for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::PlayOneShot(const AudioClip& clip, float volume) {
    auto file = clip.Load();
    if (!file) return;
    auto voice = std::make_shared<Voice>(std::move(file));
    voice->volume = volume;

    const std::scoped_lock lock(voicesMutex);
    Append(oneShots, std::move(voice));
    // New voices go in at the back, so the front is the oldest: the 25th drops the first.
    if (oneShots.size() > kMaxOneShots) oneShots.erase(oneShots.begin());
}

void Mixer::Add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(voicesMutex);
    Append(sourceVoices, std::move(voice));
}

void Mixer::StopAll() {
    for (const auto& voice : AllVoices()) voice->finished = true;
}

}  // namespace marivole
