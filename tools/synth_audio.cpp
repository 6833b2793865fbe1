// Synthesises every sound of the game, sound effects and one background loop per road
// category, as 16-bit mono 44.1 kHz WAV files in assets/audio/. Everything is made here from
// oscillators, envelopes and seeded noise, so the clips are ours and rebuild bit for bit.
//
// Build and run from the repository root (no CMake needed):
//   g++ -std=c++20 -O2 -Wall -Wextra -Werror -I. tools/synth_audio.cpp engine/audio/WavFile.cpp
//       -o synth_audio && ./synth_audio assets/audio
// Check them with `sox assets/audio/coin.wav -n stat`.
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Every time in seconds becomes a sample index through this rate, and the same value is handed to
// the WAV encoder, so pitch and duration stay right if it changes.
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

// Equal temperament anchored at note 69 = 440 Hz: 12 notes up doubles the frequency, so 81 gives
// 880 Hz. Fractional notes work too.
double MidiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Deterministic noise, so regenerated clips are identical.
class Noise {
public:
    // The seed alone fixes the whole sequence. A clip shares one generator among its notes, so
    // reordering, adding or lengthening a noise note changes the noise that later ones receive.
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float Next() {
        // Unsigned arithmetic wraps modulo 2^32 by definition, which keeps this step identical on
        // every platform.
        state_ = state_ * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, so the bottom 8 are dropped. The
        // remaining 24 fit a float exactly and map to -1 up to just below 1.
        return float(state_ >> 8) / float(1u << 24) * 2.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// The scoped enum lets `Wave::Noise` exist beside the class `Noise` without a clash.
enum class Wave { Sine, Triangle, Square, Saw, Noise, Bell };

// The defaults make a playable note, so the recipes below set only what differs. A note sounds for
// `length` plus `release`, which matters when sizing a one-shot's buffer.
struct Note {
    double start = 0;    // seconds
    double length = 0.2; // seconds the key is held
    double hz = 440;
    double hzEnd = 0; // a slide to this pitch over the held time (0: none)
    float volume = 0.3f;
    Wave wave = Wave::Square;
    double duty = 0.5; // square waves
    // Attack, decay and release are durations in seconds, while sustain is a level relative to the
    // peak of 1.
    double attack = 0.005, decay = 0.08, sustain = 0.7, release = 0.08;
    double vibrato = 0; // depth in semitones
    double lowpass = 0; // one-pole cut-off in Hz (0: none)
};

// Gives the gain at `t` seconds into the note. The order of tests matters: attack and decay are
// checked before the held time, so a decay longer than `length` carries on after the key is let
// go. Release starts from the sustain level, so with sustain 0 a drum is silent once its decay
// ends.
double Envelope(const Note& n, double t) {
    if (t < n.attack) return t / n.attack;
    // Falls in a straight line from 1 to the sustain level. With the default attack 0.005, decay
    // 0.08 and sustain 0.7, t = 0.045 is halfway down and gives 0.85.
    if (t < n.attack + n.decay) return 1.0 - (1.0 - n.sustain) * (t - n.attack) / n.decay;
    if (t < n.length) return n.sustain;
    double r = (t - n.length) / n.release;
    return r >= 1 ? 0 : n.sustain * (1 - r);
}

// Adds one note into the buffer. In a loop (`wrap`), the tail that runs past the end is
// folded onto the beginning, so the loop joins without a click.
void Render(Buffer& out, const Note& n, bool wrap, Noise& noise) {
    const std::size_t total = out.size();
    const double seconds = n.length + n.release;
    const std::size_t count = std::size_t(seconds * kRate);
    // The start must not be negative, since it is converted to an unsigned index.
    const std::size_t first = std::size_t(n.start * kRate);
    // Phase is counted in cycles and accumulated sample by sample, so a slide or vibrato bends the
    // pitch without a jump in the waveform. Both variables start afresh for each note.
    double phase = 0, filtered = 0;
    // Smoothing factor of the one-pole filter. A cut-off of 900 Hz gives about 0.12, so the output
    // moves 12% of the way to the input per sample; 1.0 lets the wave through unchanged.
    double alpha = n.lowpass > 0 ? 1.0 - std::exp(-2 * kPi * n.lowpass / kRate) : 1.0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = double(i) / kRate;
        double hz = n.hz;
        // The slide is geometric, covering equal musical intervals in equal times: from 150 to 45
        // Hz the midpoint is about 82 Hz, not 97.5. The clamp holds the end pitch during the
        // release. `length` must be above zero here.
        if (n.hzEnd > 0) hz = n.hz * std::pow(n.hzEnd / n.hz, std::min(1.0, t / n.length));
        // Swings the pitch 5.5 times a second by up to `vibrato` semitones either way.
        if (n.vibrato > 0) hz *= std::pow(2.0, n.vibrato * std::sin(2 * kPi * 5.5 * t) / 12.0);
        phase += hz / kRate;
        // Keeps only the fraction of a cycle, in the range 0 to 1, which the triangle, square and
        // saw formulas rely on.
        phase -= std::floor(phase);
        double v = 0;
        switch (n.wave) {
        case Wave::Sine:
            v = std::sin(2 * kPi * phase);
            break;
        case Wave::Triangle:
            // Runs from 1 at phase 0 down to -1 at mid-cycle and back. The wave therefore begins
            // at its peak, and the attack ramp is what brings it in from silence.
            v = 4 * std::abs(phase - 0.5) - 1;
            break;
        case Wave::Square:
            v = phase < n.duty ? 0.8 : -0.8;
            break;
        case Wave::Saw:
            v = 2 * phase - 1;
            break;
        case Wave::Noise:
            // Noise ignores the pitch and takes one value from the shared generator per sample.
            v = noise.Next();
            break;
        case Wave::Bell:
            // A struck bar: the fundamental plus an inharmonic partial that dies away faster.
            v = std::sin(2 * kPi * phase) +
                0.45 * std::exp(-t * 9) * std::sin(2 * kPi * phase * 2.76) +
                0.2 * std::exp(-t * 14) * std::sin(2 * kPi * phase * 5.4);
            // The three partials could add up to 1.65 at the strike; scaling brings that bound
            // down to about 1.16.
            v *= 0.7;
            break;
        }
        filtered += alpha * (v - filtered);
        // The envelope comes after the filter, so the filter's lag cannot smear the note's attack
        // or release.
        float sample = float(filtered * Envelope(n, t) * n.volume);
        std::size_t at = first + i;
        // Without wrapping, all later samples would also fall past the end, so rendering stops.
        // With it, the modulo also copes with a note that starts beyond the end or is longer than
        // the loop.
        if (at >= total) {
            if (!wrap) break;
            at %= total;
        }
        // Notes are summed and may exceed 1 here; `Master` brings the mix back into range
        // afterwards.
        out[at] += sample;
    }
}

// Drums, as short notes.
Note Kick(double at, float volume = 0.9f) {
    Note n;
    // The pitch drop from 150 to 45 Hz makes the thump. With sustain 0 the level reaches zero at
    // 0.121 s, within the 0.17 s rendered.
    n.start = at, n.length = 0.12, n.hz = 150, n.hzEnd = 45, n.volume = volume;
    n.wave = Wave::Sine, n.attack = 0.001, n.decay = 0.12, n.sustain = 0.0, n.release = 0.05;
    return n;
}
// The rattle of a snare. The loops that use it pair it with `SnareBody` at the same instant for
// the pitched part.
Note SnareNoise(double at, float volume = 0.35f) {
    Note n;
    n.start = at, n.length = 0.05, n.volume = volume, n.wave = Wave::Noise;
    n.attack = 0.001, n.decay = 0.12, n.sustain = 0.0, n.release = 0.05, n.lowpass = 6000;
    return n;
}
Note SnareBody(double at, float volume = 0.3f) {
    Note n;
    n.start = at, n.length = 0.06, n.hz = 220, n.hzEnd = 160, n.volume = volume;
    n.wave = Wave::Triangle, n.attack = 0.001, n.decay = 0.08, n.sustain = 0, n.release = 0.03;
    return n;
}
// `length` sets both the held time and the decay, so it alone decides between a tight tick (0.02)
// and a long cymbal wash (0.6 in `Victory`). Having no low-pass keeps it brighter than the snare.
Note Hat(double at, float volume = 0.12f, double length = 0.02) {
    Note n;
    n.start = at, n.length = length, n.volume = volume, n.wave = Wave::Noise;
    n.attack = 0.001, n.decay = length, n.sustain = 0.0, n.release = 0.03;
    return n;
}

// Soft saturation and a peak of about -1 dBFS.
void Master(Buffer& b, float peak = 0.89f) {
    float top = 0;
    for (float& s : b) {
        // The curve bends loud passages more than quiet ones: 0.5 becomes about 0.54, while 1.5
        // becomes about 0.95. The peak is measured after this, so the final scaling hits it.
        s = std::tanh(s * 1.2f);
        top = std::max(top, std::abs(s));
    }
    // A silent buffer has no peak to scale by and is left alone, avoiding a division by zero.
    if (top > 0)
        for (float& s : b)
            s *= peak / top;
}

// Fades the first and last few milliseconds of a one-shot so it starts and ends at rest.
void Edges(Buffer& b) {
    // Normally 110 samples, about 2.5 ms. The cap at a quarter of the buffer stops the two fades
    // from overlapping in a very short clip.
    const std::size_t fade = std::min<std::size_t>(b.size() / 4, kRate / 400);
    for (std::size_t i = 0; i < fade; ++i) {
        // The gain starts at 0, so the very first and last samples become exactly zero.
        float g = float(i) / float(fade);
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
}

// Mixes the notes into a buffer of fixed length; whatever runs past `seconds` is cut. Fading
// follows mastering because it can only lower samples, so the peak is not exceeded.
Buffer OneShot(double seconds, const std::vector<Note>& notes, std::uint32_t seed) {
    Buffer b(std::size_t(seconds * kRate), 0.0f);
    Noise noise(seed);
    for (auto& n : notes)
        Render(b, n, false, noise);
    Master(b);
    Edges(b);
    return b;
}

Buffer Jump() {
    Note up;
    up.length = 0.16, up.hz = 330, up.hzEnd = 880, up.volume = 0.5f, up.wave = Wave::Square;
    up.duty = 0.25, up.attack = 0.003, up.decay = 0.1, up.sustain = 0.5, up.release = 0.07;
    up.lowpass = 5000;
    // Copied after `up` is complete, so it shares the timing, envelope and filter and slides in
    // parallel one octave higher.
    Note sparkle = up;
    sparkle.hz = 660, sparkle.hzEnd = 1760, sparkle.volume = 0.15f, sparkle.wave = Wave::Triangle;
    return OneShot(0.26, {up, sparkle}, 1);
}

// Two quick notes, the second five semitones higher. The first ends at 0.07 s, just after the
// second begins at 0.065 s, so no gap is heard; the shimmer joins the second note an octave above
// it.
Buffer Coin() {
    Note a;
    a.length = 0.06, a.hz = MidiHz(83), a.volume = 0.4f, a.wave = Wave::Square, a.duty = 0.5;
    a.attack = 0.002, a.decay = 0.04, a.sustain = 0.8, a.release = 0.01, a.lowpass = 7000;
    Note b = a;
    b.start = 0.065, b.length = 0.1, b.hz = MidiHz(88), b.decay = 0.3, b.sustain = 0.3;
    b.release = 0.22;
    Note shimmer;
    shimmer.start = 0.065, shimmer.length = 0.05, shimmer.hz = MidiHz(100), shimmer.volume = 0.12f;
    shimmer.wave = Wave::Bell, shimmer.decay = 0.2, shimmer.sustain = 0.2, shimmer.release = 0.2;
    return OneShot(0.42, {a, b, shimmer}, 2);
}

// A long downward slide with a kick and a noise burst at its start. The slide lasts 0.75 s plus
// 0.2 s of release, which fits the 1.0 s buffer.
Buffer Death() {
    Note fall;
    fall.length = 0.75, fall.hz = 620, fall.hzEnd = 70, fall.volume = 0.45f,
    fall.wave = Wave::Square;
    fall.duty = 0.35, fall.attack = 0.005, fall.decay = 0.2, fall.sustain = 0.8, fall.release = 0.2;
    fall.vibrato = 0.8, fall.lowpass = 3000;
    Note thump = Kick(0.0, 0.8f);
    Note crash = SnareNoise(0.0, 0.4f);
    crash.decay = 0.3;
    return OneShot(1.0, {fall, thump, crash}, 3);
}

Buffer Victory() {
    std::vector<Note> notes;
    const double step = 0.12;
    const int run[] = {72, 76, 79, 84, 79, 84, 88};
    for (int i = 0; i < 7; ++i) {
        Note n;
        // Each note is held for 90% of its step, which keeps the repeated run articulate.
        n.start = i * step, n.length = step * 0.9, n.hz = MidiHz(run[i]), n.volume = 0.3f;
        n.wave = Wave::Square, n.duty = 0.25, n.decay = 0.05, n.sustain = 0.6, n.release = 0.05;
        n.lowpass = 6000;
        notes.push_back(n);
    }
    // The held final chord, with a little vibrato, and a drum roll into it.
    for (int note : {72, 76, 79, 84}) {
        Note n;
        // The chord enters after the seven-step run, at 0.84 s, and its release ends at 2.34 s,
        // just inside the 2.4 s clip.
        n.start = 7 * step, n.length = 1.0, n.hz = MidiHz(note), n.volume = 0.2f;
        // Only the top note uses the square wave, so it stands out as the end of the melody.
        n.wave = note == 84 ? Wave::Square : Wave::Triangle, n.duty = 0.3, n.attack = 0.01;
        n.decay = 0.3, n.sustain = 0.7, n.release = 0.5, n.vibrato = 0.15, n.lowpass = 5000;
        notes.push_back(n);
    }
    // Six hits from 0.24 s to 0.74 s swell from 0.12 to 0.27 in volume; the last one has finished
    // by the time the chord lands at 0.84 s.
    for (int i = 0; i < 6; ++i)
        notes.push_back(SnareNoise(0.24 + i * 0.1, 0.12f + 0.03f * i));
    notes.push_back(Kick(7 * step));
    notes.push_back(Hat(7 * step, 0.25f, 0.6));
    return OneShot(2.4, notes, 4);
}

Buffer Click() {
    Note tick;
    tick.length = 0.012, tick.hz = 1500, tick.hzEnd = 900, tick.volume = 0.5f,
    tick.wave = Wave::Sine;
    tick.attack = 0.001, tick.decay = 0.02, tick.sustain = 0.2, tick.release = 0.02;
    Note body = tick;
    body.hz = 600, body.hzEnd = 400, body.volume = 0.3f, body.wave = Wave::Triangle;
    return OneShot(0.06, {tick, body, Hat(0, 0.1f, 0.005)}, 5);
}

// A loop: bars of beats at a tempo, its notes written by `compose`.
struct Loop {
    double bpm;
    int bars;
    int beatsPerBar = 4;
    double Beat() const { return 60.0 / bpm; }
    // At 120 bpm, six bars of four beats last 0.5 * 4 * 6 = 12 seconds.
    double Seconds() const { return Beat() * beatsPerBar * bars; }
};

// `compose` only lists notes; rendering follows here with wrapping on, so releases and echoes at
// the end sound over the beginning. `Edges` is deliberately not applied, because fading both ends
// would leave a dip at each repeat.
Buffer RenderLoop(const Loop& loop, const std::function<void(std::vector<Note>&)>& compose,
                  std::uint32_t seed) {
    std::vector<Note> notes;
    compose(notes);
    // Rounds to the nearest sample, since a tempo need not give a whole number: six bars at 124
    // bpm come to about 512129.03 samples.
    Buffer b(std::size_t(std::llround(loop.Seconds() * kRate)), 0.0f);
    Noise noise(seed);
    for (auto& n : notes)
        Render(b, n, true, noise);
    Master(b, 0.8f);
    return b;
}

// Fills in the basics and leaves envelope, duty, vibrato and filter at the `Note` defaults for the
// caller to adjust.
Note Voice(double start, double length, int midi, float volume, Wave wave) {
    Note n;
    n.start = start, n.length = length, n.hz = MidiHz(midi), n.volume = volume, n.wave = wave;
    return n;
}

// Grass: a bright major tune at a jog, bouncy bass, a straight beat.
Buffer MusicGrass() {
    Loop loop{120, 6};
    const double b = loop.Beat(), e = b / 2;
    return RenderLoop(
        loop,
        [&](std::vector<Note>& notes) {
            // One row per bar and one column per eighth note, as MIDI numbers; 0 marks a slot
            // where no note starts.
            const int melody[6][8] = {
                {76, 79, 84, 79, 76, 79, 81, 79}, {74, 79, 83, 79, 74, 79, 81, 83},
                {84, 83, 81, 76, 81, 83, 84, 88}, {81, 79, 77, 72, 77, 79, 81, 84},
                {79, 76, 72, 76, 79, 84, 88, 86}, {86, 83, 79, 83, 86, 0, 83, 0}};
            const int roots[6] = {48, 43, 45, 41, 48, 43};
            for (int bar = 0; bar < 6; ++bar) {
                double t0 = bar * 4 * b;
                for (int i = 0; i < 8; ++i) {
                    if (!melody[bar][i]) continue;
                    // A note followed by 0 in the same bar is held across the empty slot: 0.45 s
                    // instead of 0.2 s at this tempo. The bounds check comes first because the
                    // last column has no neighbour.
                    double len = (i + 1 < 8 && !melody[bar][i + 1]) ? e * 1.8 : e * 0.8;
                    Note n = Voice(t0 + i * e, len, melody[bar][i], 0.16f, Wave::Square);
                    n.duty = 0.25, n.decay = 0.06, n.sustain = 0.55, n.release = 0.06,
                    n.lowpass = 4500;
                    notes.push_back(n);
                }
                for (int beat = 0; beat < 4; ++beat) {
                    // The bass alternates between the root and its octave: 48, 60, 48, 60 in the
                    // first bar.
                    int note = roots[bar] + (beat % 2 ? 12 : 0);
                    Note bass = Voice(t0 + beat * b, b * 0.7, note, 0.32f, Wave::Triangle);
                    bass.decay = 0.1, bass.sustain = 0.6, bass.release = 0.05;
                    notes.push_back(bass);
                    // An off-beat chord stab on the third and fifth above.
                    for (int interval : {16, 19}) {
                        int third = (bar == 2) ? interval - 1 : interval; // the minor bar
                        Note stab =
                            Voice(t0 + beat * b + e, e * 0.5, roots[bar] + third, 0.06f, Wave::Saw);
                        stab.lowpass = 2500, stab.release = 0.04;
                        notes.push_back(stab);
                    }
                }
                notes.push_back(Kick(t0));
                notes.push_back(Kick(t0 + 2 * b));
                // Beats count from zero, so these are the second and fourth, between the kicks on
                // the first and third.
                for (double s : {1.0, 3.0}) {
                    notes.push_back(SnareNoise(t0 + s * b));
                    notes.push_back(SnareBody(t0 + s * b));
                }
                for (int h = 0; h < 8; ++h)
                    notes.push_back(Hat(t0 + h * e, h % 2 ? 0.06f : 0.1f));
            }
        },
        11);
}

// Desert: a snaking melody on a plucked string over a drone, with a hand-drum rhythm.
Buffer MusicDesert() {
    Loop loop{96, 5};
    const double b = loop.Beat(), e = b / 2;
    return RenderLoop(
        loop,
        [&](std::vector<Note>& notes) {
            // E, F, G sharp, A, B, C, D: the bright second and the augmented step give the mood.
            const int melody[5][8] = {{64, 65, 68, 69, 71, 0, 69, 68},
                                      {69, 71, 72, 71, 69, 68, 65, 64},
                                      {71, 72, 74, 76, 74, 72, 71, 69},
                                      {68, 69, 71, 69, 68, 65, 64, 0},
                                      {76, 0, 77, 76, 74, 72, 71, 68}};
            for (int bar = 0; bar < 5; ++bar) {
                double t0 = bar * 4 * b;
                for (int i = 0; i < 8; ++i) {
                    if (!melody[bar][i]) continue;
                    Note pluck = Voice(t0 + i * e, e * 0.6, melody[bar][i], 0.3f, Wave::Saw);
                    pluck.attack = 0.002, pluck.decay = 0.25, pluck.sustain = 0.15,
                    pluck.release = 0.12;
                    pluck.lowpass = 2200;
                    notes.push_back(pluck);
                    // A quick grace note a step above on every other phrase start.
                    if (i == 0 && bar % 2 == 0) {
                        // Sounds 50 ms before the following bar. Adding a full bar keeps the start
                        // positive even in bar 0; in the last bar it begins at 12.45 s of 12.5 s,
                        // and its tail wraps to the loop's start.
                        Note grace =
                            Voice(t0 - 0.05 + 4 * b, 0.04, melody[bar][i] + 1, 0.12f, Wave::Saw);
                        grace.lowpass = 2200, grace.release = 0.03;
                        notes.push_back(grace);
                    }
                }
                // Drone on E and B, struck once per bar and left ringing.
                for (int note : {40, 47}) {
                    // Held for 2.375 s with 0.3 s of release, it outlasts the 2.5 s bar and
                    // overlaps the next strike, so the drone never breaks, even across the loop
                    // point.
                    Note drone = Voice(t0, 4 * b * 0.95, note, 0.14f, Wave::Saw);
                    drone.attack = 0.05, drone.decay = 0.5, drone.sustain = 0.6,
                    drone.release = 0.3;
                    drone.lowpass = 600;
                    notes.push_back(drone);
                }
                // Doum (low) and tek (high) strokes: D T . T D . T .
                const char* rhythm = "DT.TD.T.";
                // One character per eighth note; a dot matches neither branch and leaves a rest.
                for (int i = 0; i < 8; ++i) {
                    double at = t0 + i * e;
                    if (rhythm[i] == 'D') {
                        Note doum = Kick(at, 0.7f);
                        doum.hz = 110, doum.hzEnd = 70, doum.decay = 0.2;
                        notes.push_back(doum);
                    } else if (rhythm[i] == 'T') {
                        Note tek = Voice(at, 0.02, 86, 0.14f, Wave::Triangle);
                        tek.attack = 0.001, tek.decay = 0.04, tek.sustain = 0, tek.release = 0.02;
                        notes.push_back(tek);
                        notes.push_back(Hat(at, 0.1f, 0.03));
                    }
                }
                // Falls halfway through the last eighth note, as a light pickup into the next bar.
                notes.push_back(Hat(t0 + 7.5 * e, 0.05f));
            }
        },
        12);
}

// Iced: slow and airy; bells over a soft pad, a light shaker.
Buffer MusicIced() {
    Loop loop{80, 4};
    const double b = loop.Beat(), e = b / 2;
    return RenderLoop(
        loop,
        [&](std::vector<Note>& notes) {
            // Both times are in beats counted from the start of the loop, not of the bar, so the
            // tune spans beats 0 to 16.
            struct Step {
                double beat, length;
                int note;
            };
            const std::vector<Step> tune = {
                {0, 1, 76},  {1, 0.5, 72}, {1.5, 0.5, 74}, {2, 1, 76}, {3, 1, 81},   {4, 1, 79},
                {5, 1, 77},  {6, 1, 76},   {7, 1, 72},     {8, 1, 74}, {9, 0.5, 76}, {9.5, 0.5, 79},
                {10, 2, 84}, {12, 1, 83},  {13, 1, 79},    {14, 2, 74}};
            for (auto& s : tune) {
                Note bell = Voice(s.beat * b, s.length * b * 0.5, s.note, 0.26f, Wave::Bell);
                bell.attack = 0.002, bell.decay = 0.6, bell.sustain = 0.25, bell.release = 0.9;
                notes.push_back(bell);
                Note echo = bell;
                // A quieter repeat one and a half beats later. For the last note this starts at
                // 11.625 s of the 12 s loop, so most of it folds onto the beginning.
                echo.start += 3 * e, echo.volume = 0.08f;
                notes.push_back(echo);
            }
            const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}};
            const int bass[4] = {45, 41, 48, 43};
            for (int bar = 0; bar < 4; ++bar) {
                double t0 = bar * 4 * b;
                for (int note : chords[bar]) {
                    // Held for 2.7 s and released over 0.6 s, each chord fades out beneath the
                    // slow attack of the next one.
                    Note pad = Voice(t0, 4 * b * 0.9, note, 0.07f, Wave::Triangle);
                    pad.attack = 0.5, pad.decay = 0.5, pad.sustain = 0.8, pad.release = 0.6;
                    pad.vibrato = 0.05;
                    notes.push_back(pad);
                }
                Note low = Voice(t0, 4 * b * 0.8, bass[bar], 0.25f, Wave::Sine);
                low.attack = 0.05, low.decay = 0.6, low.sustain = 0.5, low.release = 0.5;
                notes.push_back(low);
                notes.push_back(Kick(t0, 0.45f));
                notes.push_back(Kick(t0 + 2.5 * b, 0.3f));
                for (int h = 0; h < 8; ++h) {
                    Note shaker = Hat(t0 + h * e, h % 2 ? 0.05f : 0.035f, 0.05);
                    // A slower attack than the plain hat softens the onset into a shake.
                    shaker.attack = 0.02;
                    notes.push_back(shaker);
                }
            }
        },
        13);
}

