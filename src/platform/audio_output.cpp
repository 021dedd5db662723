/*
 * Opens the default sound device for stereo float samples and lets SDL pull them from the mixer
 * through a callback, on a thread of SDL's own.
 */
#include "platform/audio_output.h"

#include <SDL.h>

#include "host/audio/mixer.h"
#include "host/core/log.h"

namespace marivole {
namespace {

constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;

void FillBuffer(void*, Uint8* buffer, int bytes) {
    // The mixer counts frames: 8192 bytes at 8 bytes a frame are 1024.
    Mixer::Render(reinterpret_cast<float*>(buffer), bytes / int(kChannels * sizeof(float)));
}

}  // namespace

AudioOutput::AudioOutput() {
    SDL_AudioSpec format{};
    format.freq = Mixer::kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = kChannels;
    format.samples = kBufferFrames;
    format.callback = FillBuffer;
    // Allowing no changes makes SDL convert for the device, so the callback can rely on this
    // format.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);

    if (_device != 0) {
        // A device opens paused and asks for no real samples until this.
        SDL_PauseAudioDevice(_device, 0);
    } else {
        Log::Warning("Playing without sound: {}", SDL_GetError());
    }
}

AudioOutput::~AudioOutput() {
    if (_device != 0) SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace marivole
