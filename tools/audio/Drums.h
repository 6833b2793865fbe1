#pragma once
// Drum strokes, as short notes of the sound tool's instruments. Noise is always filtered well
// under the top of hearing, so even a cymbal holds nothing near 18 kHz.
#include "tools/audio/Synth.h"

namespace synth {

inline Note Kick(double at, float volume = 0.9f) {
    Note n;
    n.start = at, n.length = 0.12, n.hz = 150, n.hzEnd = 45, n.volume = volume;
    n.wave = Wave::Sine, n.attack = 0.001, n.decay = 0.12, n.sustain = 0.0, n.release = 0.05;
    return n;
}
inline Note SnareNoise(double at, float volume = 0.35f, float pan = 0) {
    Note n;
    n.start = at, n.length = 0.05, n.volume = volume, n.wave = Wave::Noise, n.pan = pan;
    n.attack = 0.001, n.decay = 0.12, n.sustain = 0.0, n.release = 0.05, n.cutoff = 6000;
    n.highpass = 300;
    return n;
}
inline Note SnareBody(double at, float volume = 0.3f) {
    Note n;
    n.start = at, n.length = 0.06, n.hz = 220, n.hzEnd = 160, n.volume = volume;
    n.wave = Wave::Triangle, n.attack = 0.001, n.decay = 0.08, n.sustain = 0, n.release = 0.03;
    return n;
}
inline Note Hat(double at, float volume = 0.12f, double length = 0.02, float pan = 0.25f) {
    Note n;
    n.start = at, n.length = length, n.volume = volume, n.wave = Wave::Noise, n.pan = pan;
    n.attack = 0.001, n.decay = length, n.sustain = 0.0, n.release = 0.03;
    n.highpass = 6000, n.cutoff = 11000;
    return n;
}

} // namespace synth
