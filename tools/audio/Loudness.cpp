/*
 * Measures interleaved samples in three ways: gated loudness, the strongest high-frequency bin
 * against the strongest of all, and the sample peak. Loudness filters each channel, adds up the
 * squared output per frame, averages it over overlapping blocks and gates those twice. The band
 * measure cuts each channel into overlapping windows and takes their spectra with Fft. All three
 * answer silence with negative infinity.
 */
#include "tools/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

namespace synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSilence = -std::numeric_limits<double>::infinity();

// z1 and z2 carry what past samples still owe to the next two outputs, so one instance serves one
// channel, fed in order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double Next(double x) {
        const double y = b0 * x + z1;
        // z1 needs the old z2, so it is updated first.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two K-weighting stages (a high shelf for the head, a high-pass for the low end), worked
// out for any sample rate from their analogue prototypes; at 48 kHz they give the standard's
// coefficients.
std::vector<Biquad> KWeighting(int rate) {
    // The tangent makes up for the frequency warping of the bilinear transform, keeping the corner
    // in place at any sample rate.
    double K = std::tan(kPi * 1681.974450955533 / rate);
    const double Q = 0.7071752369554196;
    const double Vh = std::pow(10.0, 3.999843853973347 / 20), Vb = std::pow(Vh, 0.4996667741545416);
    double a0 = 1 + K / Q + K * K;
    Biquad shelf{(Vh + Vb * K / Q + K * K) / a0, 2 * (K * K - Vh) / a0,
                 (Vh - Vb * K / Q + K * K) / a0, 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0};
    K = std::tan(kPi * 38.13547087602444 / rate);
    const double Qh = 0.5003270373238773;
    a0 = 1 + K / Qh + K * K;
    // The numerator 1, -2, 1 sums to zero, so a constant offset in the samples dies away and adds
    // no lasting loudness.
    Biquad high{1, -2, 1, 2 * (K * K - 1) / a0, (1 - K / Qh + K * K) / a0};
    return {shelf, high};
}

// A mean square of 1 gives -0.691. Silence lies below any finite gate, so silent blocks never pass
// one.
double Lufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : kSilence;
}

// In-place radix-2 transform; the size must be a power of two. The result is not scaled by the
// size, which cancels out when bins are compared as a ratio.
void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // j counts in bit-reversed order beside i: with 8 entries, 1 swaps with 4 and 3 with 6. The i
    // < j test keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * kPi / double(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wk *= w;
            }
        }
    }
}

} // namespace

double IntegratedLoudness(const std::vector<float>& samples, int channels, int rate) {
    const std::size_t frames = samples.size() / std::size_t(channels);
    if (frames == 0) return kSilence;
    // The K-weighted square of every frame, summed over the channels (all weighted 1: the game
    // has no surround channels).
    std::vector<double> power(frames, 0.0);
    for (int c = 0; c < channels; ++c) {
        // New filters for each channel, so no state leaks from the end of one into the start of
        // the next.
        auto filters = KWeighting(rate);
        for (std::size_t i = 0; i < frames; ++i) {
            double v = samples[i * std::size_t(channels) + std::size_t(c)];
            for (auto& f : filters)
                v = f.Next(v);
            power[i] += v * v;
        }
    }
    // At 48 kHz a block is 19200 frames and a hop 4800, so neighbours share three quarters of
    // their frames.
    const std::size_t block = std::size_t(0.4 * rate), hop = std::size_t(0.1 * rate);
    std::vector<double> blocks;
    // A clip shorter than one block is averaged over its own length instead of yielding no blocks.
    if (frames < block) {
        double sum = 0;
        for (double p : power)
            sum += p;
        blocks.push_back(sum / double(frames));
    } else {
        // Running sums give each block's total by one subtraction; frames after the last full
        // block are not measured.
        std::vector<double> running(frames + 1, 0.0);
        for (std::size_t i = 0; i < frames; ++i)
            running[i + 1] = running[i] + power[i];
        for (std::size_t at = 0; at + block <= frames; at += hop)
            blocks.push_back((running[at + block] - running[at]) / double(block));
    }
    // Averages power, not decibels, over the blocks above the gate; 0 when none passes.
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double z : blocks)
            if (Lufs(z) > gate) sum += z, ++count;
        return count ? sum / count : 0.0;
    };
    const double absolute = gatedMean(-70);
    if (absolute <= 0) return kSilence;
    // The second gate sits 10 below the first mean. Blocks at -20 and -40 average about -23, so
    // the gate is near -33, the quiet block drops out and the result is -20.
    return Lufs(gatedMean(std::max(-70.0, Lufs(absolute) - 10)));
}

double HighBandRelativeDb(const std::vector<float>& samples, int channels, int rate, double hz) {
    constexpr std::size_t kSize = 4096, kHop = 2048;
    const std::size_t frames = samples.size() / std::size_t(channels);
    std::vector<double> window(kSize);
    // The window fades to zero at its edges, so cutting the sound there does not smear false
    // energy into the high bins.
    for (std::size_t i = 0; i < kSize; ++i)
        window[i] = 0.5 - 0.5 * std::cos(2 * kPi * double(i) / double(kSize));
    // Rounded up so that no bin below hz counts: 18000 Hz at 48 kHz starts at bin 1536.
    const std::size_t firstHigh = std::size_t(std::ceil(hz * double(kSize) / rate));
    double strongest = 0, strongestHigh = 0;
    std::vector<std::complex<double>> spectrum(kSize);
    for (int c = 0; c < channels; ++c) {
        for (std::size_t at = 0; at < std::max<std::size_t>(frames, 1); at += kHop) {
            for (std::size_t i = 0; i < kSize; ++i) {
                const std::size_t frame = at + i;
                const double v =
                    frame < frames ? samples[frame * std::size_t(channels) + std::size_t(c)] : 0.0;
                spectrum[i] = v * window[i];
            }
            Fft(spectrum);
            // Bin 0, the constant offset, is left out; bins past the middle only mirror the lower
            // ones for real input.
            for (std::size_t k = 1; k <= kSize / 2; ++k) {
                const double p = std::norm(spectrum[k]);
                strongest = std::max(strongest, p);
                if (k >= firstHigh) strongestHigh = std::max(strongestHigh, p);
            }
            // This window already reached the end, padded with zeros if short, so another would
            // add no new frames.
            if (at + kSize >= frames) break;
        }
    }
    if (strongestHigh <= 0 || strongest <= 0) return kSilence;
    return 10 * std::log10(strongestHigh / strongest);
}

// Relative to full scale: a top sample of 1 gives 0 dB, 0.5 about -6.
double PeakDb(const std::vector<float>& samples) {
    float top = 0;
    for (float s : samples)
        top = std::max(top, std::abs(s));
    return top > 0 ? 20 * std::log10(double(top)) : kSilence;
}

} // namespace synth
