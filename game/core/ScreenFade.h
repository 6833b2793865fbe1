#pragma once
// A curtain in the background colour over a short screen (the splash): it lifts at the start
// and falls again just before the screen is left, so the logo fades in and out instead of
// jumping onto the screen and off it.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class UiImage;
}

namespace game {

class ScreenFade : public engine::Component {
public:
    // Scene-set values.
    engine::ObjectRef<engine::UiImage> curtain; // full screen, on top of what it hides
    float fadeIn = 0.3f;                        // s of game time until the screen shows whole
    float fadeOut = 0.3f;                       // s of game time the screen takes to go
    float showFor = 1;                          // s from the start until the screen is left

    void OnStart() override;
    void OnUpdate() override;

    // The curtain's opacity now: 1 hides the screen, 0 shows it.
    float Cover() const;

    // Longest fade a player who asked for reduced motion sees, s.
    static constexpr float kReducedMotionLongestFade = 0.2f;

private:
    static constexpr float kNoLimit = 1e9f;
    float age = 0;
    float longestFade = kNoLimit;
};

} // namespace game
