#include "engine/ui/UiImage.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ShapeDraw.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
} // namespace

void UiImage::SetFill(float fraction) {
    // NaN would hide the bar and poison later arithmetic: treat it as empty.
    fillAmount = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
}

void UiImage::Draw(SDL_Renderer* renderer, const Rect& r, float scale, Color tint) const {
    if (!renderer || r.w <= 0 || r.h <= 0 || tint.a <= 0) return;
    float fill =
        fillHorizontal ? (std::isnan(fillAmount) ? 0 : std::clamp(fillAmount, 0.f, 1.f)) : 1.0f;
    if (fill <= 0) return;
    if (sprite.empty()) {
        FillRoundedRect(renderer, r, cornerRadius * scale, tint, r.x + r.w * fill);
        return;
    }
    int pw = std::max(1, static_cast<int>(std::lround(r.w)));
    int ph = std::max(1, static_cast<int>(std::lround(r.h)));
    SDL_Texture* texture = GetTexture(renderer, sprite, pw, ph);
    if (!texture) return;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
    // The fill shows the picture's left part unstretched: cut the source, not just the target.
    SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(tw * fill))), th};
    SDL_FRect dst{r.x, r.y, r.w * fill, r.h};
    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(tint.a));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer, texture, &src, &dst);
    // The cache shares textures between images: leave them unmodulated for the next user.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

SPRINTWAY_COMPONENT(UiImage) {
    type.Field("sprite", &UiImage::sprite)
        .Field("color", &UiImage::color)
        .Field("fillHorizontal", &UiImage::fillHorizontal)
        .Field("fillAmount", &UiImage::fillAmount)
        .Field("raycastTarget", &UiImage::raycastTarget)
        .Field("cornerRadius", &UiImage::cornerRadius)
        .Operation("SetFill", &UiImage::SetFill);
}

} // namespace engine
