#pragma once
// Where every hazard of a course is, frame by frame, for the plans that run over it: the plans
// of one decision, and the jumps of one timing window, share it.
#include "app/Autopilot.h"
#include "app/AutopilotShared.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace autopilot {

// Frames after a landing that must be free of trouble for a jump to count as safe.
inline constexpr int kSettleFrames = 8;
// How many frames a plan is followed for (see Simulate).
inline int FramesOf(int delay, int hold, int horizonFrames, int reachFrames) {
    return hold > 0 ? std::max(delay + hold + 150, reachFrames + kSettleFrames) : horizonFrames;
}

// A centre moving at v from c, turning back at lo and hi (either may be open).
inline float Swing(float c, float v, float t, float lo, float hi) {
    float p = c + v * t;
    const bool loOpen = lo < -1e8f;
    const bool hiOpen = hi > 1e8f;
    if (!loOpen && !hiOpen && hi - lo > 0.05f) {
        const float span = hi - lo;
        float u = std::fmod(p - lo, 2 * span);
        if (u < 0) u += 2 * span;
        return lo + (u > span ? 2 * span - u : u);
    }
    if (!loOpen && p < lo) return 2 * lo - p;
    if (!hiOpen && p > hi) return 2 * hi - p;
    return p;
}

inline Box HazardAt(const Autopilot::Hazard& h, float t) {
    const float cx = (h.box.minX + h.box.maxX) / 2, cy = (h.box.minY + h.box.maxY) / 2;
    const float dx = Swing(cx, h.velocity.x, t, h.lo[0], h.hi[0]) - cx;
    const float dy = Swing(cy, h.velocity.y, t, h.lo[1], h.hi[1]) - cy;
    return {h.box.minX + dx, h.box.minY + dy, h.box.maxX + dx, h.box.maxY + dy};
}

} // namespace autopilot

// What the plans of one decision share: they all start from the same place at the same speed
// over the same course, so where each hazard is frame by frame is worked out once for all of
// them, and the solids out of the runner's reach are left out of every one.
class Autopilot::Ahead {
public:
    // `solids` and `places` are room the plans' data is kept in (cleared here), so that a
    // decision after decision reuses the same memory.
    Ahead(const Course& course, const Box& runner, float speed, int frames,
          std::vector<Box>& solids, std::vector<Box>& places)
        : course_(course), count_(course.hazards.size()), solids_(solids), places_(places) {
        solids_.clear();
        places_.clear();
        // Out of reach: ends a runner cannot get to in `frames` frames at this speed, whichever
        // way it goes, even pushed back by every wall (a wall moves it back by 0.05 at most),
        // with a unit to spare for rounding. Such a solid meets no test of a plan.
        const float travel =
            std::fabs(speed) * autopilot::kFrame * static_cast<float>(std::max(frames, 0));
        const float pushedBack = 0.05f * static_cast<float>(course.solids.size() + 1);
        const float from = runner.minX - travel - pushedBack - 1;
        const float to = runner.maxX + travel + 1;
        for (const Box& s : course.solids)
            if (!(s.maxX <= from || s.minX >= to)) solids_.push_back(s);
        places_.reserve(2 * count_ * static_cast<std::size_t>(std::clamp(frames, 0, 400)));
    }
    const Course& GetCourse() const { return course_; }
    // The solids within reach, in the course's order.
    const std::vector<Box>& Solids() const { return solids_; }
    std::size_t HazardCount() const { return count_; }
    // Every hazard at the end of frame f, in pairs: where it is, and that grown by the margin
    // kept from it.
    const Box* At(int f) {
        if (f >= frames_) Reach(f);
        return places_.data() + 2 * static_cast<std::size_t>(f) * count_;
    }

private:
    void Reach(int f) {
        for (; frames_ <= f; ++frames_) {
            const float t = course_.age + (frames_ + 1) * autopilot::kFrame;
            for (const Hazard& h : course_.hazards) {
                const Box box = autopilot::HazardAt(h, t);
                places_.push_back(box);
                places_.push_back(autopilot::Grow(box, autopilot::kHazardMargin));
            }
        }
    }

    const Course& course_;
    std::size_t count_;
    std::vector<Box>& solids_;
    std::vector<Box>& places_; // frame by frame, every hazard
    int frames_ = 0;           // frames worked out so far
};
