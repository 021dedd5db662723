#pragma once

#include <array>

#include "host/audio/audio_source.h"
#include "ui/sound/sound_scheme.h"

namespace marivole {

/// Plays the theme's sound scheme as game events happen: effects once, music on two players that cross-fade. It is
/// reached as `Desktop::main()->sounds`.
class SoundSchemePlayback : public Component {
public:
    /// The player below `root`, made when there is none.
    static SoundSchemePlayback& Initialize(Entity& root);

    void PlayTrack(const SoundScheme::TrackInformation& track);
    void PlaySfx(const AudioClip& clip, float volume) const;
    /// With the music switched off, or while both players are busy, the request is remembered until that has passed.
    void PlayMusic(const AudioClip& clip, float volume);
    bool IsMusicPlaying(const AudioClip& clip) const;

    void PauseMusic(bool immediate);
    void ResumeMusic();
    /// Starts the latest music or fades it out, as the setting now says.
    void UpdateFromSettings();

    /// As a factor on the volume that the music was started with.
    void SetMusicVolume(float factor);
    void SetMusicDefaultVolume() { SetMusicVolume(1); }
    void SetMusicVolumeLow() { SetMusicVolume(kLowVolume); }
    /// A negative one plays it backwards.
    void SetMusicPlaybackPitch(float pitch);

    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    static constexpr float kLowVolume = 0.15f;

    struct MusicPlayer {
        Ref<AudioSource> source;
        float targetVolume = 0;

        bool isPlaying() const { return source && source->isPlaying(); }
        void Fade() const;
    };

    void OnGameEvent(const GameEvents::Event& event);
    void FadeOutAllMusic();

    Ref<SoundScheme> scheme;
    std::array<MusicPlayer, 2> musicPlayer;
    size_t currentMusicPlayer = 0;
    float currentMusicPlayerDefaultVolume = 0;
    AudioClip musicToPlay;
    float musicToPlayVolume = 0;
    bool musicAwaitsPlayer = false;
    bool musicIsPaused = false;
    bool appIsPaused = false;
};

}  // namespace marivole
