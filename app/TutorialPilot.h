#pragma once
// The autopilot's finger for the in-level tutorial: while the tutorial panel is open it taps
// the panel, one page at a time and each time somewhere else, with a pause on each page long enough
// to read (and to photograph), through the same pointer events a finger makes.
#include "engine/core/Math.h"

namespace engine {
class Scene;
class InputState;
} // namespace engine

class TutorialPilot {
public:
    // Frames each page stays open before the tap.
    static constexpr long framesPerPage = 45;

    void BeforeFrame(engine::Scene& scene, engine::InputState& input, engine::Vec2 screenSize);
    // Pages tapped so far.
    int Taps() const { return taps_; }

private:
    long openFor_ = 0;
    bool fingerDown_ = false;
    int taps_ = 0;
};
