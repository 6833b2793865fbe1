/*
 * Picks a thread count from the processor count and puts it in the environment unless a non-empty
 * value is there.
 */
#include "engine/render/RasteriserThreads.h"

#include <SDL.h>
#include <algorithm>
#include <string>

namespace engine {

namespace {
constexpr const char* kSetting = "LP_NUM_THREADS";
}

std::optional<int> RasteriserThreads(const char* playerSetting, int cores) {
    if (playerSetting && *playerSetting) return std::nullopt;
    // 15 cores give 4, 2 give 2, and 0 gives 1.
    return std::clamp(cores, 1, kMaxRasteriserThreads);
}

void LimitRasteriserThreads() {
    const std::optional<int> threads = RasteriserThreads(SDL_getenv(kSetting), SDL_GetCPUCount());
    if (threads) SDL_setenv(kSetting, std::to_string(*threads).c_str(), 1);
}

} // namespace engine
