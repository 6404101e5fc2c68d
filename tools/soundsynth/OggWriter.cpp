/*
 * Encodes mono float samples to an Ogg Vorbis file in one call. Samples pass through the Vorbis
 * analysis state into blocks, blocks become packets, and the Ogg stream gathers packets into pages
 * that are written out. The three header packets must come first, and the end of the input must be
 * signalled before the last drain.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace synth {
namespace {

// Feeds the encoder in slices of this many frames.
constexpr std::size_t kSlice = 4096;

// Owns the codec state so that an early return frees it. The zero initialisers let the stream and
// comment be cleared even if they were never set up, while dspReady guards the two that need a
// real setup. Block goes before dsp and info goes last, since the earlier ones refer to the later.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool dspReady = false;
    ~Encoder() {
        ogg_stream_clear(&stream);
        if (dspReady) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

}  // namespace

bool WriteOgg(const std::string& path, const std::vector<float>& samples, int rate, float quality) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return false;
    // Latches the first write error: later pages are skipped and the result is reported at the
    // end.
    bool ok = true;
    auto write = [&](const ogg_page& page) {
        ok = ok && std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file.get()) ==
                       static_cast<std::size_t>(page.header_len);
        ok = ok && std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file.get()) ==
                       static_cast<std::size_t>(page.body_len);
    };

    Encoder e;
    vorbis_info_init(&e.info);
    if (vorbis_encode_init_vbr(&e.info, 1, rate, quality) != 0) return false;
    vorbis_comment_init(&e.comment);
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    e.dspReady = true;
    ogg_stream_init(&e.stream, 1);  // a fixed serial number: the same score gives the same file

    ogg_packet header, commentHeader, codebooks, packet;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codebooks);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentHeader);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page)) write(page);

    // Takes out whatever blocks are ready. Pageout yields a page once enough data has gathered, so
    // the remainder waits for the flush at the end.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
                ogg_stream_packetin(&e.stream, &packet);
                while (ogg_stream_pageout(&e.stream, &page)) write(page);
            }
        }
    };
    for (std::size_t at = 0; at < samples.size(); at += kSlice) {
        // 10000 samples go in as 4096, 4096 and 1808.
        const std::size_t n = std::min(kSlice, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), n, buffer[0]);
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        drain();
    }
    vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
    drain();
    while (ogg_stream_flush(&e.stream, &page)) write(page);
    // Flushing here shows errors in buffered data, which the automatic fclose would hide.
    return ok && std::fflush(file.get()) == 0;
}

}  // namespace synth
