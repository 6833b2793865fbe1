#pragma once
// One piece of interface text rasterised into a texture, kept until its text or style changes.
// Labels rewrite their text every frame; this is what makes that cheap.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

// Everything the pixels depend on. The box is the rectangle's size in screen pixels; where
// the rectangle sits does not change the pixels.
struct TextStyle {
    std::string text;
    int pixelSize = 48;
    bool bold = true;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    bool shrinkToFit = false;
    // A pixel size: one line of text that would shrink below it is broken between its words
    // instead, when that keeps it larger (0: never). Wrapped text ignores it.
    int wrapBelow = 0;
    Color color{1, 1, 1, 1}; // alpha is applied when drawing, so fades do not rasterise
    Color outline{0, 0, 0, 0};
    int boxWidth = 0;
    int boxHeight = 0;

    bool SamePixels(const TextStyle& o) const;
};

// Where a style's text ends up once fitted to its box.
struct TextFit {
    int pixelSize = 0;  // after shrinking
    int lineHeight = 0; // one line's height at that size
    int lines = 0;
    int width = 0, height = 0; // the whole block, outline included
    bool wrapped = false;      // broken between words to stay large (see wrapBelow)
    bool fits = false;         // the block lies within the box
};

// Measures without drawing: the same fitting that Update does.
TextFit MeasureText(const TextStyle& style);

class TextRaster {
public:
    static constexpr int largestPixelSize = 1024;
    // Text that would rasterise wider or taller than this is not drawn (no texture holds it).
    static constexpr int largestTexture = 8192;

    TextRaster();
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    // Makes the texture match the style. Returns true when it had to rasterise.
    bool Update(SDL_Renderer* renderer, const TextStyle& style);
    // Draws the texture in a screen rectangle: aligned sideways, centred vertically.
    void Draw(SDL_Renderer* renderer, const Rect& screenRect, float alpha) const;
    // Frees the texture; the next Update rasterises again.
    void Release();

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The pixel size the text was drawn at after shrinking to fit.
    int FittedPixelSize() const { return fittedSize_; }
    // Whether the text was broken into lines to stay above its wrapBelow size.
    bool FittedWrapped() const { return fittedWrap_; }

private:
    bool RendererAlive() const;

    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::uint32_t windowId_ = 0;
    TextStyle style_;
    bool valid_ = false;
    int width_ = 0, height_ = 0;
    int fittedSize_ = 0;
    bool fittedWrap_ = false;
};

// Frees every text texture (before the SDL renderer they belong to is destroyed).
void ReleaseAllTextRasters();

} // namespace engine
