#pragma once
// On a machine without a graphics driver the window is drawn by Mesa's software rasteriser
// (llvmpipe), which starts one drawing thread per processor core. A frame of this game is
// flat pictures at window size: four threads draw a 1728x972 run frame with half the 60 Hz
// budget to spare, and on a machine of fifteen cores the other eleven only pass the frame's
// tiles between them, a fifth of the process's processor time for nothing. The game asks
// the rasteriser for fewer threads, through the setting Mesa reads when it starts; a
// player's own setting of it stays as it is. Other drivers ignore the setting.
#include <optional>

namespace engine {

constexpr int kMaxRasteriserThreads = 4;

// The thread count to ask for on a machine of `cores`, or none when the player has set
// `playerSetting` (LP_NUM_THREADS) already.
std::optional<int> RasteriserThreads(const char* playerSetting, int cores);

// Asks for it. Must run before the first window opens: the driver reads it once.
void LimitRasteriserThreads();

} // namespace engine
