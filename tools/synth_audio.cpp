// Synthesises every sound of the game, the effects and the music of each road and of the menu,
// as Ogg Vorbis files (44.1 kHz; effects mono, music stereo) in assets/audio/. Everything is
// made here from oscillators, envelopes and seeded noise, so the clips are ours and the same
// source makes the same files. Each clip is normalised to its loudness target before encoding.
//
// Built by CMake beside the game (it needs libvorbis); tools/make_audio.sh builds it, writes
// the clips and records the hash of this source that the tests check:
//   tools/make_audio.sh            # or: build/release/synth_audio assets/audio
// build/release/audio_levels measures the written files (CI runs it as the test audio.levels).
//
// The browser's page downloads everything before its first frame, so it carries a smaller copy
// of the music: the same pieces in one channel at 22.05 kHz, played on both speakers as loud as
// the desktop's (scripts/web.sh makes it):
//   build/release/synth_audio --browser FOLDER
#include "tools/audio/Effects.h"
#include "tools/audio/Loudness.h"
#include "tools/audio/Music.h"
#include "tools/audio/Resample.h"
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

// The browser's copy of the music: its rate, and the lowest quality, which at one channel and
// this rate is about a third of the desktop's bytes.
constexpr int kBrowserMusicRate = 22050;

bool Save(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (bytes.empty() || !out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// One channel, which plays on both speakers: brought to the music's loudness as it sounds there
// (measured as the two equal channels it becomes), then at the browser's rate.
bool WriteBrowserMusic(const std::string& folder, Clip& clip) {
    std::vector<float> mono = Mono(clip.sound);
    for (int round = 0; round < 4; ++round) {
        std::vector<float> played(2 * mono.size());
        for (std::size_t i = 0; i < mono.size(); ++i)
            played[2 * i] = played[2 * i + 1] = mono[i];
        const double now = synth::IntegratedLoudness(played, 2, synth::kRate);
        if (!std::isfinite(now) || std::abs(now - synth::TargetLufs(clip.name)) < 0.05) break;
        const float gain = float(std::pow(10.0, (synth::TargetLufs(clip.name) - now) / 20));
        synth::Stereo both(0);
        both.samples = std::move(played);
        for (float& s : both.samples)
            s *= gain;
        synth::SoftLimit(both, synth::kCeiling);
        mono = Mono(both);
    }
    const std::vector<float> samples = synth::ResampleLoop(mono, synth::kRate, kBrowserMusicRate);
    const std::string bytes = synth::EncodeVorbis(samples, 1, kBrowserMusicRate, -0.1f);
    const std::string path = folder + "/" + clip.name + ".ogg";
    if (!Save(path, bytes)) return false;
    std::printf("%-24s %7.2f s mono %d Hz %8zu bytes\n", (clip.name + ".ogg").c_str(),
                clip.sound.Seconds(), kBrowserMusicRate, bytes.size());
    return true;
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
    if (!Save(path, bytes)) return false;
    std::printf("%-24s %7.2f s %s %8zu bytes\n", (clip.name + ".ogg").c_str(), clip.sound.Seconds(),
                channels == 2 ? "stereo" : "mono  ", bytes.size());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    bool ok = true;
    if (argc == 3 && std::string(argv[1]) == "--browser") {
        for (Clip& clip : synth::MakeMusic())
            ok &= WriteBrowserMusic(argv[2], clip);
        return ok ? 0 : 1;
    }
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "usage: synth_audio [FOLDER] | synth_audio --browser FOLDER\n");
        return 2;
    }
    const std::string folder = argc > 1 ? argv[1] : "assets/audio";
    for (Clip& clip : synth::MakeEffects())
        ok &= Write(folder, clip);
    for (Clip& clip : synth::MakeMusic())
        ok &= Write(folder, clip);
    return ok ? 0 : 1;
}
