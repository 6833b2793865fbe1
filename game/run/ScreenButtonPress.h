#pragma once
// Presses a button of a screen above the run (the pause menu's, the game-over screen's) from
// the run's own code, by the names a button binding in scene data uses, so the run needs none
// of the screens' headers: the pause when the window loses focus, a replay's recorded taps.
#include <string_view>

namespace engine {
class Scene;
}

namespace game {

// A screen's button, as a binding names it: the component type and its operation.
struct ScreenButton {
    std::string_view component;
    std::string_view operation;
};

// Calls the operation on the scene's first component of that type (in creation order; an
// inactive or disabled one only when asked). False when there is none.
bool PressScreenButton(engine::Scene& scene, ScreenButton button, bool includeInactive);

} // namespace game
