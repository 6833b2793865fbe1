/*
 * Builds sound in two stages: notes are summed into an interleaved stereo buffer, then effects
 * rework that buffer in place. Render takes each sample of a note through oscillator, optional
 * high-pass, optional swept low-pass, envelope and panning, and adds it to what is there, so notes
 * overlap freely. The effects act on whatever the buffer holds when they run, so notes have to be
 * in before them. LowPass, Room and PingPong carry filter or delay state from frame to frame and
 * go through OverFrames, which can settle that state for a loop. SoftLimit and Edges need no such
 * memory.
 */
#include "tools/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace synth {
namespace {

double Frac(double x) {
    return x - std::floor(x);
}

// The correction that takes the corner off a jump of 2 at phase 0, spread over a sample
// either side (a polynomial band-limited step): the naive wave's harmonics above half the
// sample rate no longer fold back as harsh, unrelated tones.
double PolyBlep(double t, double dt) {
    // At phase 0 this gives -1 and one sample later 0; the branch below climbs from 0 to 1 just
    // before the wrap. A saw subtracts it, so both sides of its jump meet at 0 instead of leaping
    // from 1 to -1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// The highest partial an instrument may have: well under the top of hearing and of what the
// compressed files keep, so nothing is left to alias.
constexpr double kHighestPartial = 16000;

// One voice's running state. Phase is accumulated rather than computed from time, so a changing
// pitch bends the wave without a jump.
struct Oscillator {
    double phase = 0;
    double triangle = -1; // the integrated square

    double Next(const Note& n, double hz, double t, Noise& noise) {
        // Capped at half a cycle per sample so that the two correction zones in PolyBlep, below dt
        // and above 1 - dt, never overlap.
        const double dt = std::min(hz / kRate, 0.5);
        const double p = phase;
        phase = Frac(phase + dt);
        switch (n.wave) {
        case Wave::Sine:
            return hz < kHighestPartial ? std::sin(2 * kPi * p) : 0.0;
        case Wave::Saw:
            return 2 * p - 1 - PolyBlep(p, dt);
        case Wave::Square: {
            // The rising edge lies at phase 0 and the falling one at n.duty. Adding 1 - n.duty
            // moves the falling edge to phase 0 for its own correction: with a duty of 0.25, p =
            // 0.25 becomes 0.
            double v =
                (p < n.duty ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(Frac(p + 1 - n.duty), dt);
            return 0.8 * v;
        }
        case Wave::Triangle: {
            // A band-limited square, integrated: its corners are as smooth as its steps, and
            // a slow leak keeps it centred.
            double square = (p < 0.5 ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(Frac(p + 0.5), dt);
            // Half a cycle lasts 0.5 / dt samples, so steps of 4 * dt add up to 2, just the climb
            // from the starting -1 to 1 at any pitch.
            triangle = triangle * 0.9995 + 4 * dt * square;
            return triangle;
        }
        case Wave::Noise:
            return noise.Next();
        case Wave::Bell: {
            // A struck bar: the fundamental plus inharmonic partials that die away faster.
            double v = std::sin(2 * kPi * p);
            if (hz * 2.76 < kHighestPartial)
                v += 0.45 * std::exp(-t * 9) * std::sin(2 * kPi * Frac(p * 2.76));
            if (hz * 5.4 < kHighestPartial)
                v += 0.2 * std::exp(-t * 14) * std::sin(2 * kPi * Frac(p * 5.4));
            return 0.7 * v;
        }
        }
        return 0;
    }
};

// A state-variable low-pass (topology-preserving transform): stable while its cut-off moves.
struct SweptLowPass {
    double ic1 = 0, ic2 = 0, g = 0, k = 2, a1 = 0, a2 = 0, a3 = 0;
    // Changes only the coefficients and leaves ic1 and ic2 alone, so the cut-off can move
    // mid-note. It must run before the first Next, since the zero coefficients would give silence.
    void Tune(double hz, double resonance) {
        // The tangent runs off to infinity at half the sample rate, hence the cap below it.
        g = std::tan(kPi * std::min(hz, 0.45 * kRate) / kRate);
        // Damping goes from 2 with no resonance to 0.1 at the 0.95 limit; it never reaches 0,
        // where the filter would ring without end.
        k = 2 - 2 * std::clamp(resonance, 0.0, 0.95);
        a1 = 1 / (1 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    double Next(double v0) {
        const double v3 = v0 - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        return v2;
    }
};

double Envelope(const Note& n, double t) {
    // An attack of 0 never gets here, as t starts at 0, so there is no division by zero; the decay
    // line is guarded the same way.
    if (t < n.attack) return t / n.attack;
    if (t < n.attack + n.decay) return 1.0 - (1.0 - n.sustain) * (t - n.attack) / n.decay;
    if (t < n.length) return n.sustain;
    const double r = (t - n.length) / n.release;
    const double held =
        n.length < n.attack + n.decay
            ? (n.length < n.attack ? n.length / n.attack
                                   : 1.0 - (1.0 - n.sustain) * (n.length - n.attack) / n.decay)
            : n.sustain;
    return r >= 1 ? 0 : held * (1 - r);
}

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
    static Biquad LowPass(double hz, double q) {
        const double w = 2 * kPi * hz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
        const double a0 = 1 + alpha;
        Biquad f;
        // Everything is divided by a0 so that Next need not be. The gain at zero frequency comes
        // out as exactly 1.
        f.b0 = (1 - c) / 2 / a0, f.b1 = (1 - c) / a0, f.b2 = f.b0;
        f.a1 = -2 * c / a0, f.a2 = (1 - alpha) / a0;
        return f;
    }
    double Next(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// Runs `step(frame)` over every frame; in a loop twice, so filters and echoes start the kept
// pass in the state the end of the loop leaves them.
template <typename Step> void OverFrames(Stereo& buffer, bool loop, Step step) {
    const std::size_t frames = buffer.Frames();
    if (loop) {
        std::vector<float> keep = buffer.samples;
        for (std::size_t i = 0; i < frames; ++i)
            step(i);
        // The first pass is only for the state that step keeps outside itself. Its output is
        // thrown away, or the second pass would apply the effect on top of the effect.
        buffer.samples = keep;
    }
    for (std::size_t i = 0; i < frames; ++i)
        step(i);
}

} // namespace

double MidiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void Render(Stereo& out, const Note& n, bool wrap, Noise& noise) {
    const std::size_t total = out.Frames();
    if (total == 0) return;
    // The release comes after the held length, so a note sounds longer than n.length. The start
    // must not be negative, because it becomes an unsigned frame index.
    const std::size_t count = std::size_t((n.length + n.release) * kRate);
    const std::size_t first = std::size_t(std::llround(n.start * kRate));
    const int voices = n.detune != 0 ? 2 : 1;
    // Detune is in hundredths of a semitone: 12 gives a ratio of about 1.007.
    const double spread = std::pow(2.0, n.detune / 1200.0);
    std::array<Oscillator, 2> osc;
    osc[1].phase = 0.37; // the second voice out of step with the first
    SweptLowPass filter;
    double highState = 0, lastIn = 0;
    const double highAlpha = n.highpass > 0 ? 1.0 / (1.0 + 2 * kPi * n.highpass / kRate) : 0;
    // Equal-power panning.
    const double angle = (std::clamp(double(n.pan), -1.0, 1.0) + 1) * kPi / 4;
    // The factor of root two makes a centred note pass at gain 1 on both sides; hard left gives
    // about 1.41 and 0.
    const float left = float(std::cos(angle) * std::sqrt(2.0)),
                right = float(std::sin(angle) * std::sqrt(2.0));
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        double hz = n.hz;
        // The glide moves by equal ratios and holds hzEnd through the release. From 170 to 40 Hz
        // it passes about 82 Hz halfway, not 105.
        if (n.hzEnd > 0) hz = n.hz * std::pow(n.hzEnd / n.hz, std::min(1.0, t / n.length));
        if (n.vibrato > 0) hz *= std::pow(2.0, n.vibrato * std::sin(2 * kPi * 5.5 * t) / 12.0);
        double v = osc[0].Next(n, hz, t, noise);
        if (voices == 2) v = 0.6 * (v + osc[1].Next(n, hz * spread, t, noise));
        if (n.highpass > 0) {
            // Only changes in the input feed the state, so a constant offset dies away.
            highState = highAlpha * (highState + v - lastIn);
            lastIn = v;
            v = highState;
        }
        if (n.cutoff > 0) {
            // Retuning every 16 samples saves the tangent and powers on the rest; sample 0 is
            // included, so the filter is tuned before use.
            if (i % 16 == 0) {
                double hzCut = n.cutoff;
                if (n.cutoffEnd > 0)
                    hzCut = n.cutoff * std::pow(n.cutoffEnd / n.cutoff,
                                                std::min(1.0, t / std::max(n.length, 1e-3)));
                filter.Tune(hzCut, n.resonance);
            }
            v = filter.Next(v);
        }
        const float sample = float(v * Envelope(n, t) * n.volume);
        std::size_t at = first + i;
        if (at >= total) {
            if (!wrap) break;
            // A tail past the end lands at the start of the loop. The remainder, rather than one
            // subtraction, also copes with a note longer than the whole buffer.
            at %= total;
        }
        out.samples[2 * at] += sample * left;
        out.samples[2 * at + 1] += sample * right;
    }
}

void LowPass(Stereo& buffer, double hz, int order, bool loop) {
    std::vector<std::array<Biquad, 2>> stages;
    for (int k = 0; k < order / 2; ++k) {
        // Splits a Butterworth filter into second-order stages. Order 8 gives q of about 0.51,
        // 0.60, 0.90 and 2.56, which together are flat up to the cut. The order should be even, as
        // an odd one loses its last half stage.
        const double q = 1 / (2 * std::cos(kPi * (2 * k + 1) / (2.0 * order)));
        stages.push_back({Biquad::LowPass(hz, q), Biquad::LowPass(hz, q)});
    }
    OverFrames(buffer, loop, [&](std::size_t i) {
        for (int c = 0; c < 2; ++c) {
            double v = buffer.samples[2 * i + std::size_t(c)];
            for (auto& stage : stages)
                v = stage[std::size_t(c)].Next(v);
            buffer.samples[2 * i + std::size_t(c)] = float(v);
        }
    });
}

void Room(Stereo& buffer, float mix, double size, bool loop) {
    // Delays in samples at 44.1 kHz; the right side's are a little longer, for width.
    const std::array<int, 8> combs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    const std::array<int, 4> allpasses = {556, 441, 341, 225};
    // Feedback runs from 0.7 to 0.98 and stays under 1, so the combs always die away; a size of
    // 0.5 gives 0.84.
    const double feedback = 0.7 + 0.28 * std::clamp(size, 0.0, 1.0), damp = 0.35;
    struct Side {
        std::vector<std::vector<float>> comb, all;
        std::vector<std::size_t> combAt, allAt;
        std::vector<double> low;
    };
    std::array<Side, 2> sides;
    for (int c = 0; c < 2; ++c) {
        for (int d : combs)
            sides[std::size_t(c)].comb.emplace_back(std::size_t(d + 23 * c), 0.0f);
        for (int d : allpasses)
            sides[std::size_t(c)].all.emplace_back(std::size_t(d + 23 * c), 0.0f);
        sides[std::size_t(c)].combAt.assign(combs.size(), 0);
        sides[std::size_t(c)].allAt.assign(allpasses.size(), 0);
        sides[std::size_t(c)].low.assign(combs.size(), 0);
    }
    OverFrames(buffer, loop, [&](std::size_t i) {
        // Both sides are fed the same sum, read before either channel of this frame is written.
        const double in = 0.015 * (buffer.samples[2 * i] + buffer.samples[2 * i + 1]);
        for (std::size_t c = 0; c < 2; ++c) {
            Side& s = sides[c];
            double wet = 0;
            for (std::size_t k = 0; k < s.comb.size(); ++k) {
                float& cell = s.comb[k][s.combAt[k]];
                const double out = cell;
                // A low-pass inside the feedback path, so high tones fade sooner than low ones
                // with each trip round the comb.
                s.low[k] = out * (1 - damp) + s.low[k] * damp;
                cell = float(in + s.low[k] * feedback);
                s.combAt[k] = (s.combAt[k] + 1) % s.comb[k].size();
                wet += out;
            }
            for (std::size_t k = 0; k < s.all.size(); ++k) {
                float& cell = s.all[k][s.allAt[k]];
                const double delayed = cell;
                cell = float(wet + delayed * 0.5);
                wet = delayed - wet;
                s.allAt[k] = (s.allAt[k] + 1) % s.all[k].size();
            }
            buffer.samples[2 * i + c] += float(mix * wet);
        }
    });
}

void PingPong(Stereo& buffer, double seconds, float feedback, float mix, bool loop) {
    const std::size_t length = std::max<std::size_t>(1, std::size_t(seconds * kRate));
    std::vector<float> toLeft(length, 0.0f), toRight(length, 0.0f);
    std::size_t at = 0;
    double soft = 0;
    OverFrames(buffer, loop, [&](std::size_t i) {
        // Both cells are read before being overwritten, which makes each delay exactly length
        // frames.
        const float l = toLeft[at], r = toRight[at];
        const double in = 0.5 * (buffer.samples[2 * i] + buffer.samples[2 * i + 1]);
        // Each repeat a little darker, as an echo off a wall.
        soft = 0.6 * soft + 0.4 * r;
        toLeft[at] = float(in + soft * feedback);
        // The right line hears only the left one, so echoes alternate: left after one delay, right
        // after two at feedback strength, then left again, darker and weaker.
        toRight[at] = l * feedback;
        at = (at + 1) % length;
        buffer.samples[2 * i] += mix * l;
        buffer.samples[2 * i + 1] += mix * r;
    });
}

void SoftLimit(Stereo& buffer, float ceiling) {
    const float knee = 0.7f * ceiling, room = ceiling - knee;
    for (float& s : buffer.samples) {
        const float a = std::abs(s);
        if (a <= knee) continue;
        // The curve leaves the knee at slope 1, so there is no kink, and flattens towards the
        // ceiling. With a ceiling of 1, a sample of 1.3 becomes about 0.99. The ceiling must be
        // above 0, since room is a divisor.
        s = std::copysign(knee + room * std::tanh((a - knee) / room), s);
    }
}

void Edges(Stereo& buffer) {
    const std::size_t frames = buffer.Frames();
    // At most 2.5 ms, and at most a quarter of the clip so the two fades cannot meet. Under four
    // frames the fade is 0 and nothing changes.
    const std::size_t fade = std::min<std::size_t>(frames / 4, kRate / 400);
    for (std::size_t i = 0; i < fade; ++i) {
        // The gain starts at 0, so the first and last frames become silent; on a looping buffer
        // that would be heard as a dip at the seam.
        const float g = float(i) / float(fade);
        for (std::size_t c = 0; c < 2; ++c) {
            buffer.samples[2 * i + c] *= g;
            buffer.samples[2 * (frames - 1 - i) + c] *= g;
        }
    }
}

} // namespace synth
