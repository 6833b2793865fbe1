// Measures the game's shipped sounds: for each Ogg Vorbis file its integrated loudness
// (ITU-R BS.1770), its peak and its strongest spectral line at or above 18 kHz relative to the
// strongest line of all, and for the music (which loops) the step at its seam. Fails (status 1)
// when a file is more than 1 LU off its target (music_*: the music's, the others: the
// effects'), holds anything up there within 60 dB, or a loop clicks at its seam.
//   build/release/audio_levels assets/audio/*.ogg
//   build/release/audio_levels --self-check   # the measures against signals of known answer
#include "tools/audio/LoopSeam.h"
#include "tools/audio/Loudness.h"
#include "tools/audio/Targets.h"
#include "tools/audio/Vorbis.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<float> Sine(double hz, double amplitude, int rate, double seconds, int channels = 1) {
    std::vector<float> out(std::size_t(seconds * rate) * std::size_t(channels));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] =
            float(amplitude * std::sin(2 * kPi * hz * double(i / std::size_t(channels)) / rate));
    return out;
}

// The measures the check relies on, against signals whose answers are known: the standard's
// own calibration (a full-scale 997 Hz sine in one channel reads -3.01 LUFS, at 44.1 kHz as
// at 48 kHz), a line 50 dB down at 19 kHz, and a loop cut mid-wave.
int SelfCheck() {
    bool ok = true;
    auto expect = [&](const char* what, double got, double want, double within) {
        const bool good = std::abs(got - want) <= within;
        ok &= good;
        std::printf("%-48s %9.3f (want %.3f) %s\n", what, got, want, good ? "ok" : "WRONG");
    };
    for (int rate : {44100, 48000})
        expect(rate == 44100 ? "997 Hz at 0 dBFS, 44.1 kHz: LUFS"
                             : "997 Hz at 0 dBFS, 48 kHz: LUFS",
               synth::IntegratedLoudness(Sine(997, 1, rate, 5), 1, rate), -3.01, 0.02);
    expect("the same in stereo reads 3 LU louder",
           synth::IntegratedLoudness(Sine(997, 1, 48000, 5, 2), 2, 48000), 0.0, 0.03);
    expect("a click of 60 ms at -20 dBFS has a loudness",
           synth::IntegratedLoudness(Sine(997, 0.1, 48000, 0.06), 1, 48000), -23.0, 0.1);
    auto mixed = Sine(1000, 0.5, 44100, 2);
    const auto high = Sine(19000, 0.5 * std::pow(10.0, -50 / 20.0), 44100, 2);
    for (std::size_t i = 0; i < mixed.size(); ++i)
        mixed[i] += high[i];
    expect("a 19 kHz line 50 dB down: dB", synth::HighBandRelativeDb(mixed, 1, 44100, 18000), -50,
           0.5);
    // 100 whole periods of 441 Hz loop cleanly; cut at a quarter period, the join jumps.
    // Its join is one ordinary step of the wave, as large as its steepest ones.
    expect("a loop of whole periods: seam", synth::LoopSeamRatio(Sine(441, 0.5, 44100, 1), 1), 1,
           0.001);
    auto cut = Sine(441, 0.5, 44100, 1);
    cut.resize(cut.size() - 25);
    const bool clicks = synth::LoopSeamRatio(cut, 1) > 1;
    ok &= clicks;
    std::printf("%-48s %9s %s\n", "a loop cut mid-wave: seam over 1", "", clicks ? "ok" : "WRONG");
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--self-check") return SelfCheck();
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
        // Music in one channel (the browser's copy) plays on both speakers: it is measured as
        // the two equal channels it becomes, as the desktop's stereo music is.
        double lufs = 0;
        if (synth::IsMusic(name) && decoded->channels == 1) {
            std::vector<float> played(2 * decoded->samples.size());
            for (std::size_t s = 0; s < decoded->samples.size(); ++s)
                played[2 * s] = played[2 * s + 1] = decoded->samples[s];
            lufs = synth::IntegratedLoudness(played, 2, decoded->rate);
        } else {
            lufs = synth::IntegratedLoudness(decoded->samples, decoded->channels, decoded->rate);
        }
        const double high = synth::HighBandRelativeDb(decoded->samples, decoded->channels,
                                                      decoded->rate, synth::kHighBandHz);
        const double target = synth::TargetLufs(name);
        const bool loudOk = std::abs(lufs - target) <= synth::kLoudnessTolerance;
        const bool highOk = !(high > synth::kHighBandMostDb);
        const bool loops = synth::IsMusic(name);
        const double seam = loops ? synth::LoopSeamRatio(decoded->samples, decoded->channels) : 0;
        const bool seamOk = seam <= 1.001;
        ok &= loudOk && highOk && seamOk;
        const char* verdict = !loudOk ? "LOUDNESS" : !highOk ? "HIGHS" : !seamOk ? "SEAM" : "ok";
        std::printf("%-24s %8.2f %8.1f %8.2f %9.1f %6s %8s\n", name.c_str(), lufs, target,
                    synth::PeakDb(decoded->samples), high,
                    loops ? std::to_string(seam).substr(0, 4).c_str() : "-", verdict);
    }
    return ok ? 0 : 1;
}
