#pragma once

#include <functional>
#include <vector>

#include "host/files/bytes.h"

namespace marivole {

/// A mono Ogg Vorbis file of a signal that is given as a function of time, for a `ResourceOverlay`.
Bytes EncodeOgg(double seconds, const std::function<double(double)>& signal, int sampleRate = 44100);

/// The left channel of the mixer's next output.
std::vector<float> Listen(double seconds);

/// The largest absolute sample.
float Peak(const std::vector<float>& samples);

}  // namespace marivole
