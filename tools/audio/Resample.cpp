#include "tools/audio/Resample.h"

#include "tools/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace synth {

namespace {

// The Kaiser window's shape and the filter's reach either side, in input samples at the cut:
// a stop band some 80 dB down, which at these rates is far below the music's own noise.
constexpr double kBeta = 8.0;
constexpr int kZeroCrossings = 24;

double BesselI0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 40; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

} // namespace

std::vector<float> ResampleLoop(const std::vector<float>& samples, int fromRate, int toRate) {
    const std::size_t in = samples.size();
    if (in == 0 || toRate >= fromRate) return samples;
    const std::size_t out = std::size_t(std::llround(double(in) * toRate / fromRate));
    // The cut sits a little under the new Nyquist frequency, so the filter's slope is done by it.
    const double cut = 0.45 * toRate / fromRate; // cycles per input sample
    const int reach = int(std::ceil(kZeroCrossings / (2 * cut)));
    const int taps = 2 * reach + 1;
    // The filter tabled at kPhases offsets between two input samples (one more to close the
    // last gap): an output sample reads the two nearest phases and blends them.
    constexpr int kPhases = 512;
    const double windowNorm = BesselI0(kBeta);
    std::vector<double> table(std::size_t(kPhases + 1) * std::size_t(taps));
    for (int p = 0; p <= kPhases; ++p)
        for (int t = 0; t < taps; ++t) {
            const double x = double(t - reach) - double(p) / kPhases;
            const double r = x / (reach + 1);
            const double window =
                BesselI0(kBeta * std::sqrt(std::max(0.0, 1 - r * r))) / windowNorm;
            const double arg = 2 * cut * x;
            const double sinc = arg == 0 ? 1 : std::sin(kPi * arg) / (kPi * arg);
            table[std::size_t(p) * std::size_t(taps) + std::size_t(t)] = 2 * cut * sinc * window;
        }
    const double step = double(in) / double(out); // exact, so the loop keeps its length
    const long long length = (long long)in;
    std::vector<float> result(out);
    for (std::size_t n = 0; n < out; ++n) {
        const double at = double(n) * step;
        const long long base = (long long)std::floor(at);
        const double phase = (at - double(base)) * kPhases;
        const int p = std::min(int(phase), kPhases - 1);
        const double blend = phase - p;
        const double* a = &table[std::size_t(p) * std::size_t(taps)];
        const double* b = a + taps;
        double sum = 0;
        for (int t = 0; t < taps; ++t) {
            const long long k = base + t - reach;
            const long long wrapped = ((k % length) + length) % length;
            sum += double(samples[std::size_t(wrapped)]) * (a[t] + (b[t] - a[t]) * blend);
        }
        result[n] = float(sum);
    }
    return result;
}

} // namespace synth
