#pragma once
// Reading the length of an Ogg Vorbis clip without decoding it: the first page names the
// sample rate, the last page's granule position counts the frames. The silent device needs a
// clip's length without a sound card, and a test machine has none.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct OggVorbisInfo {
    int sampleRate = 0;
    int channels = 0;
    std::uint64_t frames = 0;
    double Seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
};

// The rate, channels and length of an Ogg Vorbis clip, or nothing with the reason in `error`.
// A file cut short counts the frames up to its last whole page.
std::optional<OggVorbisInfo> ParseOggVorbisInfo(std::string_view bytes,
                                                std::string* error = nullptr);

// The length in seconds of a WAV or Ogg Vorbis clip, told apart by their first bytes; nothing
// with the reason in `error` when it is neither or is damaged.
std::optional<double> ClipLengthSeconds(std::string_view bytes, std::string* error = nullptr);

} // namespace engine
