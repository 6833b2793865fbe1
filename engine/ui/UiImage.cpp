/*
 * Draws an image component as a flat rounded rectangle when it has no sprite, or else as a texture
 * requested at the exact pixel size it covers. Draw applies the animated scale and alpha, then the
 * fill, and picks between three stretched pieces and one whole copy. Prepare requests the same
 * textures beforehand, so its rounding and its choice between strip and whole picture have to
 * match Draw's.
 */
#include "engine/ui/UiImage.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/DrawCommands.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ShapeDraw.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {

// SetFill(1.4) stores 1 and SetFill(-0.2) stores 0. The NaN test has to come first, because
// std::clamp passes NaN through.
void UiImage::SetFill(float fraction) {
    // NaN would hide the bar and poison later arithmetic: treat it as empty.
    fillAmount = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
}

namespace {
// The whole-pixel size a picture drawn in r takes: edges rounded to whole pixels.
void PixelSize(const Rect& r, int* width, int* height) {
    // Rounding both edges rather than the width lets neighbours that share an edge meet without a
    // gap. With x 10.4 and width 20.3 the edges are 10 and 31, so the width is 21, not 20. A
    // sliver still gets one pixel.
    const float left = std::round(r.x), top = std::round(r.y);
    *width = std::max(1, static_cast<int>(std::round(r.x + r.w) - left));
    *height = std::max(1, static_cast<int>(std::round(r.y + r.h) - top));
}
} // namespace

void UiImage::Prepare(SDL_Renderer* renderer, const Rect& r, float scale, bool shown) const {
    if (!renderer || r.w <= 0 || r.h <= 0) return;
    if (sprite.empty()) {
        // Only flat shapes depend on shown; a sprite's texture is prepared for hidden images as
        // well.
        if (shown) PrepareRoundedRect(renderer, r, cornerRadius * scale);
        return;
    }
    int pw = 0, ph = 0;
    PixelSize(r, &pw, &ph);
    // This assumes the image at rest: while it is rotated or partly filled, Draw uses the whole
    // picture even for a panel that can be cut.
    if (ColumnStripOf(pw, alikeColumns.x, alikeColumns.y).Cut())
        PrepareStripTexture(renderer, sprite, pw, ph, alikeColumns.x, alikeColumns.y);
    else
        PrepareSizedTexture(renderer, sprite, pw, ph);
}

bool UiImage::DrawStrip(SDL_Renderer* renderer, float left, float top, int pw, int ph,
                        const Rgba8& mod) const {
    const ColumnStrip strip = ColumnStripOf(pw, alikeColumns.x, alikeColumns.y);
    // False sends Draw on to the whole picture. The pieces below are copied without an angle, so a
    // rotated panel cannot be drawn this way.
    if (!strip.Cut() || animRotation != 0) return false;
    SDL_Texture* texture =
        GetStripTexture(renderer, sprite, pw, ph, alikeColumns.x, alikeColumns.y);
    if (!texture) return false;
    const auto height = static_cast<float>(ph);
    const SDL_Rect leftEnd{0, 0, strip.left, ph};
    const SDL_Rect middle{strip.left, 0, strip.strip, ph};
    const SDL_Rect rightEnd{strip.left + strip.strip, 0, strip.right, ph};
    const auto leftWidth = static_cast<float>(strip.left);
    const auto rightWidth = static_cast<float>(strip.right);
    // The ends keep their pixel width and the middle takes the rest: a 400 pixel panel with ends
    // of 50 and 60 stretches its strip over 290.
    const float middleWidth = static_cast<float>(pw) - leftWidth - rightWidth;
    DrawCopy(renderer, texture, &leftEnd, {left, top, leftWidth, height}, mod);
    DrawCopy(renderer, texture, &middle, {left + leftWidth, top, middleWidth, height}, mod);
    DrawCopy(renderer, texture, &rightEnd,
             {left + leftWidth + middleWidth, top, rightWidth, height}, mod);
    return true;
}

void UiImage::Draw(SDL_Renderer* renderer, const Rect& drawn, float scale, Color tint) const {
    tint.a *= std::clamp(animAlpha, 0.0f, 1.0f);
    Rect r = drawn;
    // Grows or shrinks about the centre: a width of 100 at scale 1.2 becomes 120 and starts 10
    // further left. A scale of zero or below leaves no size, and the check that follows then draws
    // nothing.
    if (animScale.x != 1 || animScale.y != 1) {
        r.w = drawn.w * animScale.x;
        r.h = drawn.h * animScale.y;
        r.x = drawn.x + (drawn.w - r.w) / 2;
        r.y = drawn.y + (drawn.h - r.h) / 2;
    }
    if (!renderer || r.w <= 0 || r.h <= 0 || tint.a <= 0) return;
    // Clamped again because fillAmount is public and can be set without going through SetFill.
    float fill =
        fillHorizontal ? (std::isnan(fillAmount) ? 0 : std::clamp(fillAmount, 0.f, 1.f)) : 1.0f;
    if (fill <= 0) return;
    if (sprite.empty()) {
        // The full rectangle is passed along with the x where the fill ends: x 20, width 200 and
        // fill 0.25 end at 70.
        FillRoundedRect(renderer, r, cornerRadius * scale, tint, r.x + r.w * fill);
        return;
    }
    // Edges on whole pixels and a picture of exactly that size: a plain copy, no scaling.
    const float left = std::round(r.x), top = std::round(r.y);
    int pw = 0, ph = 0;
    PixelSize(r, &pw, &ph);
    const Rgba8 mod{ChannelByte(tint.r), ChannelByte(tint.g), ChannelByte(tint.b),
                    ChannelByte(tint.a)};
    // A partly filled panel skips the strip, whose columns do not line up with fractions of the
    // full picture.
    if (fill >= 1 && DrawStrip(renderer, left, top, pw, ph, mod)) return;
    SDL_Texture* texture = GetSizedTexture(renderer, sprite, pw, ph);
    if (!texture) return;
    int tw = 0, th = 0;
    // A texture without a width would also make the division by tw below meaningless.
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
    // The fill shows the picture's left part unstretched: cut the source, not just the target.
    SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(tw * fill))), th};
    // The target width follows the rounded source width, so the picture keeps its scale: 200
    // pixels at fill 0.304 copy 61 columns onto 61 pixels.
    SDL_FRect dst{left, top, static_cast<float>(pw) * static_cast<float>(src.w) / tw,
                  static_cast<float>(ph)};
    // animRotation counts counter-clockwise while SDL turns clockwise, hence the minus.
    DrawCopy(renderer, texture, &src, dst, mod, -animRotation);
}

SPRINTWAY_COMPONENT(UiImage) {
    type.Field("sprite", &UiImage::sprite)
        .Field("color", &UiImage::color)
        .Field("fillHorizontal", &UiImage::fillHorizontal)
        .Field("fillAmount", &UiImage::fillAmount)
        .Field("raycastTarget", &UiImage::raycastTarget)
        .Field("cornerRadius", &UiImage::cornerRadius)
        .Field("alikeColumns", &UiImage::alikeColumns)
        .Operation("SetFill", &UiImage::SetFill);
}

} // namespace engine
