#pragma once
// A line or block of text in its rectangle (DejaVu Sans). Text is rasterised only when it or
// its style changes, so a label rewritten every frame with the same text costs nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextRaster.h"

#include <memory>
#include <string>

struct SDL_Renderer;

namespace engine {

class TextLabel : public Component {
public:
    std::string text;
    float fontSize = 48; // reference pixels
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    bool bold = true;
    bool wrap = false;       // wrap at the rectangle's width
    bool shrinkToFit = true; // reduce the size until the text fits the rectangle
    // A size (reference pixels): a one-line text that would shrink below it is broken between
    // words first, when that keeps it larger (0: never). 36 px on a 1080-line screen is about
    // 2.5 mm on a 6.5-inch phone, the smallest caption a player reads at a glance.
    float wrapBelow = 36;
    Color outline{0, 0, 0, 0}; // alpha 0: no outline

    TextLabel();
    ~TextLabel() override;

    void SetText(const std::string& t) { text = t; }
    const std::string& GetText() const { return text; }
    // How many times this label was rasterised (tests check that unchanged text is reused).
    int RasterCount() const { return rasterCount_; }

    // Draws into a rectangle in screen pixels; scale is screen pixels per reference pixel.
    void Draw(SDL_Renderer* renderer, const Rect& screenRect, float scale);
    // Rasterises the text Draw would show in that rectangle now, without drawing it.
    void Prepare(SDL_Renderer* renderer, const Rect& screenRect, float scale);
    // The size the text was last drawn at, in reference pixels (after shrinking to fit).
    float DrawnFontSize() const;
    // How the text fits a rectangle in screen pixels, measured without drawing.
    TextFit FitIn(const Rect& screenRect, float scale) const {
        return MeasureText(StyleIn(screenRect, scale));
    }

protected:
    TextStyle StyleIn(const Rect& screenRect, float scale) const;

    int rasterCount_ = 0;
    std::unique_ptr<TextRaster> raster_;
    float drawnScale_ = 1;
};

} // namespace engine
