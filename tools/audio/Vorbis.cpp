/*
 * Turns interleaved float samples into an Ogg Vorbis file held in memory, and reads such a file
 * from disk back into interleaved samples. Encoding passes audio through libvorbis as blocks, then
 * packets, which libogg gathers into pages that are appended to one string. Decoding lets
 * libvorbisfile undo those layers and weaves its separate channels together again. The two
 * directions share no state.
 */
#include "tools/audio/Vorbis.h"

#include <cstdio>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace synth {
namespace {

// A page only points into the stream's own storage, so its bytes are copied out before the next
// libogg call can reuse them.
void Append(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), std::size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), std::size_t(page.body_len));
}

} // namespace

std::string EncodeVorbis(const std::vector<float>& samples, int channels, int rate, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        // The empty string signals failure; synth_audio's Save reports it as a file that cannot be
        // written.
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "Sprintway synth_audio");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x53574159); // fixed: the same clip makes the same file
    std::string out;
    ogg_page page;
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    // Flushing forces the three headers out even though they don't fill a page, so audio starts on
    // a fresh page as the format requires.
    while (ogg_stream_flush(&stream, &page))
        Append(out, page);

    const std::size_t frames = samples.size() / std::size_t(channels);
    constexpr std::size_t kChunk = 4096;
    bool ended = false;
    // 10000 frames go in as 4096, 4096, 1808 and then 0; that last pass drains the encoder until
    // the page marked as the stream's end sets `ended`.
    for (std::size_t at = 0; !ended;) {
        const std::size_t count = std::min(kChunk, frames - at);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0); // the end of the stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, int(count));
            // The encoder wants one array per channel: in stereo, frame 3 on the right comes from
            // samples[7].
            for (std::size_t i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = samples[(at + i) * std::size_t(channels) + std::size_t(c)];
            vorbis_analysis_wrote(&dsp, int(count));
            at += count;
        }
        // Blocks overlap and the encoder looks ahead, so one chunk may yield several blocks or
        // none.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) {
                    Append(out, page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
    }
    // Torn down in reverse order of setup, since the block refers to the dsp state and that to
    // `info`.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::optional<Decoded> DecodeVorbis(const std::string& path, std::string* error) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        if (error) *error = "not an Ogg Vorbis file that can be read";
        return std::nullopt;
    }
    Decoded decoded;
    const vorbis_info* info = ov_info(&file, -1);
    decoded.channels = info->channels;
    decoded.rate = int(info->rate);
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns frames per channel, often fewer than asked for; `pcm` belongs to the library and
        // holds only until the next read.
        const long got = ov_read_float(&file, &pcm, 4096, &section);
        // One bad stretch rejects the whole file, dropping what was already decoded, so
        // measurements never rest on partial audio.
        if (got < 0) {
            if (error) *error = "damaged audio data";
            ov_clear(&file);
            return std::nullopt;
        }
        if (got == 0) break;
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < decoded.channels; ++c)
                decoded.samples.push_back(pcm[c][i]);
    }
    ov_clear(&file);
    return decoded;
}

} // namespace synth
