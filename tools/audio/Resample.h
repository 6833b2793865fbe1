#pragma once
// A looping clip at a lower sample rate, for the browser's smaller copy of the music: a
// windowed-sinc low-pass below the new rate's Nyquist frequency, read round the loop, so the
// copy joins at its seam as the original does.
#include <vector>

namespace synth {

// One channel of `samples` at `fromRate`, as a loop at `toRate` (below `fromRate`). Its length
// is the original's time at the new rate, rounded to whole frames.
std::vector<float> ResampleLoop(const std::vector<float>& samples, int fromRate, int toRate);

} // namespace synth
