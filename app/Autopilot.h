#pragma once
// A player of our own for headless runs (--autoplay): before every frame it looks at what
// lies ahead of the runner (ground, gaps, hazards) through physics queries and presses and
// releases the HUD's jump and turbo buttons, exactly as a thumb would. It never reads or
// changes the game's state directly.
namespace engine {
class Scene;
}

class Autopilot {
public:
    void BeforeFrame(engine::Scene& scene);
};
