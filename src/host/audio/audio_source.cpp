/*
 * Plays a clip through a voice that it shares with the mixer. `Play` makes a new voice each time,
 * and the setters for loop, volume and pitch pass their values on through `SteerVoice`, which does
 * nothing while there is no voice.
 */
#include "host/audio/audio_source.h"

#include <algorithm>

#include "host/audio/mixer.h"
#include "host/audio/voice.h"

namespace marivole {
namespace {

constexpr float kMaxPitch = 3;

}  // namespace

void AudioSource::Play() {
    Stop();
    auto file = running() ? _clip.Load() : nullptr;
    if (!file) return;
    *_voice = std::make_shared<Voice>(std::move(file));
    // Must come before `Add`: the first rendering takes its starting position and gain from the
    // pitch and volume.
    SteerVoice();
    Mixer::Add(*_voice);
}

void AudioSource::Stop() {
    // The mixer holds the voice too, so merely letting go of it would not silence it.
    if (*_voice) (*_voice)->finished = true;
    _voice->reset();
}

bool AudioSource::isPlaying() const {
    return *_voice && !(*_voice)->finished;
}

void AudioSource::setClip(AudioClip clip) {
    if (clip != _clip) Stop();
    _clip = std::move(clip);
}

void AudioSource::setLoop(bool loop) {
    _loop = loop;
    SteerVoice();
}

void AudioSource::setVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    SteerVoice();
}

void AudioSource::setPitch(float pitch) {
    _pitch = std::clamp(pitch, -kMaxPitch, kMaxPitch);
    SteerVoice();
}

void AudioSource::OnRunningChanged(bool running) {
    if (!running) Stop();
}

void AudioSource::SteerVoice() {
    if (!*_voice) return;
    Voice& voice = **_voice;
    voice.loop = _loop;
    voice.volume = _volume;
    voice.pitch = _pitch;
}

}  // namespace marivole
