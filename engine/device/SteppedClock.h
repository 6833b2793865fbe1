#pragma once
// A wall clock that starts at a given local time and moves only when told, by each frame's
// real step: headless runs of the heart timer are then the same on every machine and at any
// speed. The program's --clock uses it.
#include "engine/device/Clock.h"

#include <optional>
#include <string>

namespace engine {

class SteppedClock final : public Clock {
public:
    explicit SteppedClock(WallTime start) : start_(start) {}
    WallTime Now() const override;
    // Moves on by a frame's real step in seconds; negative or not-a-number steps are ignored.
    void Advance(double seconds);

private:
    WallTime start_;
    double elapsed_ = 0; // seconds
};

// Reads a local time written YYYY-MM-DDTHH:MM:SS; empty when the text is not exactly that or
// names no real moment (February 30th, 25 o'clock).
std::optional<WallTime> ParseLocalTimestamp(const std::string& text);

} // namespace engine
