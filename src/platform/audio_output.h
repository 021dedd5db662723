#pragma once

#include <cstdint>

namespace marivole {

/// Plays what the mixer makes on the default sound device, for as long as it lives. Without a device it stays silent.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

private:
    std::uint32_t _device = 0;
};

}  // namespace marivole
