#pragma once
// Drawing of the world: every active camera by depth, each over the last, showing the
// sprites of active objects in sorting order.
#include "engine/core/Math.h"

#include <vector>

struct SDL_Renderer;

namespace engine {

class Scene;
class Camera;
class SpriteRenderer;

// Where a sprite lands on the screen through one camera: its centre and size in pixels, its
// clockwise angle on screen (y down) and its mirroring.
struct SpriteQuad {
    Vec2 center;
    Vec2 size;
    float screenAngle = 0;
    bool flipX = false;
    bool flipY = false;
};

SpriteQuad PlaceSprite(const SpriteRenderer& sprite, const Camera& camera, Vec2 screenSize);

// The sprites that draw this frame: enabled, visible, on active objects, by sortingOrder and
// then creation order.
std::vector<SpriteRenderer*> SpritesInDrawOrder(const Scene& scene);
// Active cameras by depth (creation order among equal depths).
std::vector<Camera*> CamerasInDrawOrder(const Scene& scene);

// Draws every camera's view of the scene into the renderer's current target.
void DrawWorld(SDL_Renderer* renderer, const Scene& scene, Vec2 screenSize);

} // namespace engine
