#pragma once
// Step 1 of the frame: fingers and the mouse reach the widgets of the active scene (presses,
// releases, clicks, drags), gated by the scene's EventSystem.
#include "engine/core/Math.h"

namespace engine {
class Scene;
class InputState;
void DispatchPointerEvents(Scene& scene, InputState& input, Vec2 screenSize);
// Focus lost or background: every held button is released (its release operations run).
void ReleaseAllWidgets(Scene& scene);
} // namespace engine
