#pragma once
// Drawing of every canvas of a scene, called by the renderer after the world cameras.
#include "engine/core/Math.h"

struct SDL_Renderer;

namespace engine {
class Scene;
void DrawCanvases(SDL_Renderer* renderer, Scene& scene, Vec2 screenSize);
// Makes the pictures of every canvas's images at the size they are drawn at, hidden panels and
// canvases included, without drawing anything.
void PrepareCanvases(SDL_Renderer* renderer, Scene& scene, Vec2 screenSize);
// Frees the interface's own textures (rasterised text). Call before destroying the SDL
// renderer they were made with; they are made again on the next draw.
void ReleaseUiTextures();
} // namespace engine
