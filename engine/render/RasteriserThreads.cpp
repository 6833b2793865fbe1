#include "engine/render/RasteriserThreads.h"

#include <SDL.h>
#include <algorithm>
#include <string>
#ifdef __linux__
#include <sched.h>
#endif

namespace engine {

namespace {
constexpr const char* kSetting = "LP_NUM_THREADS";

// The cores the game may run on: a container's or a taskset's share, not every core the
// machine has, where threads beyond the share would only take turns.
int UsableCores() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
#endif
    return SDL_GetCPUCount();
}
} // namespace

std::optional<int> RasteriserThreads(const char* playerSetting, int cores) {
    if (playerSetting && *playerSetting) return std::nullopt;
    // 15 cores give 4, 2 give 2, and 0 gives 1.
    return std::clamp(cores, 1, kMaxRasteriserThreads);
}

void LimitRasteriserThreads() {
    const std::optional<int> threads = RasteriserThreads(SDL_getenv(kSetting), UsableCores());
    if (threads) SDL_setenv(kSetting, std::to_string(*threads).c_str(), 1);
}

} // namespace engine
