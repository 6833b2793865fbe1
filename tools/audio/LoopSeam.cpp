/*
 * Compares a loop's closing step with its own typical large step, channel by channel over
 * interleaved samples, and keeps the worst ratio.
 */
#include "tools/audio/LoopSeam.h"

#include <algorithm>
#include <cmath>

namespace synth {

double LoopSeamRatio(const std::vector<float>& samples, int channels) {
    const std::size_t frames = samples.size() / std::size_t(channels);
    if (frames < 2) return 0;
    double worst = 0;
    for (int c = 0; c < channels; ++c) {
        auto at = [&](std::size_t i) {
            return samples[i * std::size_t(channels) + std::size_t(c)];
        };
        std::vector<float> steps(frames - 1);
        for (std::size_t i = 0; i + 1 < frames; ++i)
            steps[i] = std::abs(at(i + 1) - at(i));
        // For 2000 steps the rank is 1997, so the two largest steps, perhaps lone clicks, do not
        // set the measure.
        const std::size_t rank = std::size_t(double(steps.size() - 1) * 0.999);
        std::nth_element(steps.begin(), steps.begin() + std::ptrdiff_t(rank), steps.end());
        const double typical = steps[rank];
        const double seam = std::abs(at(0) - at(frames - 1));
        // A channel whose typical step is zero is skipped, avoiding a division by zero.
        if (typical > 0) worst = std::max(worst, seam / typical);
    }
    return worst;
}

} // namespace synth
