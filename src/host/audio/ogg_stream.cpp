/*
 * Decodes a Vorbis file from memory in blocks and serves single frames out of two of them.
 * Vorbisfile reads the bytes through callbacks on a `BinaryReader`; `FrameAt` finds the block and
 * calls `Decode` for one that neither slot holds.
 */
#include "host/audio/ogg_stream.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "host/files/binary_reader.h"

namespace marivole {
namespace {

std::size_t ReadFromMemory(void* destination, std::size_t size, std::size_t count, void* source) {
    const ByteView bytes = static_cast<BinaryReader*>(source)->ReadAtMost(size * count);
    std::ranges::copy(bytes, static_cast<std::uint8_t*>(destination));
    return bytes.size() / size;
}

int SeekInMemory(void* source, ogg_int64_t offset, int whence) {
    auto& reader = *static_cast<BinaryReader*>(source);
    const std::size_t size = reader.position() + reader.remaining();
    const std::size_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? reader.position() : size;
    // A negative offset wraps around in unsigned arithmetic, so -20 from position 10 gives a huge
    // target, which the one check below refuses like any other beyond the end.
    const std::size_t target = origin + static_cast<std::size_t>(offset);
    if (target > size) return -1;
    reader.Seek(target);
    return 0;
}

long TellInMemory(void* source) {
    return static_cast<long>(static_cast<BinaryReader*>(source)->position());
}

constexpr ov_callbacks kMemoryCallbacks = {ReadFromMemory, SeekInMemory, nullptr, TellInMemory};

}  // namespace

// The file handle keeps a pointer to `source`, so both live together on the heap at a fixed
// address.
struct OggStream::Decoder {
    BinaryReader source;
    OggVorbis_File file;
};

OggStream::OggStream(ByteView file) : _decoder(new Decoder{BinaryReader(file), {}}) {
    if (ov_open_callbacks(&_decoder->source, &_decoder->file, nullptr, 0, kMemoryCallbacks) != 0) {
        // A failed open leaves nothing to clear, and a null decoder keeps the destructor from
        // trying. The frame count stays 0, so `FrameAt` never decodes.
        _decoder.reset();
        return;
    }
    _frameCount = std::max<std::int64_t>(ov_pcm_total(&_decoder->file, -1), 0);
    _sampleRate = static_cast<int>(ov_info(&_decoder->file, -1)->rate);
}

OggStream::~OggStream() {
    if (_decoder) ov_clear(&_decoder->file);
}

StereoFrame OggStream::FrameAt(std::int64_t index) {
    if (index < 0 || index >= _frameCount) return {};
    const std::int64_t number = index / kBlockFrames;
    if (_blocks[0].number != number) {
        // With blocks 3 and 2 held, a read in 4 swaps them and overwrites 2; going back to 3 then
        // costs just a swap.
        std::swap(_blocks[0], _blocks[1]);
        if (_blocks[0].number != number) Decode(number, _blocks[0]);
    }
    return _blocks[0].frames[static_cast<std::size_t>(index % kBlockFrames)];
}

void OggStream::Decode(std::int64_t number, Block& block) {
    // Set even if decoding fails, so a damaged block is kept as silence and not tried again at
    // each frame.
    block.number = number;
    block.frames.assign(kBlockFrames, {});
    OggVorbis_File* file = &_decoder->file;
    const std::int64_t start = number * kBlockFrames;
    if (ov_pcm_tell(file) != start && ov_pcm_seek(file, start) != 0) return;

    for (auto frame = block.frames.begin(); frame != block.frames.end();) {
        float** channels = nullptr;
        const long count = ov_read_float(file, &channels, static_cast<int>(block.frames.end() - frame), nullptr);
        if (count <= 0) return;
        const float* right = channels[ov_info(file, -1)->channels > 1 ? 1 : 0];
        for (long i = 0; i < count; ++i) *frame++ = {channels[0][i], right[i]};
    }
}

}  // namespace marivole
