#pragma once
// Flat interface shapes: rectangles with rounded corners, cut at a right edge for fill bars.
// A rounded shape is rasterised once per size into a white texture with smooth edges, then
// drawn tinted, so a frame copies it instead of filling triangles; a large one is drawn in
// pieces from a small shape of the same corners, so a screen-sized shape costs kilobytes.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

struct SDL_Renderer;

namespace engine {

// Fills the rounded rectangle `rect` (screen pixels, radius clamped to half the shorter side)
// where it lies left of `cutRight`. Edges land on whole pixels.
void FillRoundedRect(SDL_Renderer* renderer, const Rect& rect, float radius, Color color,
                     float cutRight);

// Makes the shape FillRoundedRect would draw in `rect`, ahead of its first drawing.
void PrepareRoundedRect(SDL_Renderer* renderer, const Rect& rect, float radius);

// Frees the shapes' textures (before their SDL renderer goes); they are made again when drawn.
void ReleaseShapeTextures();
// Frees shapes given up in an earlier frame (call before a frame draws).
void FreeRetiredShapes();
// How many shape textures exist now (each rasterised once).
int ShapeTextureCount();

} // namespace engine
