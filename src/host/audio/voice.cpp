/*
 * Resamples a clip to the output rate and adds it to the mix. `MixInto` opens the stream at its
 * first call, on the rendering thread, then for each frame checks the position, eases the gain,
 * interpolates between two neighbouring frames and steps on.
 */
#include "host/audio/voice.h"

#include <algorithm>
#include <cmath>

namespace marivole {
namespace {

/// A change of volume is spread over this long per unit, since a jump would be heard as a click.
constexpr float kGainRampSeconds = 0.01f;

}  // namespace

void Voice::MixInto(std::span<float> stereo, int outputRate) {
    if (!_stream) Begin();
    const double step = static_cast<double>(pitch) * _stream->sampleRate() / outputRate;
    // A pitch of 0 gives a step of 0: nothing is added and the voice stays unfinished where it is,
    // so a later pitch resumes it.
    if (!std::isnormal(step)) return;

    const float targetGain = volume;
    // At 44100 Hz this is 1/441 a frame, so going from 0 to 1 takes 441 frames.
    const float maxGainChange = 1 / (kGainRampSeconds * static_cast<float>(outputRate));
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        if (!StayInsideClip()) {
            finished = true;
            return;
        }
        _gain += std::clamp(targetGain - _gain, -maxGainChange, maxGainChange);
        const StereoFrame frame = Sample();
        stereo[i] += frame.left * _gain;
        stereo[i + 1] += frame.right * _gain;
        _position += step;
    }
}

void Voice::Begin() {
    _stream.emplace(*_oggFile);
    _gain = volume;
    if (pitch < 0) _position = static_cast<double>(_stream->frameCount() - 1);
}

bool Voice::StayInsideClip() {
    const auto length = static_cast<double>(_stream->frameCount());
    if (_position >= 0 && _position < length) return true;
    // Wraps both ways: with a length of 100, 100.25 becomes 0.25 and -0.5 becomes 99.5.
    _position -= length * std::floor(_position / length);
    return loop;
}

StereoFrame Voice::Sample() {
    const auto index = static_cast<std::int64_t>(_position);
    const auto share = static_cast<float>(_position - static_cast<double>(index));
    const StereoFrame here = _stream->FrameAt(index);
    // After the last frame a looping clip blends into frame 0, any other into the silence past its
    // end.
    const StereoFrame next = _stream->FrameAt(index + 1 == _stream->frameCount() && loop ? 0 : index + 1);
    return {here.left + (next.left - here.left) * share, here.right + (next.right - here.right) * share};
}

}  // namespace marivole
