#pragma once

#include <memory>

#include "host/audio/audio_clip.h"
#include "host/scene/component.h"

namespace marivole {

class Voice;

/// Plays one clip at a time, from `Play` until it ends, is stopped, or the source stops running. Sound has no place
/// in the world. For a sound that needs no steering, see `Mixer::PlayOneShot`.
class AudioSource : public Component {
public:
    /// Starts the clip from its beginning; from its end when the pitch is negative.
    void Play();
    void Stop();
    bool isPlaying() const;

    const AudioClip& clip() const { return _clip; }
    /// Another clip stops the one that plays.
    void setClip(AudioClip clip);
    bool loop() const { return _loop; }
    void setLoop(bool loop);
    /// From 0 to 1.
    float volume() const { return _volume; }
    void setVolume(float volume);
    /// The playback speed, from -3 to 3. A negative one runs backwards.
    float pitch() const { return _pitch; }
    void setPitch(float pitch);

    void OnRunningChanged(bool running) override;
    void OnDestroy() override { Stop(); }

private:
    void SteerVoice();

    AudioClip _clip;
    bool _loop = false;
    float _volume = 1;
    float _pitch = 1;
    NotCopied<std::shared_ptr<Voice>> _voice;
};

}  // namespace marivole
