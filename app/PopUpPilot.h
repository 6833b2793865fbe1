#pragma once
// The autopilot's eyes on the road menu's first-run pop-ups: it says in the debug log when the
// welcome explanation and each stage of the graduation first show (the graduation pop-up with
// the hearts then held and whether the heart timer is up), and closes the two pop-ups with a
// finger on their buttons, as a player would, after long enough to read them (and to
// photograph them).
#include "engine/core/Math.h"

#include <map>
#include <string>

namespace engine {
class Scene;
class InputState;
} // namespace engine

class PopUpPilot {
public:
    // Frames a pop-up stays open before the tap on its button.
    static constexpr long framesToRead = 60;

    void BeforeFrame(engine::Scene& scene, engine::InputState& input, engine::Vec2 screenSize);

private:
    // Logs a stage the first frame it shows; returns the frames it has been showing.
    long Watch(engine::Scene& scene, const std::string& path, const std::string& what);

    std::map<std::string, long> shownFor_;
    bool fingerDown_ = false;
    engine::Vec2 fingerAt_;
};
