#pragma once
// The sound tool's instruments: band-limited oscillators (PolyBLEP), envelopes, filters and
// seeded noise, adding notes into stereo buffers. Everything the game plays is made from
// these, so every clip is ours and rebuilds the same from the same source.
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Interleaved left/right samples.
struct Stereo {
    std::vector<float> samples;
    explicit Stereo(double seconds = 0) : samples(2 * std::size_t(seconds * kRate + 0.5), 0.0f) {}
    std::size_t Frames() const { return samples.size() / 2; }
    double Seconds() const { return double(Frames()) / kRate; }
};

double MidiHz(double note);

// Deterministic noise, so regenerated clips are identical.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / float(1u << 24) * 2.0f - 1.0f;
    }
    // A whole number from 0 to n - 1.
    int Below(int n) { return int((Next() * 0.5f + 0.5f) * float(n)) % n; }

private:
    std::uint32_t state_;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise, Bell };

struct Note {
    double start = 0;    // seconds
    double length = 0.2; // seconds the key is held
    double hz = 440;
    double hzEnd = 0; // a slide to this pitch over the held time (0: none)
    float volume = 0.3f;
    Wave wave = Wave::Square;
    double duty = 0.5; // square waves
    double attack = 0.005, decay = 0.08, sustain = 0.7, release = 0.08;
    double vibrato = 0;   // depth in semitones
    double cutoff = 0;    // low-pass cut-off in Hz (0: open)
    double cutoffEnd = 0; // the cut-off it sweeps to over the held time (0: none)
    double resonance = 0; // 0 to about 0.9
    double detune = 0;    // a second voice this many cents apart (0: one voice)
    float pan = 0;        // -1 left to 1 right
    double highpass = 0;  // for noise: cut below this (0: none)
};

// Adds one note. In a loop (`wrap`), the tail past the end folds onto the beginning, so the
// loop joins without a click.
void Render(Stereo& out, const Note& note, bool wrap, Noise& noise);

// A Butterworth low-pass of an even order (12 dB an octave per two) over both channels;
// samples; in a loop the filter runs round it twice, so its end flows into its start.
void LowPass(Stereo& buffer, double hz, int order, bool loop);

// A small room (comb and all-pass network, different on each side) and a ping-pong delay,
// mixed into the buffer. In a loop the tails wrap round.
void Room(Stereo& buffer, float mix, double size, bool loop);
void PingPong(Stereo& buffer, double seconds, float feedback, float mix, bool loop);

// Soft saturation that keeps every sample under `ceiling`.
void SoftLimit(Stereo& buffer, float ceiling);

// Fades the first and last few milliseconds so a one-shot starts and ends at rest.
void Edges(Stereo& buffer);

} // namespace synth
