#pragma once
// On a machine without a graphics driver the window is drawn by Mesa's software rasteriser
// (llvmpipe), which splits each frame into tiles drawn by its threads. In a window at
// 1920x1080, four threads left two thirds of a toured level's frames over 4 ms and a thread
// per core one in nine, for a tenth of a core more; the middle frame time falls with every
// thread added (tools/windowed_run.sh with THREADS=2, 4, 8 and all). So the game asks for a
// thread per core, up to the rasteriser's own limit; a player's own setting of it
// (LP_NUM_THREADS) stays as it is. Other drivers ignore the setting.
#include <optional>

namespace engine {

// The most threads llvmpipe starts, whatever is asked.
constexpr int kMaxRasteriserThreads = 16;

// The thread count to ask for on a machine of `cores`, or none when the player has set
// `playerSetting` (LP_NUM_THREADS) already.
std::optional<int> RasteriserThreads(const char* playerSetting, int cores);

// Asks for it. Must run before the first window opens: the driver reads it once.
void LimitRasteriserThreads();

} // namespace engine
