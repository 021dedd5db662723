#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/files/bytes.h"

namespace marivole {

struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// Random access to the frames of an Ogg Vorbis file in memory. Only the blocks around the latest reads are decoded,
/// so a long piece costs no more than a short one, and reading backwards costs one seek a block.
class OggStream {
public:
    /// The bytes must outlive the stream.
    explicit OggStream(ByteView file);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    /// 0 when the file is not Ogg Vorbis.
    std::int64_t frameCount() const { return _frameCount; }
    int sampleRate() const { return _sampleRate; }

    /// Silence outside the file and wherever it is damaged.
    StereoFrame FrameAt(std::int64_t index);

private:
    static constexpr int kBlockFrames = 4096;

    struct Block {
        std::int64_t number = -1;
        std::vector<StereoFrame> frames;
    };

    void Decode(std::int64_t number, Block& block);

    struct Decoder;
    std::unique_ptr<Decoder> _decoder;
    std::int64_t _frameCount = 0;
    int _sampleRate = 0;
    /// The latest block and the one before it, since interpolation reads on both sides of a boundary.
    std::array<Block, 2> _blocks;
};

}  // namespace marivole
