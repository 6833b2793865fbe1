#pragma once
// What the pictures on the graphics side weigh: every texture the renderer makes is counted
// here at its pixel size, and forgotten when it is destroyed, so a run can say how much of its
// memory is pictures (live now, and the most at once) without asking the driver.
#include <cstdint>

struct SDL_Texture;

namespace engine {

struct TextureBytes {
    std::uint64_t live = 0; // bytes of the textures alive now
    std::uint64_t peak = 0; // the most that were alive at once
};

// Counts a texture just made (width x height x bytes per pixel). A null texture is ignored.
void CountTexture(SDL_Texture* texture);
// Forgets a texture about to be destroyed; one never counted changes nothing.
void UncountTexture(SDL_Texture* texture);
TextureBytes CountedTextureBytes();

} // namespace engine
