#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <span>

#include "host/audio/ogg_stream.h"

namespace marivole {

/// One playing of a clip. The main loop steers it through the atomic fields. All else, decoding included, happens on
/// the thread that renders, so neither ever waits for the other.
class Voice {
public:
    explicit Voice(std::shared_ptr<const Bytes> oggFile) : _oggFile(std::move(oggFile)) {}

    std::atomic<float> volume = 1;
    /// The playback speed; negative runs backwards.
    std::atomic<float> pitch = 1;
    std::atomic<bool> loop = false;
    /// Set by the main loop to stop the voice, or by the voice when it runs off its clip.
    std::atomic<bool> finished = false;

    /// Adds the next frames to interleaved stereo samples.
    void MixInto(std::span<float> stereo, int outputRate);

private:
    void Begin();
    bool StayInsideClip();
    StereoFrame Sample();

    std::shared_ptr<const Bytes> _oggFile;
    std::optional<OggStream> _stream;
    double _position = 0;
    float _gain = 0;
};

}  // namespace marivole
