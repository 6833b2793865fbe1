#pragma once
// Ogg Vorbis files for the game (through libvorbisenc) and back (through libvorbisfile), for the
// sound tool and the check that measures what ships.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace synth {

// An Ogg Vorbis file of interleaved samples in -1..1 at a quality from -0.1 to 1 (libvorbis's
// variable bit rate). The stream's serial number is fixed, so the same samples give the same
// bytes.
std::string EncodeVorbis(const std::vector<float>& samples, int channels, int rate, float quality);

struct Decoded {
    std::vector<float> samples; // interleaved
    int channels = 0;
    int rate = 0;
};

// The samples of an Ogg Vorbis file, or nothing with the reason in `error`.
std::optional<Decoded> DecodeVorbis(const std::string& path, std::string* error);

} // namespace synth
