#pragma once
// Drawing of every canvas of a scene, called by the renderer after the world cameras.
#include "engine/core/Math.h"

struct SDL_Renderer;

namespace engine {
class Scene;
void DrawCanvases(SDL_Renderer* renderer, Scene& scene, Vec2 screenSize);
} // namespace engine
