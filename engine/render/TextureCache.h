#pragma once
// Sprite textures by file and pixel size. SVGs are rasterised at the size they are drawn at
// (rounded up to steps, so resizing does not rasterise every frame); PNGs are loaded once.
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Null when the file cannot be read (logged once per file).
SDL_Texture* GetTexture(SDL_Renderer* renderer, const std::string& file, int pixelWidth, int pixelHeight);
void ClearTextureCache();

} // namespace engine