// Asphalt: city night drive; a syncopated square bass, four on the floor, brassy stabs.
Buffer MusicAsphalt() {
    Loop loop{124, 6};
    const double b = loop.Beat(), s16 = b / 4;
    return RenderLoop(
        loop,
        [&](std::vector<Note>& notes) {
            const int roots[6] = {40, 40, 36, 38, 40, 38};
            // Read in parallel with `bassOffsets`: sixteenth-note positions in the bar, and
            // semitones above that bar's root. Entry 2 plays the octave on step 6. The two arrays
            // and the loop bound of 7 must change together.
            const int bassSteps[] = {0, 3, 6, 8, 10, 11, 14};
            const int bassOffsets[] = {0, 0, 12, 0, 7, 10, 12};
            for (int bar = 0; bar < 6; ++bar) {
                double t0 = bar * 4 * b;
                for (int i = 0; i < 7; ++i) {
                    Note bass = Voice(t0 + bassSteps[i] * s16, s16 * 1.6,
                                      roots[bar] + bassOffsets[i], 0.3f, Wave::Square);
                    bass.duty = 0.4, bass.decay = 0.08, bass.sustain = 0.5, bass.release = 0.04;
                    bass.lowpass = 900;
                    notes.push_back(bass);
                }
                for (int beat = 0; beat < 4; ++beat)
                    notes.push_back(Kick(t0 + beat * b, 0.85f));
                for (double at : {1.0, 3.0}) {
                    notes.push_back(SnareNoise(t0 + at * b, 0.4f));
                    notes.push_back(SnareBody(t0 + at * b, 0.25f));
                }
                // Sixteenth notes, with the accent on the one halfway between beats.
                for (int h = 0; h < 16; ++h)
                    notes.push_back(Hat(t0 + h * s16, h % 4 == 2 ? 0.12f : 0.05f, 0.015));
            }
            // The riff, in E minor pentatonic, over two bars, played three times with a
            // different ending the last time.
            struct Step {
                double beat, length;
                int note;
            };
            const std::vector<Step> riff = {{0, 0.5, 71},     {0.5, 0.5, 74}, {1, 1, 76},
                                            {2.5, 0.5, 74},   {3, 0.5, 71},   {3.5, 0.5, 69},
                                            {4, 1, 67},       {5, 0.5, 69},   {5.5, 1.5, 71},
                                            {7.25, 0.25, 74}, {7.5, 0.5, 76}};
            // Three passes of eight beats fill the loop's six bars exactly. Changing the number of
            // bars means changing this count too, or the riff stops early or wraps over itself.
            for (int rep = 0; rep < 3; ++rep) {
                double t0 = rep * 8 * b;
                for (auto& st : riff) {
                    int note = st.note;
                    // Affects the two notes at beats 7.25 and 7.5, which drop from 74 and 76 to 72
                    // and 74.
                    if (rep == 2 && st.beat >= 7) note -= 2;
                    Note lead =
                        Voice(t0 + st.beat * b, st.length * b * 0.85, note, 0.14f, Wave::Saw);
                    lead.attack = 0.01, lead.decay = 0.1, lead.sustain = 0.6, lead.release = 0.08;
                    lead.lowpass = 3000, lead.vibrato = 0.1;
                    notes.push_back(lead);
                    Note octave = lead;
                    // Halving the frequency puts this voice an octave below the lead, while
                    // timing, filter and vibrato stay shared.
                    octave.hz /= 2, octave.volume = 0.07f, octave.wave = Wave::Square,
                                    octave.duty = 0.3;
                    notes.push_back(octave);
                }
            }
        },
        14);
}

