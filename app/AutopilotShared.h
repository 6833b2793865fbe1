#pragma once
// What the autopilot's course reading, planning and driving share: the tick it counts in,
// how close counts as standing or touching, and the geometry of boxes on the course.
#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>

namespace autopilot {

using Box = Autopilot::Box;

// The autopilot counts and plans in ticks of game time, whatever the frame rate: at 30 Hz a
// frame spans two ticks, at 120 Hz half of one.
inline constexpr float kFrame = 1.0f / 60.0f;
// Extra room kept around anything deadly.
inline constexpr float kHazardMargin = 0.12f;
// How close a step up may be and still be walked onto, and how far a foot may be from a
// surface and still stand on it.
inline constexpr float kStepTolerance = 0.12f;
inline constexpr float kStandTolerance = 0.1f;
// The runner's rounded feet slide off an end once its middle is past it, and about 0.2 units
// further on (its ground probe's reach) its jump no longer starts: it stands on what lies
// under its middle, or this close to it.
inline constexpr float kEdgeReach = 0.18f;

inline bool Overlap(const Box& a, const Box& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

inline float Gap(const Box& a, const Box& b) {
    const float dx = std::max({0.0f, b.minX - a.maxX, a.minX - b.maxX});
    const float dy = std::max({0.0f, b.minY - a.maxY, a.minY - b.maxY});
    return std::sqrt(dx * dx + dy * dy);
}

inline Box Grow(Box b, float by) {
    return {b.minX - by, b.minY - by, b.maxX + by, b.maxY + by};
}

} // namespace autopilot
