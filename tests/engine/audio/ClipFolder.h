#pragma once
// A throw-away asset root holding a few clips of known length, made in the test itself, so
// the sound tests know exactly how long each one is. Made after the test's engine, whose asset
// root it sets (and which forgets it when it goes).
#include "engine/audio/WavFile.h"
#include "engine/core/Assets.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audio_tests {

// A quiet 440 Hz tone of exactly `seconds`.
inline std::string Tone(double seconds, int rate, int channels, int bits) {
    std::size_t frames = std::size_t(std::llround(seconds * rate));
    std::vector<float> samples(frames * std::size_t(channels));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.2f * float(std::sin(2 * 3.14159265 * 440.0 * double(i / channels) / rate));
    return engine::EncodeWav(samples, rate, channels, bits);
}

class ClipFolder {
public:
    ClipFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sprintway-audio-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        std::filesystem::create_directories(path_ + "/audio");
        // Half a second at 22.05 kHz, 8-bit: the mixer has to convert it to play it.
        Write("audio/half.wav", Tone(0.5, 22050, 1, 8));
        // A quarter second of CD-style stereo.
        Write("audio/quarter.wav", Tone(0.25, 44100, 2, 16));
        Write("audio/broken.wav", "RIFF\x10\0\0\0WAVEjunkjunkjunk");
        engine::SetAssetRoot(path_);
    }
    ~ClipFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ClipFolder(const ClipFolder&) = delete;
    ClipFolder& operator=(const ClipFolder&) = delete;

    void Write(const std::string& relative, const std::string& bytes) const {
        std::ofstream out(path_ + "/" + relative, std::ios::binary);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }

private:
    std::string path_;
};

} // namespace audio_tests
