#pragma once
// Whether a looping clip joins without a click: the step from its last frame back to its first,
// against the steps between neighbouring frames inside it. A seam no larger than the 99.9th
// percentile of those steps is as smooth as the music itself.
#include <vector>

namespace synth {

// The seam's step over the 99.9th-percentile step inside the clip (the larger of the
// channels); 0 for a silent clip.
double LoopSeamRatio(const std::vector<float>& samples, int channels);

} // namespace synth
