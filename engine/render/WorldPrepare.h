#pragma once
// Pictures of the world made ahead, while a newly loaded scene's load frame is still under the
// loading panel: a sprite's first drawing (a new road piece coming into view, the runner's
// next animation frame, the wallpaper behind a game over) would otherwise rasterise its SVG
// in the middle of the run, and a screen-sized picture takes longer than a whole frame.
#include "engine/core/Math.h"

#include <vector>

struct SDL_Renderer;

namespace engine {

class ObjectTemplate;
class Scene;

// Makes the pictures of every sprite of the scene (hidden ones included) and of the templates
// it may instantiate, as every camera of the scene draws them: each frame its animations show,
// at each whole-pixel size the sprite can take as it moves across the screen.
void PrepareWorld(SDL_Renderer* renderer, const Scene& scene,
                  const std::vector<const ObjectTemplate*>& templates, Vec2 screenSize);

} // namespace engine
