#pragma once
// A GL driver that rasterises in software (Mesa's llvmpipe) compiles a shader the first time
// it meets each way of drawing: a blended fill, an opaque copy sampled at the nearest texel, a
// blended copy of a text's pixel format... Each takes it 5 to 10 ms on the thread that draws,
// so the pause panel's dimmed backdrop, the first blended fill of the run, cost a whole frame.
// Drawing each way once, a few pixels out of sight, while a scene is loaded moves that to the
// load.
struct SDL_Renderer;

namespace engine {

// Draws a few pixels in every combination of what a frame draws (fills and copies, opaque and
// blended, nearest and linear sampling, both texture formats, turned, clipped) into the
// renderer's current target. The next frame clears that target, so nothing of it shows.
void WarmUpDrawing(SDL_Renderer* renderer);

} // namespace engine
