#pragma once
// A GL driver that rasterises in software (Mesa's llvmpipe) compiles a shader the first time
// it meets each way of drawing: a blended fill, an opaque copy sampled at the nearest texel, a
// blended copy of a picture whose sides are not powers of two... Each takes it 20 to 60 ms on
// the thread that draws, so the first showing of the pause panel, of the menu or of a level
// cost whole frames. Drawing each way once, a few pixels out of sight, while a scene is loaded
// moves that to the load. The driver keeps what it compiled for as long as the renderer lives
// (and in its disk cache, so a later start of the game compiles nothing).
struct SDL_Renderer;

namespace engine {

// How much to warm up: the few ways every screen draws in (a picture blended or copied at its
// own size, flat fills), which cost the first scene a little; or every way of drawing.
enum class WarmUp { Common, Every };

// Draws a few pixels in each of the ways (fills and copies, opaque and blended, both texture
// formats, turned, clipped) into the renderer's current target. The next frame clears that
// target, so nothing of it shows.
void WarmUpDrawing(SDL_Renderer* renderer, WarmUp amount);

} // namespace engine
