/*
 * Turns a label's fields into a TextStyle in screen pixels and lets a TextRaster keep the finished
 * picture. Draw and Prepare both build the style with StyleIn and pass it to the raster's Update,
 * which reports whether it had to rasterise. Draw then shows the result and remembers the scale,
 * which DrawnFontSize needs to convert the fitted size back to reference pixels.
 */
#include "engine/ui/TextLabel.h"

#include "engine/data/ComponentRegistry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace engine {

template <> struct EnumNames<TextAlign> {
    static constexpr std::array<std::string_view, 3> names{"Left", "Center", "Right"};
};

TextLabel::TextLabel() : raster_(std::make_unique<TextRaster>()) {}
TextLabel::~TextLabel() = default;

TextStyle TextLabel::StyleIn(const Rect& screenRect, float scale) const {
    TextStyle style;
    style.text = text;
    // Sizes from data or arithmetic stay sane: a runaway size would ask for a giant texture.
    float pixels = fontSize * scale;
    // A NaN or infinite size becomes 1 pixel, because rounding it to an integer has no defined
    // result.
    style.pixelSize = std::isfinite(pixels) ? std::clamp(static_cast<int>(std::lround(pixels)), 1,
                                                         TextRaster::largestPixelSize)
                                            : 1;
    style.bold = bold;
    style.align = align;
    style.wrap = wrap;
    style.shrinkToFit = shrinkToFit;
    // The threshold is scaled like the font, so both compare in screen pixels: 36 at scale 1.5
    // becomes 54. Zero switches the extra wrapping off.
    const float wrapPixels = wrapBelow * scale;
    style.wrapBelow =
        std::isfinite(wrapPixels)
            ? std::clamp(static_cast<int>(std::lround(wrapPixels)), 0, TextRaster::largestPixelSize)
            : 0;
    style.color = color;
    style.outline = outline;
    style.boxWidth = static_cast<int>(std::lround(screenRect.w));
    style.boxHeight = static_cast<int>(std::lround(screenRect.h));
    return style;
}

void TextLabel::Draw(SDL_Renderer* renderer, const Rect& screenRect, float scale) {
    if (!renderer) return;
    if (raster_->Update(renderer, StyleIn(screenRect, scale))) ++rasterCount_;
    // DrawnFontSize divides by this, so a zero or negative scale is stored as 1.
    drawnScale_ = scale > 0 ? scale : 1;
    // Opacity is applied here and is not part of the style comparison, so fading a label reuses
    // its texture.
    raster_->Draw(renderer, screenRect, color.a);
}

void TextLabel::Prepare(SDL_Renderer* renderer, const Rect& screenRect, float scale) {
    if (renderer && raster_->Update(renderer, StyleIn(screenRect, scale))) ++rasterCount_;
}

float TextLabel::DrawnFontSize() const {
    // A text fitted at 54 pixels and drawn at scale 1.5 reports 36.
    return static_cast<float>(raster_->FittedPixelSize()) / drawnScale_;
}

SPRINTWAY_COMPONENT(TextLabel) {
    type.Field("text", &TextLabel::text)
        .Field("fontSize", &TextLabel::fontSize)
        .Field("color", &TextLabel::color)
        .Field("align", &TextLabel::align)
        .Field("bold", &TextLabel::bold)
        .Field("wrap", &TextLabel::wrap)
        .Field("shrinkToFit", &TextLabel::shrinkToFit)
        .Field("wrapBelow", &TextLabel::wrapBelow)
        .Field("outline", &TextLabel::outline)
        .Operation("SetText", &TextLabel::SetText);
}

} // namespace engine
