#pragma once
// On a machine without a graphics driver the window is drawn by Mesa's software rasteriser
// (llvmpipe), which splits each frame into tiles drawn by its threads. In a window at
// 1920x1080, four threads left two thirds of a toured level's frames over 4 ms and a thread
// per core one in nine, for a tenth of a core more. On a share of three cores of a busy machine
// (tools/windowed_run.sh with THREADS=2, 3, 4 and 8; load averages 16 to 34) the middle frame
// took 19.6 ms with 2 threads, 13.3 to 13.8 with 3 at the same load (22.8 at a load of 29), 19
// to 25 with 4 and 26 to 27 with 8, which also used the fewest cores (0.9 against 1.1 to 1.5):
// threads beyond the cores the game may run on only take turns. So the game asks for a thread
// per core it may run on, up to the rasteriser's own limit; a player's own setting of it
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
