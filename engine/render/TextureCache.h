#pragma once
// Sprite textures by file and pixel size. SVGs are rasterised at the size they are drawn at
// (rounded up to quarter-octave steps, so a pulsing or resized sprite reuses a few textures
// instead of rasterising every frame); PNGs are loaded once.
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A texture at least pixelWidth x pixelHeight for SVGs (PNGs at their own size). Null when the
// file cannot be read or decoded, logged once per file.
SDL_Texture* GetTexture(SDL_Renderer* renderer, const std::string& file, int pixelWidth,
                        int pixelHeight);
// A texture of exactly pixelWidth x pixelHeight, so that drawing it is a plain copy with no
// scaling, the cheapest a software renderer can do; a large picture (a backdrop) already made
// a pixel wider or narrower, taller or shorter, serves instead of a second copy. A picture asked
// for at ever new sizes (one that grows and shrinks) stops getting its own sizes and is served by
// GetTexture.
SDL_Texture* GetSizedTexture(SDL_Renderer* renderer, const std::string& file, int pixelWidth,
                             int pixelHeight);
// Makes the picture GetSizedTexture would give at that size, ahead of its first drawing (a
// scene's load). A size made ahead is one the scene is known to draw at: it does not count
// towards the sizes after which a picture is taken to be growing or shrinking.
void PrepareSizedTexture(SDL_Renderer* renderer, const std::string& file, int pixelWidth,
                         int pixelHeight);
// A wide picture whose columns from `from` to `to` (fractions of its width) are all alike, a
// panel's middle, kept as its two ends at their drawn size and a few of those columns between
// them: drawn as the ends and the strip stretched over the middle, it looks the same as the
// whole picture at that size for a sixth of the memory of a wide one.
struct ColumnStrip {
    int left = 0, strip = 0, right = 0; // the texture's three parts, in pixel columns
    bool Cut() const { return strip > 0; }
    int Width() const { return left + strip + right; }
};
// How a picture drawn pixelWidth wide is cut; not cut (all zero) when cutting would not halve
// it or the fractions are not 0 < from < to < 1.
ColumnStrip ColumnStripOf(int pixelWidth, float from, float to);
// The cut picture for a drawing of exactly pixelWidth x pixelHeight, or null when it is not cut
// (ColumnStripOf), cannot be made, or is asked for at too many sizes (a growing or shrinking
// picture): GetSizedTexture then serves the whole picture.
SDL_Texture* GetStripTexture(SDL_Renderer* renderer, const std::string& file, int pixelWidth,
                             int pixelHeight, float from, float to);
// Makes it ahead of its first drawing, as PrepareSizedTexture does for whole pictures.
void PrepareStripTexture(SDL_Renderer* renderer, const std::string& file, int pixelWidth,
                         int pixelHeight, float from, float to);
// One white pixel: sprites without a picture draw as this, stretched and tinted, so flat
// rectangles rotate, flip and fade exactly like pictures.
SDL_Texture* GetWhiteTexture(SDL_Renderer* renderer);
// A scene's pictures: a load begins a new scene's count, and every picture asked for from then
// on (made ahead while it loads, or drawn) is the new scene's. Once the new scene has made
// its pictures ahead, those only the scenes before it asked for are let go, so a run does not
// hold the menu's pictures, nor the menu a level's.
void BeginSceneTextures();
void ReleaseTexturesOfEarlierScenes(SDL_Renderer* renderer);
// Destroys every cached texture (of one renderer, or of all). A renderer clears its own before
// it goes, since its textures die with it.
void ClearTextureCache();
void ClearTextureCache(SDL_Renderer* renderer);

// The size an SVG's proportions are learnt from (its rasterisation in a 256-pixel box), worked
// out from the width and height its root element states in whole pixels, without
// rasterising; false when it states them otherwise and only the rasteriser can tell.
bool SvgProbeSize(const std::string& bytes, int* width, int* height);

// The pixel width an SVG is rasterised at for a wanted width: the next quarter-octave step at
// or above it, at most 4096.
int SvgRasterWidth(int wantedWidth);

} // namespace engine
