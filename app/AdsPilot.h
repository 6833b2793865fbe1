#pragma once
// The menu autopilot's part for the rewarded adverts (--autoplay-menu ads:N): in the road menu
// it taps the reward button, the offer's watch button once the advert has arrived, lets the
// advert play to its end and closes the reward pop-up, N times; then it taps the reward button
// once more, which after the sixth opens the cool-down timer. Every tap is a finger's pointer
// events on the widget's place on the screen, as a player's would be.
#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace engine {
class Scene;
class SceneObject;
class InputState;
} // namespace engine

class AdsPilot {
public:
    // "ads:N" with N from 1; nothing for any other text.
    static std::optional<int> ParseAdverts(const std::string& text);

    explicit AdsPilot(int adverts) : adverts_(adverts) {}
    void BeforeFrame(engine::Scene& scene, engine::InputState& input, engine::Vec2 screenSize);
    int Watched() const { return watched_; }

    // Frames between two taps, so each screen is seen (and can be photographed).
    static constexpr long pause = 40;

private:
    bool Tap(engine::Scene& scene, const char* path, engine::InputState& input,
             engine::Vec2 screenSize);

    int adverts_;
    int watched_ = 0;
    bool timerShown_ = false;
    long wait_ = pause;
    bool fingerDown_ = false;
    engine::Vec2 fingerAt_;
};
