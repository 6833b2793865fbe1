#pragma once
// Flat interface shapes: rectangles with rounded corners, cut at a right edge for fill bars.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

struct SDL_Renderer;

namespace engine {

// Fills the rounded rectangle `rect` (screen pixels, radius clamped to half the shorter side)
// where it lies left of `cutRight`.
void FillRoundedRect(SDL_Renderer* renderer, const Rect& rect, float radius, Color color,
                     float cutRight);

} // namespace engine
