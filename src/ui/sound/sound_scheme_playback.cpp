/*
 * Turns game events into sound: a matching row of the scheme becomes either a one-shot on the
 * mixer or a request for music. PlayMusic only gives an idle player its clip and target volume;
 * OnUpdate starts that player and moves the volumes toward their targets, which makes the
 * cross-fade. The latest request stays in musicToPlay, so that resuming, switching the setting on
 * or a player falling idle can start it again. OnStart has to run first, since it makes the audio
 * sources and subscribes to the events.
 */
#include "ui/sound/sound_scheme_playback.h"

#include <utility>

#include "host/audio/mixer.h"
#include "host/core/random.h"
#include "host/core/time.h"
#include "host/scene/templates.h"
#include "session/game_session.h"
#include "ui/theme/theme.h"

namespace marivole {
namespace {

constexpr float kFadeRate = 8;
constexpr float kVolumeSnap = 0.05f;
constexpr float kInaudible = 0.01f;
constexpr int kClipDrawRange = 100;

}  // namespace

SoundSchemePlayback& SoundSchemePlayback::Initialize(Entity& root) {
    auto* existing = root.FindBelow<SoundSchemePlayback>();
    return existing ? *existing : root.AddChild("SoundsPlayback").Add<SoundSchemePlayback>();
}

void SoundSchemePlayback::OnStart() {
    Entity* soundsRoot = entity().Find("Sounds");
    if (!soundsRoot) soundsRoot = &entity().AddChild("Sounds");
    // Clearing comes before the players and the scheme's copy are added, as they are children of
    // the same entity.
    soundsRoot->DestroyChildren();

    int number = 0;
    for (MusicPlayer& player : musicPlayer) {
        player.source = &soundsRoot->AddChild("MusicPlayer" + std::to_string(++number)).Add<AudioSource>();
        player.source->setVolume(0);
    }
    const Theme* theme = Theme::current();
    if (theme && theme->soundScheme) scheme = &Instantiate(*theme->soundScheme, soundsRoot);
    GameEvents::OnGameEventTriggered.Subscribe(this, &SoundSchemePlayback::OnGameEvent);
}

void SoundSchemePlayback::OnGameEvent(const GameEvents::Event& event) {
    if (!scheme) return;
    for (const SoundScheme::TrackInformation& track : scheme->tracks) {
        if (track.Event == event.type && (track.args.empty() || track.args == event.args)) PlayTrack(track);
    }
}

void SoundSchemePlayback::PlayTrack(const SoundScheme::TrackInformation& track) {
    std::vector<AudioClip> candidates = track.alternatives;
    // The main clip goes in front of the alternatives; with three candidates a draw of 50 gives 50
    // % 3 = 2, the last one.
    if (track.clip) candidates.insert(candidates.begin(), track.clip);
    if (candidates.empty()) return;

    const size_t draw = candidates.size() > 1 ? Random::Int(0, kClipDrawRange) : 0;
    const AudioClip& clip = candidates[draw % candidates.size()];
    const float volume = track.volume * (scheme ? scheme->masterVolume : 1);
    track.isMusic ? PlayMusic(clip, volume) : PlaySfx(clip, volume);
}

void SoundSchemePlayback::PlaySfx(const AudioClip& clip, float volume) const {
    if (started() && GameSession::GetSettingForSoundEffects()) Mixer::PlayOneShot(clip, volume);
}

void SoundSchemePlayback::PlayMusic(const AudioClip& clip, float volume) {
    if (!started()) return;
    // The request is noted before any test can end the call, so UpdateFromSettings can repeat it
    // later.
    musicToPlay = clip;
    musicToPlayVolume = volume;
    musicAwaitsPlayer = false;
    if (!clip || IsMusicPlaying(clip) || !GameSession::GetSettingForMusic()) return;

    const auto idle = std::ranges::find_if_not(musicPlayer, &MusicPlayer::isPlaying);
    musicAwaitsPlayer = idle == musicPlayer.end();
    if (musicAwaitsPlayer) return;
    // All targets drop to 0 first; in the other order the new player's target would be wiped too.
    FadeOutAllMusic();
    currentMusicPlayer = idle - musicPlayer.begin();
    currentMusicPlayerDefaultVolume = idle->targetVolume = volume;
    idle->source->setClip(clip);
    idle->source->setLoop(true);
}

bool SoundSchemePlayback::IsMusicPlaying(const AudioClip& clip) const {
    return std::ranges::any_of(musicPlayer, [&clip](const MusicPlayer& player) {
        // A player that is fading out has target 0 and does not count, so its clip can be started
        // anew on the other player.
        return player.isPlaying() && player.targetVolume > 0 && player.source->clip() == clip;
    });
}

void SoundSchemePlayback::PauseMusic(bool immediate) {
    if (immediate && started()) {
        // With a target above 0, OnUpdate would start the stopped players again.
        FadeOutAllMusic();
        for (const MusicPlayer& player : musicPlayer) {
            player.source->setVolume(0);
            player.source->Stop();
        }
    }
    if (!std::exchange(musicIsPaused, true)) musicPlayer[currentMusicPlayer].targetVolume = 0;
}

void SoundSchemePlayback::ResumeMusic() {
    if (std::exchange(musicIsPaused, false)) UpdateFromSettings();
}

void SoundSchemePlayback::UpdateFromSettings() {
    GameSession::GetSettingForMusic() ? PlayMusic(musicToPlay, musicToPlayVolume) : FadeOutAllMusic();
}

void SoundSchemePlayback::FadeOutAllMusic() {
    for (MusicPlayer& player : musicPlayer) player.targetVolume = 0;
}

void SoundSchemePlayback::SetMusicVolume(float factor) {
    // Music that has just been switched off is still fading out, and must not be brought back.
    if (!GameSession::GetSettingForMusic()) return;
    // The factor applies to the starting volume, not to the present target, so calls do not add
    // up: 0.8 becomes 0.12 at 0.15 and is 0.8 again at 1.
    musicPlayer[currentMusicPlayer].targetVolume = currentMusicPlayerDefaultVolume * factor;
}

void SoundSchemePlayback::SetMusicPlaybackPitch(float pitch) {
    if (AudioSource* source = musicPlayer[currentMusicPlayer].source) source->setPitch(pitch);
}

void SoundSchemePlayback::OnUpdate() {
    if (appIsPaused) return;
    if (musicAwaitsPlayer && !musicIsPaused) UpdateFromSettings();
    for (const MusicPlayer& player : musicPlayer) {
        if (!player.isPlaying() && player.targetVolume > 0 && GameSession::GetSettingForMusic()) player.source->Play();
        if (player.isPlaying()) player.Fade();
    }
}

void SoundSchemePlayback::MusicPlayer::Fade() const {
    // Near the target the volume jumps to it: at 0.04 with target 0 it becomes 0 and the source
    // stops, which makes the player idle for PlayMusic.
    const bool arrived = std::abs(source->volume() - targetVolume) < kVolumeSnap;
    source->setVolume(arrived ? targetVolume : EaseToward(source->volume(), targetVolume, kFadeRate));
    if (arrived && targetVolume < kInaudible) source->Stop();
}

void SoundSchemePlayback::OnApplicationPause(bool paused) {
    appIsPaused = paused;
    paused ? PauseMusic(true) : ResumeMusic();
}

}  // namespace marivole
