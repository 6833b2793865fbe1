#pragma once
// Measuring what a listener hears: integrated loudness as ITU-R BS.1770-4 defines it (K-weighted,
// gated 400 ms blocks) and how much of a clip lies above the top of what the game should hold.
// The sound tool normalises every clip with it and the check tool measures the shipped files
// with the same code.
#include <vector>

namespace synth {

// Integrated loudness in LUFS of interleaved samples. A clip shorter than one 400 ms block is
// measured as one block of its own length, so a click has a loudness too. -inf for silence.
double IntegratedLoudness(const std::vector<float>& samples, int channels, int rate);

// The strongest spectral line at or above `hz`, in dB relative to the strongest line of the
// whole clip (4096-point Hann windows overlapping by half, every channel). -inf when nothing
// is there.
double HighBandRelativeDb(const std::vector<float>& samples, int channels, int rate, double hz);

// The largest sample in dBFS.
double PeakDb(const std::vector<float>& samples);

} // namespace synth
