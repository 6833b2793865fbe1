#include "app/FramePacer.h"

#include <SDL.h>

namespace {

std::chrono::nanoseconds DisplayPeriod() {
    SDL_DisplayMode mode;
    int hz = SDL_GetCurrentDisplayMode(0, &mode) == 0 ? mode.refresh_rate : 0;
    if (hz < 30 || hz > 360) hz = 60;
    return std::chrono::nanoseconds(1'000'000'000 / hz);
}

} // namespace

FramePacer::FramePacer() : period_(DisplayPeriod()) {}

void FramePacer::WaitAfter(std::chrono::steady_clock::time_point frameBegin) const {
    const auto due = frameBegin + period_;
    const auto now = std::chrono::steady_clock::now();
    if (now >= due) return;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count();
    // A peek, not a take: the frame's own event pump handles whatever woke us.
    if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
}
