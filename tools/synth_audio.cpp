// Synthesises every sound of the game, the effects and the music of each road and of the menu,
// as Ogg Vorbis files (44.1 kHz; effects mono, music stereo) in assets/audio/. Everything is
// made here from oscillators, envelopes and seeded noise, so the clips are ours and the same
// source makes the same files. Each clip is normalised to its loudness target before encoding.
//
// Built by CMake beside the game (it needs libvorbis); tools/make_audio.sh builds it, writes
// the clips and records the hash of this source that the tests check:
//   tools/make_audio.sh            # or: build/release/synth_audio assets/audio
// build/release/audio_levels measures the written files (CI runs it as the test audio.levels).
#include "tools/audio/Effects.h"
#include "tools/audio/Loudness.h"
#include "tools/audio/Music.h"
#include "tools/audio/Targets.h"
#include "tools/audio/Vorbis.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using synth::Clip;

// Brings a clip to its loudness target under the ceiling: the limiter that keeps the peaks
// down takes a little loudness, so the gain is found again a few times.
void Normalise(synth::Stereo& sound, double target) {
    for (int round = 0; round < 4; ++round) {
        const double now = synth::IntegratedLoudness(sound.samples, 2, synth::kRate);
        if (!std::isfinite(now)) return;
        const float gain = float(std::pow(10.0, (target - now) / 20));
        for (float& s : sound.samples)
            s *= gain;
        synth::SoftLimit(sound, synth::kCeiling);
        if (std::abs(target - now) < 0.05) return;
    }
}

std::vector<float> Mono(const synth::Stereo& sound) {
    std::vector<float> mono(sound.Frames());
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = 0.5f * (sound.samples[2 * i] + sound.samples[2 * i + 1]);
    return mono;
}

bool Write(const std::string& folder, Clip& clip) {
    const bool music = synth::IsMusic(clip.name);
    std::vector<float> samples;
    int channels = 2;
    if (music) {
        Normalise(clip.sound, synth::TargetLufs(clip.name));
        samples = clip.sound.samples;
    } else {
        // An effect is the same on both sides: measured and kept as the one channel it is.
        channels = 1;
        synth::Stereo centred = clip.sound;
        for (int round = 0; round < 4; ++round) {
            samples = Mono(centred);
            const double now = synth::IntegratedLoudness(samples, 1, synth::kRate);
            if (!std::isfinite(now) || std::abs(now - synth::kEffectLufs) < 0.05) break;
            const float gain = float(std::pow(10.0, (synth::kEffectLufs - now) / 20));
            for (float& s : centred.samples)
                s *= gain;
            synth::SoftLimit(centred, synth::kCeiling);
        }
        samples = Mono(centred);
    }
    const std::string bytes =
        synth::EncodeVorbis(samples, channels, synth::kRate, music ? -0.1f : 0.3f);
    const std::string path = folder + "/" + clip.name + ".ogg";
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (bytes.empty() || !out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%-24s %7.2f s %s %8zu bytes\n", (clip.name + ".ogg").c_str(), clip.sound.Seconds(),
                channels == 2 ? "stereo" : "mono  ", bytes.size());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "assets/audio";
    bool ok = true;
    for (Clip& clip : synth::MakeEffects())
        ok &= Write(folder, clip);
    for (Clip& clip : synth::MakeMusic())
        ok &= Write(folder, clip);
    return ok ? 0 : 1;
}
