/*
 * Reads a WAV file's format and frame count by walking its chunks, without looking at the samples,
 * and encodes float samples as a PCM WAV in memory. Numbers are taken apart and put together byte
 * by byte, lowest first, so the host's byte order does not matter.
 */
#include "engine/audio/WavFile.h"
#include "engine/audio/ReadFailure.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint32_t Read32(std::string_view bytes, std::size_t at) {
    auto b = [&](std::size_t i) {
        // Where char is signed, a byte such as 0xFF would otherwise widen to a value with all
        // upper bits set. The caller makes sure the bytes exist.
        return std::uint32_t(static_cast<unsigned char>(bytes[at + i]));
    };
    return b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24);
}

std::uint16_t Read16(std::string_view bytes, std::size_t at) {
    auto b = [&](std::size_t i) {
        return std::uint16_t(static_cast<unsigned char>(bytes[at + i]));
    };
    return std::uint16_t(b(0) | (b(1) << 8));
}

void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(char((v >> (8 * i)) & 0xff));
}

void Put16(std::string& out, std::uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}

} // namespace

std::optional<WavInfo> ParseWavInfo(std::string_view bytes, std::string* error) {
    if (bytes.size() < 12) return ReadFailure(error, "too short for a WAV header");
    if (bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return ReadFailure(error, "not a RIFF/WAVE file");

    std::optional<WavInfo> info;
    std::size_t blockAlign = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        std::uint64_t size = Read32(bytes, at + 4);
        std::size_t body = at + 8;
        std::size_t available = bytes.size() - body;
        if (id == "fmt ") {
            // The 16 bytes read below must lie inside the file.
            if (size < 16 || size > available)
                return ReadFailure(error, "format chunk is cut short");
            WavInfo f;
            f.format = Read16(bytes, body);
            f.channels = Read16(bytes, body + 2);
            f.sampleRate = int(Read32(bytes, body + 4));
            blockAlign = Read16(bytes, body + 12);
            f.bitsPerSample = Read16(bytes, body + 14);
            // WAVE_FORMAT_EXTENSIBLE keeps the real format in its sub-format GUID.
            if (f.format == 0xFFFE && size >= 26) f.format = Read16(bytes, body + 24);
            if (f.format != 1 && f.format != 3)
                return ReadFailure(error, "not PCM or floating-point data");
            // These limits also keep blockAlign at 1 or more, so the frame division below cannot
            // divide by zero. A rate too big for int turns negative and is refused here too.
            if (f.channels < 1 || f.sampleRate < 1 || f.bitsPerSample < 8 || f.bitsPerSample > 32 ||
                blockAlign < std::size_t(f.channels) * ((f.bitsPerSample + 7) / 8))
                return ReadFailure(error, "format chunk holds impossible values");
            info = f;
        } else if (id == "data") {
            if (!info) return ReadFailure(error, "data chunk comes before the format chunk");
            // A file cut short counts only the frames it holds: with 10 bytes left and a
            // blockAlign of 4, that is 2, whatever the chunk claims.
            std::uint64_t whole = std::min<std::uint64_t>(size, available);
            info->frames = std::uint32_t(whole / blockAlign);
            return info;
        }
        // Chunks are padded to an even size.
        std::uint64_t next = std::uint64_t(body) + size + (size & 1);
        if (next > bytes.size()) break;
        at = std::size_t(next);
    }
    return ReadFailure(error, info ? "no data chunk" : "no format chunk");
}

// Samples are interleaved by channel. A bitsPerSample of 8 writes one byte per sample; any other
// value writes 16 bits.
std::string EncodeWav(const std::vector<float>& samples, int sampleRate, int channels,
                      int bitsPerSample) {
    const int bytesPerSample = bitsPerSample == 8 ? 1 : 2;
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * bytesPerSample);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The 36 bytes are "WAVE" (4), the format chunk with its header (24) and the data chunk's
    // header (8).
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, std::uint16_t(channels));
    Put32(out, std::uint32_t(sampleRate));
    Put32(out, std::uint32_t(sampleRate * channels * bytesPerSample));
    Put16(out, std::uint16_t(channels * bytesPerSample));
    Put16(out, std::uint16_t(bytesPerSample * 8));
    out += "data";
    Put32(out, dataBytes);
    for (float s : samples) {
        // NaN and infinities become silence, and the clamp keeps the rounded value within the
        // sample type.
        float v = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        if (bytesPerSample == 1) {
            // Eight-bit WAV samples are unsigned around 128: -1 gives 1, 0 gives 128 and 1 gives
            // 255.
            out.push_back(char(std::uint8_t(std::lround(v * 127.0f) + 128)));
        } else {
            Put16(out, std::uint16_t(std::int16_t(std::lround(v * 32767.0f))));
        }
    }
    return out;
}

} // namespace engine
