#include "engine/audio/OggVorbisInfo.h"
#include "engine/audio/ReadFailure.h"

#include "engine/audio/WavFile.h"

namespace engine {
namespace {

constexpr std::size_t kPageHeader = 27; // before the segment table
constexpr std::uint64_t kNoGranule = ~std::uint64_t(0);

std::uint64_t ReadLittle(std::string_view bytes, std::size_t at, int count) {
    std::uint64_t v = 0;
    for (int i = count - 1; i >= 0; --i)
        v = (v << 8) | std::uint64_t(static_cast<unsigned char>(bytes[at + std::size_t(i)]));
    return v;
}

// A page starts here and its header and segment table lie inside the bytes.
bool PageAt(std::string_view bytes, std::size_t at) {
    if (at + kPageHeader > bytes.size() || bytes.substr(at, 4) != "OggS" || bytes[at + 4] != 0)
        return false;
    const std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
    return at + kPageHeader + segments <= bytes.size();
}

std::size_t PageLength(std::string_view bytes, std::size_t at) {
    const std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i)
        body += static_cast<unsigned char>(bytes[at + kPageHeader + i]);
    return kPageHeader + segments + body;
}

} // namespace

std::optional<OggVorbisInfo> ParseOggVorbisInfo(std::string_view bytes, std::string* error) {
    if (!PageAt(bytes, 0)) return ReadFailure(error, "not an Ogg file");
    const std::size_t packet = kPageHeader + static_cast<unsigned char>(bytes[26]);
    // The identification header: type 1, "vorbis", version, channels, rate.
    if (packet + 16 > bytes.size() || bytes.substr(packet, 7) != std::string_view("\x01vorbis", 7))
        return ReadFailure(error, "not an Ogg Vorbis stream");
    OggVorbisInfo info;
    info.channels = static_cast<unsigned char>(bytes[packet + 11]);
    const std::uint64_t rate = ReadLittle(bytes, packet + 12, 4);
    if (info.channels < 1 || rate < 1 || rate > 768000)
        return ReadFailure(error, "identification header holds impossible values");
    info.sampleRate = int(rate);
    const std::uint64_t serial = ReadLittle(bytes, 14, 4);

    // Walk the pages of the stream; the last whole one with a granule position counts the
    // frames. Walking (rather than searching from the end) never mistakes audio bytes that
    // happen to read "OggS" for a page.
    bool found = false;
    for (std::size_t at = 0; PageAt(bytes, at);) {
        const std::size_t length = PageLength(bytes, at);
        if (at + length > bytes.size()) break; // cut short
        const std::uint64_t granule = ReadLittle(bytes, at + 6, 8);
        if (ReadLittle(bytes, at + 14, 4) == serial && granule != kNoGranule) {
            info.frames = granule;
            found = true;
        }
        at += length;
    }
    if (!found) return ReadFailure(error, "no whole page with a position");
    return info;
}

std::optional<double> ClipLengthSeconds(std::string_view bytes, std::string* error) {
    if (bytes.substr(0, 4) == "OggS") {
        auto info = ParseOggVorbisInfo(bytes, error);
        return info ? std::optional<double>(info->Seconds()) : std::nullopt;
    }
    auto info = ParseWavInfo(bytes, error);
    return info ? std::optional<double>(info->Seconds()) : std::nullopt;
}

} // namespace engine
