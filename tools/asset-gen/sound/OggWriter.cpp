/*
 * Encodes samples with libvorbis and stores them in an Ogg file. Data goes from interleaved floats
 * to the encoder's buffers, then to blocks, packets, pages and the file. The three header packets
 * come first, then the audio in chunks, and a write of zero frames closes the stream.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <fstream>

namespace assetgen {

std::string writeOgg(const std::filesystem::path& file, const std::vector<float>& samples, int channels,
                     int rate, float quality, bool loop) {
    vorbis_info info;
    vorbis_info_init(&info);
    // Refused settings return before the file is opened, so an existing file is left as it was.
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        vorbis_info_clear(&info);
        return "the Vorbis encoder refuses " + file.string();
    }
    const size_t frames = samples.size() / size_t(channels);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    // Tags have to be in place before the header packets are built below. The length counts
    // frames, not samples: 88200 stereo samples give 44100.
    if (loop) {
        vorbis_comment_add_tag(&comment, "LOOPSTART", "0");
        vorbis_comment_add_tag(&comment, "LOOPLENGTH", std::to_string(frames).c_str());
    }
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x70757063);  // fixed, for the same bytes every time

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    ogg_page page;
    auto writePage = [&] {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    // Vorbis requires this order. The flush that follows ends the page, so audio begins on a new
    // one.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    while (ogg_stream_flush(&stream, &page)) writePage();

    constexpr size_t kChunk = 4096;
    bool ended = false;
    for (size_t at = 0; !ended;) {
        // 10000 frames go in as 4096, 4096 and 1808; the next round finds 0 left and signals the
        // end.
        const size_t n = std::min(kChunk, frames - at);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            // The encoder wants one array per channel, so the samples are separated here.
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = samples[(at + i) * size_t(channels) + size_t(c)];
            vorbis_analysis_wrote(&dsp, int(n));
            at += n;
        }
        // One chunk may yield no block or several, so everything ready is drained before more is
        // fed in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                // Gives a page only once enough data has gathered; the rest waits in the stream.
                while (ogg_stream_pageout(&stream, &page)) {
                    writePage();
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // If no page marked as last came out, whatever is still held is forced out and the loop
        // stops here, so the end is signalled only once.
        if (n == 0 && !ended) {
            while (ogg_stream_flush(&stream, &page)) writePage();
            ended = true;
        }
    }
    // The block and encoder state are released before the info they were set up from, which goes
    // last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // A failed open or an earlier failed write also shows up here, because the stream keeps its
    // error state.
    if (!out.flush()) return "cannot write " + file.string();
    return {};
}

}  // namespace assetgen
