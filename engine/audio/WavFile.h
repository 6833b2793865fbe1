#pragma once
// Reading the header of a WAV clip and writing PCM clips. No SDL here: the sound tool that
// synthesises our clips uses it too, and the silent device needs a clip's length without a
// sound card.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WavInfo {
    int sampleRate = 0;    // frames per second, e.g. 44100
    int channels = 0;      // 1 mono, 2 stereo
    int bitsPerSample = 0; // 8, 16, 24 or 32
    int format = 0;        // 1 integer PCM, 3 floating point
    std::uint32_t frames = 0;
    // Length in seconds.
    double Seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
};

// The format and length of a RIFF/WAVE clip, or nothing with the reason in `error`. A data
// chunk cut short by a damaged file counts only the whole frames that are there.
std::optional<WavInfo> ParseWavInfo(std::string_view bytes, std::string* error = nullptr);

// A PCM WAV file from interleaved samples in -1..1 (clipped), 8-bit unsigned or 16-bit signed.
std::string EncodeWav(const std::vector<float>& samples, int sampleRate, int channels,
                      int bitsPerSample = 16);

} // namespace engine
