// Measures the game's shipped sounds: for each Ogg Vorbis file its integrated loudness
// (ITU-R BS.1770), its peak and its strongest spectral line at or above 18 kHz relative to the
// strongest line of all, and for the music (which loops) the step at its seam. Fails (status 1)
// when a file is more than 1 LU off its target (music_*: the music's, the others: the
// effects'), holds anything up there within 60 dB, or a loop clicks at its seam.
//   build/debug/audio_levels assets/audio/*.ogg
#include "tools/audio/LoopSeam.h"
#include "tools/audio/Loudness.h"
#include "tools/audio/Targets.h"
#include "tools/audio/Vorbis.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: audio_levels FILE.ogg...\n");
        return 2;
    }
    std::printf("%-24s %8s %8s %8s %9s %6s %8s\n", "file", "LUFS", "target", "peak dB", ">18k dB",
                "seam", "verdict");
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const std::string path = argv[i];
        const std::string name = std::filesystem::path(path).stem().string();
        std::string error;
        auto decoded = synth::DecodeVorbis(path, &error);
        if (!decoded) {
            std::printf("%-24s %s\n", name.c_str(), error.c_str());
            ok = false;
            continue;
        }
        const double lufs =
            synth::IntegratedLoudness(decoded->samples, decoded->channels, decoded->rate);
        const double high = synth::HighBandRelativeDb(decoded->samples, decoded->channels,
                                                      decoded->rate, synth::kHighBandHz);
        const double target = synth::TargetLufs(name);
        const bool loudOk = std::abs(lufs - target) <= synth::kLoudnessTolerance;
        const bool highOk = !(high > synth::kHighBandMostDb);
        const bool loops = synth::IsMusic(name);
        const double seam = loops ? synth::LoopSeamRatio(decoded->samples, decoded->channels) : 0;
        const bool seamOk = seam <= 1;
        ok &= loudOk && highOk && seamOk;
        const char* verdict = !loudOk ? "LOUDNESS" : !highOk ? "HIGHS" : !seamOk ? "SEAM" : "ok";
        std::printf("%-24s %8.2f %8.1f %8.2f %9.1f %6s %8s\n", name.c_str(), lufs, target,
                    synth::PeakDb(decoded->samples), high,
                    loops ? std::to_string(seam).substr(0, 4).c_str() : "-", verdict);
    }
    return ok ? 0 : 1;
}