// Encodes and writes one mono clip. The folder must already exist, because opening a file stream
// does not create directories.
bool Write(const std::string& folder, const std::string& name, const Buffer& samples) {
    std::string path = folder + "/" + name;
    std::ofstream out(path, std::ios::binary);
    std::string bytes = engine::EncodeWav(samples, kRate, 1, 16);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // A failed open leaves the stream in a failed state and the write does nothing, so this one
    // test covers both cases.
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%-18s %6.2f s %8zu bytes\n", name.c_str(), double(samples.size()) / kRate,
                bytes.size());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : "assets/audio";
    bool ok = true;
    // `&=` does not short-circuit, so one failed file does not stop the others from being written,
    // yet the exit code still reports it.
    ok &= Write(folder, "jump.wav", Jump());
    ok &= Write(folder, "coin.wav", Coin());
    ok &= Write(folder, "death.wav", Death());
    ok &= Write(folder, "victory.wav", Victory());
    ok &= Write(folder, "click.wav", Click());
    ok &= Write(folder, "music_grass.wav", MusicGrass());
    ok &= Write(folder, "music_desert.wav", MusicDesert());
    ok &= Write(folder, "music_iced.wav", MusicIced());
    ok &= Write(folder, "music_asphalt.wav", MusicAsphalt());
    return ok ? 0 : 1;
}
