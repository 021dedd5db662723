/*
 * Makes small sound files for tests and measures what the mixer plays. `EncodeOgg` samples a
 * function of time and sends it through `OggEncoder`; `Listen` renders the mixer's output and
 * keeps one channel, from which `Peak` takes the loudest sample.
 */
#include "support/sound.h"

#include <algorithm>
#include <cmath>

#include <vorbis/vorbisenc.h>

#include "host/audio/mixer.h"

namespace marivole {
namespace {

// Carries one file through libvorbis and libogg: samples enter `_analysis`, leave it as blocks,
// become packets in `_stream` and are appended to `_file` as pages. The headers are written on
// construction, so audio can be added at once.
class OggEncoder {
public:
    explicit OggEncoder(int sampleRate) {
        constexpr float kQuality = 0.8f;
        // Each of these states builds on the one before, which is why the destructor clears them
        // in reverse order.
        vorbis_info_init(&_info);
        vorbis_encode_init_vbr(&_info, 1, sampleRate, kQuality);
        vorbis_analysis_init(&_analysis, &_info);
        vorbis_block_init(&_analysis, &_block);
        ogg_stream_init(&_stream, 1);

        vorbis_comment noComment{};
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_analysis, &noComment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
        // Ends the page after the three headers, as Vorbis audio in Ogg has to begin on a page of
        // its own.
        Flush();
    }

    ~OggEncoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_analysis);
        vorbis_info_clear(&_info);
    }

    /// No samples at all mark the end.
    void Add(const std::vector<float>& samples) {
        const auto count = static_cast<int>(samples.size());
        std::ranges::copy(samples, vorbis_analysis_buffer(&_analysis, count)[0]);
        vorbis_analysis_wrote(&_analysis, count);
        // One call may give several blocks or none, because the encoder holds samples back until
        // it has enough for a block. What is left comes out once the end is marked.
        for (ogg_packet packet; vorbis_analysis_blockout(&_analysis, &_block) == 1;) {
            vorbis_analysis(&_block, &packet);
            ogg_stream_packetin(&_stream, &packet);
        }
    }

    const Bytes& Flush() {
        // Unlike `ogg_stream_pageout`, this also hands out a page that isn't full, so no packet
        // stays behind.
        for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
            _file.insert(_file.end(), page.header, page.header + page.header_len);
            _file.insert(_file.end(), page.body, page.body + page.body_len);
        }
        return _file;
    }

private:
    vorbis_info _info{};
    vorbis_dsp_state _analysis{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    Bytes _file;
};

}  // namespace

Bytes EncodeOgg(double seconds, const std::function<double(double)>& signal, int sampleRate) {
    // Rounded, because the product may fall just short of a whole number: 0.1 seconds at 44100 are
    // 4410 samples.
    std::vector<float> samples(std::lround(seconds * sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(signal(static_cast<double>(i) / sampleRate));
    }
    OggEncoder encoder(sampleRate);
    encoder.Add(samples);
    // Must come before the flush, or the last samples would be missing from the file.
    encoder.Add({});
    return encoder.Flush();
}

std::vector<float> Listen(double seconds) {
    std::vector<float> left(std::lround(seconds * Mixer::kSampleRate));
    std::vector<float> stereo(2 * left.size());
    Mixer::Render(stereo.data(), static_cast<int>(left.size()));
    // The channels alternate, so the left sample of frame 3 is at index 6 and the right one at 7.
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
    return left;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace marivole
